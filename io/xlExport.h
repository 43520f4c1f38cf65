// The export dialog without its window: the paddock and animal choices, the saved export
// selections in the settings store, and the Export command with its result codes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "io/VerdaExcelExport.h"

namespace verda {

inline constexpr const char* AllVariablesName = "All variables";
inline constexpr const char* MsgCantDeleteAll = "You can't delete the 'All variables' export selection. ";
inline constexpr const char* MsgEmptyProfileName = "You must enter a name for the export profile";
inline constexpr const char* MsgCantOverwrite = " can't be overwritten";
inline constexpr const char* MsgOverwriteProfile = "Overwrite existing export profile?";
inline constexpr const char* MsgDeleteSelection = "Are you sure you want to delete the export selection: ";
// The version a selection without "Version" is taken to come from.
inline constexpr const char* OldSelectionVersion = "5.1.16.93";
// Selections saved by builds before this one keep the paddock list in its older, shorter order.
inline constexpr int PaddockListBuild = 94;

class TxlExport {
 public:
  TxlExport(TVerdaExcelExport& engine, const TVDFrmOptions& options) : xlExport(engine), FOptions(options) {}

  // As the dialog opens: marks the single paddock (or the first in use) and every animal group in
  // use, builds the quantity lists, reads the saved selections and applies the current one.
  void Prepare();
  bool PaddockEnabled(Integer p) const { return xlExport.KWsim()->ImplementPaddock(p); }
  bool AnimalEnabled(Integer n) const;

  // Saved selections: entry 0 of ex_names is "All variables", entry k saved selection k.
  void ReadSelectionList();
  void SaveSelectionList();
  void ApplySelection(Integer k);
  void SaveSelection(Integer k);
  // Choosing selection k in the selector: it becomes current, is applied and remembered.
  void ChooseSelection(Integer k);

  // "Save..." with a typed name. Refused gives the message in message; Exists asks whether
  // selection existing should be overwritten (then OverwriteSelection).
  enum class TSaveOutcome { Saved, Refused, Exists };
  TSaveOutcome SaveSelectionAs(const std::string& typed, std::string& message, Integer& existing);
  void OverwriteSelection(Integer k);
  // "Delete..." of selection k (after the question is answered Yes); false with the message for
  // "All variables".
  bool DeleteSelection(Integer k, std::string& message);
  std::string DeleteQuestion(Integer k) const { return MsgDeleteSelection + ex_names.at(static_cast<std::size_t>(k)); }

  // Writes the workbook of the marked paddocks and animal groups and the selected quantities:
  // 0 done, 1 no workbook could be started, 2 nothing to export, 3 a failure while writing.
  Integer RunExport();

  // The progress label, and a pause that lets the window repaint it (both optional).
  std::function<void(const std::string&)> Progress;
  std::function<void(int milliseconds)> Pause;

  TVerdaExcelExport& xlExport;
  std::string exRegKey = "\\Export selection";
  std::string exLayoutKey = "\\exLayout";
  Integer ex_current = 0;
  Integer ex_count = 0;
  std::vector<std::string> ex_names{AllVariablesName};
  bool SingleAn = false;
  Integer SingleAnNo = 0;
  Integer anCount = 0;

 private:
  std::string ListKey() const { return FOptions.RegKey() + exRegKey; }
  std::string LayoutKey(Integer k) const { return ListKey() + exLayoutKey + std::to_string(k); }
  void Report(const std::string& text) const {
    if (Progress) Progress(text);
  }

  const TVDFrmOptions& FOptions;
};

// The flags of a stored paddock list of a build before PaddockListBuild in the current order.
std::vector<bool> ConvertOldPaddockList(std::vector<bool> flags);
// The build number (fourth number) of a four-part version text; -1 when it cannot be read.
int VersionBuild(const std::string& version);

}  // namespace verda
