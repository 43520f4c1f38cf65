// "Excel export": the window over the export's choices: which quantities (with check marks, by
// group), paddocks and animal groups, the saved export selections, and the Export command, which
// writes the workbook where the user says and then opens it with the desktop's application.
#pragma once

#include <functional>
#include <memory>

#include <QDialog>

#include "io/xlExport.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QWidget;

namespace verda::ui {

inline constexpr const char* MsgExporting = "Exporting data, please wait (this may take some time)";
inline constexpr const char* MsgExportCompleted = "Export completed";
// Replaces the message of a workbook that could not be started: the program writes the file itself.
inline constexpr const char* MsgCantWriteWorkbook = "Can't write the workbook file:";
inline constexpr const char* MsgWorkbookSaved = "The workbook has been saved as:";

class TFrmxlExport : public QDialog {
  Q_OBJECT

 public:
  explicit TFrmxlExport(QWidget* parent = nullptr);
  ~TFrmxlExport() override;

  // Shows the window modally over the engine, which the caller has given the options, the
  // simulation with its file name and the results of the completed run. simFileName proposes the
  // workbook's name and folder. Returns false (the export changes nothing of the simulation).
  bool execute(TVerdaExcelExport& xlExport, const TVDFrmOptions& options, const QString& simFileName);

  // Opens a finished workbook; the desktop's default application unless replaced (tests). False
  // when it could not be opened.
  static void SetWorkbookOpener(std::function<bool(const QString&)> opener);

  // The list shown: 0 greenhouse gases, 1 stock, 2 paddocks, 3 soil profile.
  Integer exInclude_Display = 0;

 private:
  void Prepare(const QString& simFileName);
  void FillSelector();
  void ShowFamily(Integer d);
  void StoreFamily(Integer d);
  void FillSoilPanel();
  void StoreSoilPanel();
  void SwitchFamily(Integer d);
  void ChooseSelection(int k);
  void SaveProfile();
  void DeleteProfile();
  void Export();
  Integer RunExportInBackground();
  void SetBusy(bool busy);
  QString ProposedWorkbook() const;
  TexInfoList* FamilyList(Integer d) const;

  std::unique_ptr<TxlExport> FExport;
  const TVDFrmOptions* FOptions = nullptr;
  QString FSimFileName;
  bool FBusy = false;

  QComboBox* FSelector;
  QPushButton* FSave;
  QPushButton* FDelete;
  QButtonGroup* FFamilies;
  QRadioButton* FFamily[4];
  QStackedWidget* FPages;
  QListWidget* FQuantities;
  QCheckBox* FSoilWater;
  QCheckBox* FSoilN;
  QCheckBox* FPdkInclude;
  QSpinBox* FPdkNo;
  QWidget* FPdkLabels;
  QWidget* FPaddockPanel;
  QListWidget* FPaddocks;
  QWidget* FAnimalPanel;
  QListWidget* FAnimals;
  QLabel* FPleaseWait;
  QLabel* FProgress;
  QPushButton* FExportButton;
  QPushButton* FClose;

 protected:
  void reject() override;
};

}  // namespace verda::ui
