// The one seam through which every window asks the user something or tells them something: message
// boxes, yes/no/cancel questions and file dialogs. The program installs the dialog-showing prompter;
// tests install one whose next answers they set.
#pragma once

#include <QString>

namespace verda::ui {

enum class TMessageKind { Information, Warning, Error };
enum class TQuestionKind { YesNo, YesNoCancel, OkCancel };
enum class TAnswer { Ok, Yes, No, Cancel };

// What a file dialog needs: caption, starting folder, the file name offered, the filter
// ("Simulation files (*.rvsx)") and the extension added when the user types none.
struct TFileRequest {
  QString Caption;
  QString Folder;
  QString FileName;
  QString Filter;
  QString DefaultSuffix;
};

class Prompter {
 public:
  virtual ~Prompter() = default;

  virtual void Message(TMessageKind kind, const QString& text) = 0;
  virtual TAnswer Question(TQuestionKind kind, const QString& text) = 0;
  // The chosen path, or an empty string when the user cancelled.
  virtual QString OpenFile(const TFileRequest& request) = 0;
  virtual QString SaveFile(const TFileRequest& request) = 0;

  // The prompter the windows use; the dialog-showing one unless another was installed.
  static Prompter& Current();
  // Installs a prompter (not owned); nullptr restores the dialog-showing one.
  static void Install(Prompter* prompter);
};

}  // namespace verda::ui
