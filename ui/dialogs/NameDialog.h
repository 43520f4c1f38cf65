// The shape of the windows that ask for one name: a caption, the field's label, the name field
// (letters, digits, space and full stop only) with the focus, and "OK" and "Cancel".
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace verda::ui {

class TNameDialog : public QDialog {
  Q_OBJECT

 public:
  TNameDialog(const QString& caption, const QString& label, QWidget* parent);

  QLineEdit* NameEdit() const { return FNameEdit; }
  QPushButton* OkButton() const { return FOk; }
  QPushButton* CancelButton() const { return FCancel; }
  // Shows the window modally with name offered; true with the typed name on OK.
  bool AskName(QString& name);

 protected:
  // The rows above the name's label, for windows that tell more.
  QVBoxLayout* InfoRows() const { return FInfoRows; }
  // Called by OK: true lets the window close with the typed name.
  virtual bool NameAccepted(const QString& name);

 private:
  QLineEdit* FNameEdit;
  QPushButton* FOk;
  QPushButton* FCancel;
  QVBoxLayout* FInfoRows;
};

}  // namespace verda::ui
