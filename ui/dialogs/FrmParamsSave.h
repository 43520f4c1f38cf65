// "Save parameter set": asks the name a parameter set is saved under. Enter presses OK; Escape
// cancels and sets the options' FEscPressed so the editor below does not also close on that key.
#pragma once

#include "io/VDFrmOptions.h"
#include "ui/dialogs/NameDialog.h"

namespace verda::ui {

inline constexpr const char* MsgInvalidName = "Invalid name";

class TFrmParamsSave : public TNameDialog {
  Q_OBJECT

 public:
  explicit TFrmParamsSave(QWidget* parent = nullptr);

  // Shows the window with name offered. OK with a name returns true and the name; an empty name
  // shows "Invalid name" and keeps the window open. Cancel returns false and leaves name as it was.
  bool execute(TVDFrmOptions& options, QString& name);

 protected:
  bool NameAccepted(const QString& name) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TVDFrmOptions* FOptions = nullptr;
};

// True for a name with at least one character besides spaces.
bool NameGiven(const QString& name);

}  // namespace verda::ui
