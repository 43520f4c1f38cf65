// The one seam through which every window asks the user something or tells them something: message
// boxes, yes/no/cancel questions, file dialogs and the windows that ask for a name. The program installs the dialog-showing prompter;
// tests install one whose next answers they set.
#pragma once

#include <optional>

#include <QString>

namespace verda {
class TVDFrmOptions;
struct TFileProps;
}  // namespace verda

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

// The windows that ask for a name: "Save parameter set", "Save layout", "Save export profile" and
// "Import module".
enum class TNameKind { ParamSet, Layout, ExportProfile, ImportModule };

struct TNameRequest {
  TNameKind Kind = TNameKind::ParamSet;
  QString Name;  // the name offered
  // Windows opened from a parameter editor: an Esc that cancels sets its FEscPressed.
  TVDFrmOptions* Options = nullptr;
  // ImportModule: the imported file and its properties (required for that kind).
  QString FileName;
  const TFileProps* Props = nullptr;
};

class Prompter {
 public:
  virtual ~Prompter() = default;

  virtual void Message(TMessageKind kind, const QString& text) = 0;
  virtual TAnswer Question(TQuestionKind kind, const QString& text) = 0;
  // The chosen path, or an empty string when the user cancelled.
  virtual QString OpenFile(const TFileRequest& request) = 0;
  virtual QString SaveFile(const TFileRequest& request) = 0;
  // The name typed and confirmed with OK, or nothing when the user cancelled.
  virtual std::optional<QString> AskName(const TNameRequest& request) = 0;

  // The prompter the windows use; the dialog-showing one unless another was installed.
  static Prompter& Current();
  // Installs a prompter (not owned); nullptr restores the dialog-showing one.
  static void Install(Prompter* prompter);
};

}  // namespace verda::ui
