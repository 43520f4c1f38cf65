// The plant editor: the shared parameter set editor over one pasture species or crop, with a page
// for each group of the plant's parameters shown in display units.
#pragma once

#include <memory>
#include <vector>

#include "model/KWPlant.h"
#include "ui/editors/ParamSetEditor.h"
#include "ui/editors/PlantFields.h"

class QWidget;

namespace verda::ui {

class TPhenologyPage;
class TPlantGraphPanel;
class TRegrowthPage;

class TFrmPlant : public TParamSetEditor {
  Q_OBJECT

 public:
  // kind: pkPasture or pkCrop; the options' plant kind is set to it, so the library lists match.
  // climate: the simulation's climate for the crop phenology analysis (not owned; may be null).
  TFrmPlant(TVDFrmOptions& options, Integer kind, TClimate* climate = nullptr, QWidget* parent = nullptr);
  ~TFrmPlant() override;

  // Shows the window modally; true when a set was saved, imported or deleted.
  using TParamSetEditor::execute;

  const TKWPlant& Plant() const { return *FPlant; }
  // The control that edits a field of PlantFields() (same index).
  QWidget* FieldControl(std::size_t i) const { return FControls.at(i); }
  // The regrowth analysis page (pasture editors; null for crops).
  TRegrowthPage* Regrowth() const { return FRegrowth; }
  // The crop phenology analysis page (crop editors; null for pastures).
  TPhenologyPage* Phenology() const { return FPhenology; }
  // The graphs of the page with the given caption; null for a page without graphs.
  TPlantGraphPanel* GraphPanel(const QString& page) const;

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
  bool Shows(const TPlantField& field) const;
  void ShowPagesOfPlant();
  void DrawGraphs();

  Integer FKindOfPlant;
  bool FDeveloper;  // the developer flag: pages for developers shown
  TClimate* FClimate;
  std::unique_ptr<TKWPlant> FPlant;
  std::vector<QWidget*> FControls;  // one per entry of PlantFields()
  std::vector<QWidget*> FRows;      // the caption of each, hidden with it
  std::vector<QString> FShown;      // the text each number control was given
  std::vector<QTreeWidgetItem*> FPageItems;  // one per entry of PlantFieldPages()
  std::vector<TPlantGraphPanel*> FGraphPanels;  // one per entry of PlantFieldPages(); null without graphs
  TRegrowthPage* FRegrowth = nullptr;        // pastures only
  TPhenologyPage* FPhenology = nullptr;      // crops only
};

}  // namespace verda::ui
