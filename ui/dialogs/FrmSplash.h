// The start-up splash: a drawn panel with the program's full name (and, for Verda, what it is),
// shown centred on the main window for a minimum time and then closed.
#pragma once

#include <QWidget>

#include "model/KWStuff.h"

namespace verda::ui {

inline constexpr const char* VerdaSubtitle = "biophysical agricultural simulation model";
inline constexpr int SplashMs = 3000;
inline constexpr int SplashMsDeveloper = 500;

class TFrmSplash : public QWidget {
  Q_OBJECT

 public:
  // modelNo: the variant (0 Verda, 1 RVS Vavezed Izuvu, 2 Milvera); kw: the developer flag, which
  // shortens the time shown.
  TFrmSplash(Integer modelNo, const QString& progNameFull, bool kw, QWidget* parent = nullptr);

  // The least time shown, in milliseconds.
  int MinimumMs() const { return FKw ? SplashMsDeveloper : SplashMs; }
  // Shows the splash centred on mainWindow and returns at once; it closes itself MinimumMs after
  // it was shown, and is deleted then when it was made with WA_DeleteOnClose.
  void ShowOver(const QWidget& mainWindow);
  // The panel's text lines: the name and, for Verda, the subtitle.
  QStringList Lines() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Integer FModelNo;
  QString FName;
  bool FKw;
};

}  // namespace verda::ui
