// The animal editor: the shared parameter set editor over one animal, with thirteen pages of the
// animal's parameters, the settings of its illustrations and a comparison of sets side by side.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "model/AnimalIllustrations.h"
#include "model/KWanimal.h"
#include "ui/editors/AnimalFields.h"
#include "ui/editors/ParamSetEditor.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;
class QVBoxLayout;

namespace verda::ui {

class TISpinEdit;
class TSSpinEdit;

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
  // The lactation view: 0 "Weight", 1 "Energy", 2 "Intake", 3 "FCE"; and "Show cumulative milk".
  int LactationView() const;
  bool CumulativeMilk() const;
  // The place on page 2, 4, 6, 7, 8 or 10 where its illustration's graphs go; null on other pages.
  QVBoxLayout* IllustrationArea(int page) const;
  // The developer labels that the growth illustration fills.
  QLabel* Label10Months() const { return Lbl_10months; }
  QLabel* Label16Months() const { return Lbl_16months; }

 signals:
  // An illustration is to be drawn again from the working animal (its parameters just moved in).
  void IllustrationRequested(TAnimalIllustration kind);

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

  // Moves the controls into the working animal and asks for the illustration to be drawn again.
  virtual void RedrawIllustration(TAnimalIllustration kind);
  void RedrawAll();

 private:
  void BuildPages();
  QWidget* BuildPage(int page);
  void AddGrowthSettings(QVBoxLayout* column);
  void AddLactationSettings(QVBoxLayout* column);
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
  std::array<QVBoxLayout*, 14> FAreas{};  // by page number

  QLabel* Lbl_10months = nullptr;
  QLabel* Lbl_16months = nullptr;
  QLabel* Lbl_RefPasture = nullptr;
  QLabel* Lbl_MatureIntake = nullptr;
  QLabel* Lbl_E_milk_L = nullptr;
  QLabel* Lbl_E_milk_solids = nullptr;
  QLabel* Lbl_fMilkSolids = nullptr;
  QLabel* Lbl_TotalDig = nullptr;

  TSSpinEdit* SSE_MEintakeFrac_Growth = nullptr;
  TISpinEdit* ISE_dy_mx = nullptr;
  QRadioButton* RB_GrTime = nullptr;
  QRadioButton* RB_GrWeight = nullptr;
  QCheckBox* ChB_Mature = nullptr;
  QCheckBox* ChB_ExcessFat = nullptr;
  TISpinEdit* ISE_Lact_Frg_fP = nullptr;
  TISpinEdit* ISE_Lact_Frg_fF = nullptr;
  TISpinEdit* ISE_Lact_Frg_digF = nullptr;
  QRadioButton* RB_PregLact_Wt = nullptr;
  QRadioButton* RB_PregLact_ME = nullptr;
  QRadioButton* RB_PregLact_Ilact = nullptr;
  QRadioButton* RB_PregLact_FCE = nullptr;
  QCheckBox* ChB_MilkSum = nullptr;
};

}  // namespace verda::ui
