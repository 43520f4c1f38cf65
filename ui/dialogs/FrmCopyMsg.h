// The copy confirmation: "Copy complete" after paddock settings or a feed plan were copied, with a
// box that stops the window from being shown again.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace verda::ui {

inline constexpr const char* CaptionPaddockCopy = "Paddock copy";
inline constexpr const char* CaptionFeedCopy = "Feed strategy copy";
inline constexpr const char* DontShowAgain = "  Don't show this message again";

class TFrmCopyMsg : public QDialog {
  Q_OBJECT

 public:
  explicit TFrmCopyMsg(QWidget* parent = nullptr);

  // Shows the window with its top-left corner at (x, y), moved as little as needed to lie wholly
  // on the screen; kind 1 "Paddock copy", 2 "Feed strategy copy". True when the box was left
  // unchecked (the caller stores it as the matching "show" option).
  bool execute(int x, int y, int kind);
  // The same, centred on the window over.
  bool executeCentred(const QWidget& over, int kind);

  QCheckBox* DontShowBox() const { return FDontShow; }
  QPushButton* OkButton() const { return FOk; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QPoint FAt;
  QCheckBox* FDontShow;
  QPushButton* FOk;
};

}  // namespace verda::ui
