// The animal editor: the shared parameter set editor over one animal, with thirteen pages of the
// animal's parameters, the illustrations drawn from it and a comparison of sets side by side.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "model/AnimalIllustrations.h"
#include "model/KWanimal.h"
#include "ui/editors/AnimalFields.h"
#include "ui/editors/ParamSetEditor.h"

class QLabel;
class QVBoxLayout;

namespace verda::ui {

class TAnimalIllustration;
class TGrowthGraphs;
class TIntakeAgeGraph;
class TIntakeGraphs;
class TLactationGraphs;
class TTrampleGraph;

class TFrmAnimal : public TParamSetEditor {
  Q_OBJECT

 public:
  explicit TFrmAnimal(TVDFrmOptions& options, QWidget* parent = nullptr);
  ~TFrmAnimal() override;

  // Shows the window modally; true when a set was saved, imported or deleted.
  using TParamSetEditor::execute;

  // The working animal: its parameters are the set being edited.
  const TKWanimal& Animal() const { return *FAnimal; }
  // The control that edits AnimalFields()[i].
  QWidget* FieldControl(std::size_t i) const { return FControls.at(i); }
  // The settings of the growth and the lactation illustrations as the controls give them.
  TGrowthSettings GrowthSettings() const;
  TLactationSettings LactationSettings() const;
  // The illustrations on their pages.
  TGrowthGraphs* Growth() const { return FGrowth; }
  TIntakeGraphs* IntakeResponses() const { return FIntake; }
  TIntakeAgeGraph* AgeResponse() const { return FAge; }
  TLactationGraphs* Lactation() const { return FLact; }
  TTrampleGraph* Trampling() const { return FTrample; }
  // The developer labels that the growth illustration fills, below the page tree.
  QLabel* Label10Months() const;
  QLabel* Label16Months() const;

 signals:
  // An illustration is to be drawn again from the working animal (its parameters just moved in).
  void IllustrationRequested(TIllustrationKind kind);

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
  int FirstSystemEntry() const override;
  void Showing() override;
  void SetLoaded() override;
  void PageSelected() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Moves the controls into the working animal and draws the illustration again.
  virtual void RedrawIllustration(TIllustrationKind kind);
  void RedrawAll();

 private:
  void BuildPages();
  QWidget* BuildPage(int page);
  void PlaceIllustrations();
  // The animal an illustration's own settings redraw from: the controls moved in first.
  const TKWanimal& AnimalFor(TIllustrationKind kind);
  void FieldEdited(std::size_t i);
  void ResetGrowthDays();
  void CoupleTramplingLimits();
  void ShowDerivedValues();
  void ShowTramplingCaptions();
  void RouteWheelOf(QWidget* root);

  std::unique_ptr<TKWanimal> FAnimal;
  std::vector<QWidget*> FControls;  // one per entry of AnimalFields()
  std::vector<QLabel*> FCaptions;   // the caption of each
  std::vector<QString> FShown;      // the text each control was given
  std::array<QVBoxLayout*, 14> FAreas{};  // where the graphs go, by page number

  QLabel* Lbl_RefPasture = nullptr;
  QLabel* Lbl_E_milk_L = nullptr;
  QLabel* Lbl_E_milk_solids = nullptr;
  QLabel* Lbl_fMilkSolids = nullptr;

  TGrowthGraphs* FGrowth = nullptr;
  TIntakeGraphs* FIntake = nullptr;
  TIntakeAgeGraph* FAge = nullptr;
  TLactationGraphs* FLact = nullptr;
  TTrampleGraph* FTrample = nullptr;
};

}  // namespace verda::ui
