// "About " and the program's full name: the name and the program's version.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace verda::ui {

// The version shown to the user: major, minor and release of the program's version record.
QString ShownVersion();

class TFrmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit TFrmAbout(QWidget* parent = nullptr);

  // Shows the window for the program named progNameFull (FProgNameFull of the options) until closed.
  void execute(const QString& progNameFull);
  // Fills the window without showing it.
  void Fill(const QString& progNameFull);

  QLabel* NameLabel() const { return FName; }
  QLabel* VersionLabel() const { return FVersion; }
  QPushButton* OkButton() const { return FOk; }

 private:
  QLabel* FName;
  QLabel* FVersion;
  QPushButton* FOk;
};

}  // namespace verda::ui
