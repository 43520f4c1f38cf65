// The soil water editor: the shared parameter set editor over one soil water set, with the
// profile's horizons, the initial water content, runoff, evaporation and leaching in display units,
// their illustrations, and the behaviour simulations.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "model/KWwater.h"
#include "ui/editors/ParamSetEditor.h"
#include "ui/editors/WaterFields.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace verda::ui {

class TGraphWidget;
class TWaterBehaviourPage;

class TFrmWater : public TParamSetEditor {
  Q_OBJECT

 public:
  explicit TFrmWater(TVDFrmOptions& options, QWidget* parent = nullptr);
  ~TFrmWater() override;

  // Shows the window modally; true when a set was saved, imported or deleted.
  using TParamSetEditor::execute;

  const TKWwater& Water() const { return *FWater; }
  // The control of horizon h (0 A, 1 B1, 2 B2; 0 for single values) of entry i of WaterFields().
  QWidget* FieldControl(std::size_t i, int h = 0) const { return FControls.at(i).at(static_cast<std::size_t>(h)); }
  QComboBox* DepthSelector(int h) const { return CB_Depth.at(static_cast<std::size_t>(h)); }
  TWaterBehaviourPage* Behaviour() const { return FBehaviour; }
  TGraphWidget* DrainageGraph() const { return Gr_Params_q; }
  TGraphWidget* ProfileGraph() const { return Gr_Params_th; }
  TGraphWidget* RunoffGraph() const { return Gr_RunOff; }
  TGraphWidget* EvapDepthGraph() const { return Gr_EvapDepth; }
  TGraphWidget* LitterEvapGraph() const { return Gr_LitterEvap; }

 protected:
  QStringList SystemSetNames() const override;
  void LoadSystemSet(int entry) override;
  bool LoadUserSet(const std::string& file, TFileProps& props) override;
  bool ReadUserSet(const std::string& file, std::string& name, TFileProps& props) override;
  std::string SaveSet(const std::string& name, const TFileProps& props) override;
  std::string ImportSet(const std::string& file, const TAskImportName& askName, bool* cancelled) override;
  std::string ComponentName() const override;
  void ToControls() override;
  void FromControls() override;
  std::vector<TCompareRow> CompareRows() override;

 private:
  void BuildPages();
  QWidget* BuildProfilePage();
  QWidget* FieldPage(const char* page, TGraphWidget* graph);
  QWidget* NewControl(std::size_t i, int h, QWidget* parent);
  TGraphWidget* NewGraph(const QString& name);
  void FieldChanged(unsigned redraw);
  void DepthChanged(int h);
  void Redraw(unsigned redraw);
  void ShowDerived();
  void ShowGeneral();

  std::unique_ptr<TKWwater> FWater;
  std::vector<std::array<QWidget*, 3>> FControls;  // per entry of WaterFields(), per horizon
  std::vector<std::array<QString, 3>> FShown;      // the text each number control was given
  std::array<QComboBox*, 3> CB_Depth{};
  std::array<int, 3> FDepthShown{};  // the item each depth selector was given
  QCheckBox* ChB_LogGraph = nullptr;
  QLabel* Lbl_LogNote = nullptr;
  QLabel* Lbl_TotalSoilWater = nullptr;
  QLabel* Lbl_SWC_W2sat = nullptr;
  QLabel* Lbl_SWC_W2fc = nullptr;
  QLabel* Lbl_General = nullptr;
  TGraphWidget* Gr_Params_q = nullptr;
  TGraphWidget* Gr_Params_th = nullptr;
  TGraphWidget* Gr_RunOff = nullptr;
  TGraphWidget* Gr_EvapDepth = nullptr;
  TGraphWidget* Gr_LitterEvap = nullptr;
  TWaterBehaviourPage* FBehaviour = nullptr;
};

}  // namespace verda::ui
