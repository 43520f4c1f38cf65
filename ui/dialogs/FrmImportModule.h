// "Import module": shown when an imported parameter set's name is already in the user's library;
// tells the file's properties and lets the user keep the name (overwriting) or type another.
#pragma once

#include "io/VDFrmOptions.h"
#include "io/XmlValues.h"
#include "ui/dialogs/NameDialog.h"

class QLabel;

namespace verda::ui {

inline constexpr const char* MsgNameExists = "A parameter set with this name already exists.";
inline constexpr const char* MsgOverwriteIfKept =
    "If you click 'OK' without changing the name then the existing parameter set will be overwritten.";
inline constexpr const char* MsgChooseName = "You can choose a new name or keep the existing name.";

class TFrmImportModule : public TNameDialog {
  Q_OBJECT

 public:
  explicit TFrmImportModule(QWidget* parent = nullptr);

  // fileName: the imported file (shown without its folder); name: the set's name, offered and, on
  // OK, the name to save under (an empty name shows "Invalid name" and keeps the window open);
  // props: the file's properties. options, when given, gets FEscPressed set by an Esc that cancels.
  bool execute(const QString& fileName, QString& name, const TFileProps& props, TVDFrmOptions* options = nullptr);

 protected:
  bool NameAccepted(const QString& name) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* FFile;
  QLabel* FAuthor;
  QLabel* FModel;
  QLabel* FSaved;
  TVDFrmOptions* FOptions = nullptr;
};

}  // namespace verda::ui
