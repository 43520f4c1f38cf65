// The soil nutrient editor: the shared parameter set editor over one soil organic matter and
// nutrient set, with a page for each group of its parameters in display units, the response
// graphs those parameters shape, and the organic matter and urine-patch illustrations.
#pragma once

#include <memory>
#include <vector>

#include "model/KWNutrient.h"
#include "ui/editors/NutrientFields.h"
#include "ui/editors/ParamSetEditor.h"

class QButtonGroup;
class QLabel;
class QGridLayout;

namespace verda::ui {

class TGraphWidget;
class TOrganicMatterPage;
class TSSpinEdit;

class TFrmNutrient : public TParamSetEditor {
  Q_OBJECT

 public:
  explicit TFrmNutrient(TVDFrmOptions& options, QWidget* parent = nullptr);
  ~TFrmNutrient() override;

  // Shows the window modally; true when a set was saved, imported or deleted.
  using TParamSetEditor::execute;

  const TKWnutrient& Nutrient() const { return *FNutrient; }
  // The control that edits a field of NutrientFields() (same index).
  QWidget* FieldControl(std::size_t i) const { return FControls.at(i); }
  TSSpinEdit* BulkDensity() const { return SSE_BD; }
  TSSpinEdit* ClayFraction() const { return SSE_fClay; }
  TOrganicMatterPage* OrganicMatter() const { return FOrganic; }
  // A graph of the pages by its title.
  TGraphWidget* GraphNamed(const QString& title) const;
  // The half-life label beside a rate, by its object name ("Lbl_HL_Fast", ...).
  QLabel* HalfLifeLabel(const QString& name) const;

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
  QWidget* BuildFieldControl(std::size_t i);
  TGraphWidget* AddGraph(const char* page, const QString& title);
  void AddGraphs();
  void FillDepthList();
  // Gives the component the editor's soil profile: the illustration bulk density and clay fraction
  // in all three horizons.
  void ApplyIllustrationSoil();
  void ShowHalfLives();
  void DrawGraphs();
  void IllustrationSoilChanged();

  std::unique_ptr<TKWnutrient> FNutrient;
  Single FBD = 1200, FClay = 0.3f;  // the editor's soil profile, kept across sets
  std::vector<QWidget*> FControls;  // one per entry of NutrientFields()
  std::vector<QString> FShown;      // the text (or list entry) each control was given
  std::vector<QLabel*> FHalfLives;  // one per field, null where no half-life is shown
  std::vector<QGridLayout*> FGraphColumns;  // one per entry of NutrientPages()
  std::vector<TGraphWidget*> FGraphs;
  TSSpinEdit* SSE_BD = nullptr;
  TSSpinEdit* SSE_fClay = nullptr;
  QButtonGroup* RG_Adsorption = nullptr;  // 0 "Solution vs sorbed", 1 "Sorbed vs solution"
  TOrganicMatterPage* FOrganic = nullptr;
};

}  // namespace verda::ui
