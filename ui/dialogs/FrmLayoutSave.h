// "Save layout": asks the name a results layout is saved under; the export dialog uses it captioned
// "Save export profile". Releasing Enter means OK and releasing Esc means Cancel.
#pragma once

#include "ui/dialogs/NameDialog.h"

namespace verda::ui {

inline constexpr const char* CaptionSaveLayout = "Save layout";
inline constexpr const char* CaptionSaveExportProfile = "Save export profile";

class TFrmLayoutSave : public TNameDialog {
  Q_OBJECT

 public:
  explicit TFrmLayoutSave(const QString& caption = CaptionSaveLayout, QWidget* parent = nullptr);

  // Shows the window with name offered; OK returns true and the typed name (possibly empty: the
  // caller decides what an empty name means). Cancel returns false and leaves name as it was.
  bool execute(QString& name) { return AskName(name); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Acts on a released Enter (OK) or Esc (Cancel); false for any other key.
  bool ReleasedEnterOrEsc(const QKeyEvent& event);
};

}  // namespace verda::ui
