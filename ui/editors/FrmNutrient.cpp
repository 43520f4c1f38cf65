// The nutrient editor: the transfers between the component and the controls, the half-lives, the
// response graphs and the library operations on nutrient sets.
#include "ui/editors/FrmNutrient.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>

#include "io/ParamSetFiles.h"
#include "io/ParamSetFilesLibrary.h"
#include "model/KWMath.h"
#include "model/UrinePatchIllustration.h"
#include "ui/editors/NutrientGraphs.h"
#include "ui/editors/OrganicMatterPage.h"
#include "ui/widgets/GraphWidget.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {

namespace {

// The settings the shared set editor uses for nutrient sets: the file word, the "nux" extension
// and the error shown when a file cannot be opened.
TSetEditorKind NutrientKind() {
  TSetEditorKind k;
  k.Kind = skNutrient;
  k.FileWord = "Nutrient";
  k.Extension = "nux";
  k.LoadError = "Error opening Nutrient file";
  return k;
}

// The graphs of the pages, in the order FGraphs holds them.
enum TNuGraph { grCarbon, grInorganic, grNitr, grDenitr, grScale, grAdsorption, grTemp, grWater, grUrine, grArea,
                // The values index FGraphs, so they must stay in the order of GraphPlaces; grCount
                // sizes that table.
                grPatchN, grPaddockN, grCount };
// The page a graph is put on and its title; AddGraph makes the title the graph's accessible name,
// which GraphNamed searches.
struct TGraphPlace {
  const char* Page;
  const char* Title;
};
// AddGraphs pushes the graphs in this order, so FGraphs[grX] is the graph of row grX. The Patch
// page gets three graphs: the area at the top and the two N graphs side by side below it.
const TGraphPlace GraphPlaces[grCount] = {
    {nupage::Organic, "Carbon fraction"},
    {nupage::Inorganic, "Inorganic nitrogen"},
    {nupage::Nitrification, "Maximum nitrificaton rate"},
    {nupage::Denitrification, "Maximum denitrificaton rate"},
    {nupage::Denitrification, "Denitrification scale factor"},
    {nupage::Adsorption, "Adsorption"},
    {nupage::Temperature, "Temperature effect"},
    {nupage::Water, "Soil water effect"},
    {nupage::Urine, "Urine N in a new patch"},
    {nupage::Patch, "Urine patch area"},
    {nupage::Patch, "Urine N in the patches"},
    {nupage::Patch, "Urine N over the paddock"},
};

// The shown C:N of an N concentration: its reciprocal as a whole number (0 for no N).
Integer ShownC2N(Single fN) { return fN > 0 ? static_cast<Integer>(Round(1.0 / fN)) : 0; }

}  // namespace

// The component starts as set 2, and its soil supplies the editor's soil profile before the pages
// are built.
TFrmNutrient::TFrmNutrient(TVDFrmOptions& options, QWidget* parent)
    : TParamSetEditor(options, NutrientKind(), parent), FNutrient(std::make_unique<TKWnutrient>(2)) {
  setWindowTitle("Soil nutrients");
  options.SetUserNutrientFileNames();
  // Horizon 1 of that soil replaces the field defaults 1200 and 0.3. LoadSystemSet and ImportSet
  // apply FBD and FClay again, so the profile stays the same across sets.
  FBD = FNutrient->SoilParams().H_BD[1];
  FClay = FNutrient->SoilParams().H_fClay[1];
  BuildPages();
  resize(1200, 700);
}

// A control losing the focus while the window is destroyed must not move values into a component
// already gone.
TFrmNutrient::~TFrmNutrient() {
  for (QWidget* c : FControls) c->disconnect(this);
  // The two soil spin edits are not in FControls, and FOrganic is only made when the Dynamics page
  // exists, so both are handled separately.
  for (QWidget* c : {static_cast<QWidget*>(SSE_BD), static_cast<QWidget*>(SSE_fClay)}) c->disconnect(this);
  if (FOrganic != nullptr) FOrganic->disconnect(this);
}

// Must run after every page is built, since AddGraph finds the page's graph column in
// FGraphColumns.
void TFrmNutrient::AddGraphs() {
  for (const TGraphPlace& place : GraphPlaces) FGraphs.push_back(AddGraph(place.Page, place.Title));
}

// Linear search by accessible name; the first match is returned, and null for an unknown title.
TGraphWidget* TFrmNutrient::GraphNamed(const QString& title) const {
  for (TGraphWidget* g : FGraphs)
    if (g->accessibleName() == title) return g;
  return nullptr;
}

// FHalfLives holds null for fields without a half-life, so those are skipped.
QLabel* TFrmNutrient::HalfLifeLabel(const QString& name) const {
  for (QLabel* l : FHalfLives)
    if (l != nullptr && l->objectName() == name) return l;
  return nullptr;
}

// Writes the editor's bulk density and clay into every horizon of a copy of the soil, then stores
// the copy back.
void TFrmNutrient::ApplyIllustrationSoil() {
  TSoilParams sp = FNutrient->SoilParams();
  sp.H_BD.Fill(FBD);
  sp.H_fClay.Fill(FClay);
  FNutrient->SetSoilParams(sp);
}

// Each control receives its field in display units, and FShown records the text it was given so
// that FromControls can tell which controls were left untouched. A CN field holding 0.04 shows 25.
void TFrmNutrient::ToControls() {
  ApplyIllustrationSoil();
  TNuParams p = FNutrient->Params();
  const auto& fields = NutrientFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TNutrientField& f = fields[i];
    Single& value = *f.At(p);
    switch (f.Type) {
      case TNuFieldType::Float:
        TranFloat(value, static_cast<TSSpinEdit*>(FControls[i]), true, f.Factor);
        break;
      case TNuFieldType::Whole:
        TranSingle(value, static_cast<TISpinEdit*>(FControls[i]), true, f.Factor);
        break;
      case TNuFieldType::CN:
        static_cast<TISpinEdit*>(FControls[i])->SetValue(ShownC2N(value));
        break;
      // LayerB gives the 1-based layer of the stored depth, and the list index is that layer minus
      // 1. The combo box has no spin text, so continue skips the common FShown line.
      case TNuFieldType::Depth: {
        auto* list = static_cast<QComboBox*>(FControls[i]);
        list->setCurrentIndex(FNutrient->LayerB(value) - 1);
        FShown[i] = QString::number(list->currentIndex());
        continue;
      }
    }
    // Read back after the transfer, so FShown holds exactly the rounded text on screen.
    FShown[i] = static_cast<QAbstractSpinBox*>(FControls[i])->text();
  }
  // The factor 0.001 matches the stored default 1200 to the g/cm3 caption, which shows 1.2.
  TranFloat(FBD, SSE_BD, true, 0.001);
  TranFloat(FClay, SSE_fClay, true, 1);
  // Both read the component, so they follow the transfer.
  ShowHalfLives();
  DrawGraphs();
}

// A control whose text (or list entry) is still the one shown keeps its stored value: showing it
// rounded must not round the parameter when another one is edited. The illustration soil is
// applied first, so the parameters' derived values follow it.
void TFrmNutrient::FromControls() {
  // The soil is read and applied before Params() is taken, so the parameters are stored against
  // the new profile.
  TranFloat(FBD, SSE_BD, false, 0.001);
  TranFloat(FClay, SSE_fClay, false, 1);
  ApplyIllustrationSoil();
  TNuParams p = FNutrient->Params();
  const auto& fields = NutrientFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TNutrientField& f = fields[i];
    Single& value = *f.At(p);
    if (f.Type == TNuFieldType::Depth) {
      auto* list = static_cast<QComboBox*>(FControls[i]);
      // An unchanged index keeps the stored depth. An index of -1 (an empty list) is ignored.
      // Otherwise the depth becomes the bottom of layer index+1.
      if (QString::number(list->currentIndex()) != FShown[i] && list->currentIndex() >= 0)
        value = FNutrient->LayerDepthB(list->currentIndex() + 1);
      continue;
    }
    // Example: 0.041 shows a C:N of 24 (1/0.041 = 24.39). While the text stays "24", the stored
    // 0.041 is kept rather than rounded to 1/24.
    if (static_cast<QAbstractSpinBox*>(FControls[i])->text() == FShown[i]) continue;
    switch (f.Type) {
      case TNuFieldType::Float:
        TranFloat(value, static_cast<TSSpinEdit*>(FControls[i]), false, f.Factor);
        break;
      case TNuFieldType::Whole:
        TranSingle(value, static_cast<TISpinEdit*>(FControls[i]), false, f.Factor);
        break;
      // The entered C:N becomes its reciprocal, so 25 gives 0.04. A value of 0 or less leaves the
      // stored concentration unchanged.
      case TNuFieldType::CN: {
        auto* e = static_cast<TISpinEdit*>(FControls[i]);
        const Integer c2n = e->CheckValue(e->Value());
        if (c2n > 0) value = static_cast<Single>(1.0 / c2n);
        break;
      }
      case TNuFieldType::Depth:
        break;
    }
  }
  // All fields are written back in one call, and only afterwards are the half-lives and graphs
  // refreshed.
  FNutrient->SetParams(p);
  ShowHalfLives();
  DrawGraphs();
}

// While the controls are being filled, their signals must not feed half-written values back into
// the component.
void TFrmNutrient::IllustrationSoilChanged() {
  if (!Filling()) FromControls();
}

// Half-lives of the rates shown: days as "%1.0f days", the slow pool's in years as "%1.1f years".
void TFrmNutrient::ShowHalfLives() {
  TNuParams p = FNutrient->Params();
  const auto& fields = NutrientFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // The years format divides by 365, so a half-life of 730 days shows "2.0 years".
    if (FHalfLives[i] == nullptr) continue;
    const double hl = HalfLifeRate(*fields[i].At(p));
    FHalfLives[i]->setText(fields[i].HalfLife == THalfLife::Years ? QString::asprintf("%1.1f", hl / 365) + " years"
                                                                  : QString::asprintf("%1.0f", hl) + " days");
  }
}

// Every graph is redrawn from the component. The urine illustration is run once and feeds all four
// urine graphs. Checked id 1 of the adsorption group selects "Sorbed vs solution". FOrganic is
// rerun last.
void TFrmNutrient::DrawGraphs() {
  const TKWnutrient& nu = *FNutrient;
  DrawCarbonProfile(FGraphs[grCarbon]->Graph(), nu);
  DrawInorganicProfile(FGraphs[grInorganic]->Graph(), nu);
  DrawNitrification(FGraphs[grNitr]->Graph(), nu);
  DrawDenitrification(FGraphs[grDenitr]->Graph(), nu);
  DrawDenitrificationScale(FGraphs[grScale]->Graph(), nu);
  DrawAdsorption(FGraphs[grAdsorption]->Graph(), nu, RG_Adsorption->checkedId() == 1);
  DrawTemperatureEffect(FGraphs[grTemp]->Graph(), nu);
  DrawWaterEffect(FGraphs[grWater]->Graph(), nu);
  // Only the bulk density and clay come from the editor; the other urine inputs keep their
  // defaults.
  TUrinePatchInput urine;
  urine.BD = FBD;
  urine.fClay = FClay;
  const TUrinePatchIllustration u = RunUrinePatchIllustration(nu.Params(), urine);
  DrawUrineDistribution(FGraphs[grUrine]->Graph(), u, nu.Params().dUrine2soil);
  DrawUrinePatchArea(FGraphs[grArea]->Graph(), u);
  DrawUrinePatchN(FGraphs[grPatchN]->Graph(), u);
  DrawUrinePaddockN(FGraphs[grPaddockN]->Graph(), u);
  for (TGraphWidget* g : FGraphs) {
    g->ShowAllCurves();
    g->DrawGraph();
  }
  FOrganic->Run(nu);
}

// One row per field, labelled "page: caption", in the units the controls show. Depths are turned
// into cm by the factor 100.
std::vector<TCompareRow> TFrmNutrient::CompareRows() {
  TNuParams p = FNutrient->Params();
  std::vector<TCompareRow> rows;
  for (const TNutrientField& f : NutrientFields()) {
    const Single value = *f.At(p);
    QString shown;
    switch (f.Type) {
      // "%6.4g" pads to a width of 6, and the padding is removed by trimmed() below.
      case TNuFieldType::Float: shown = QString::asprintf("%6.4g", value * f.Factor); break;
      case TNuFieldType::Whole: shown = QString::number(Round(value * f.Factor)); break;
      case TNuFieldType::CN: shown = QString::number(ShownC2N(value)); break;
      case TNuFieldType::Depth: shown = QString::number(Round(value * 100.0)); break;
    }
    rows.push_back({QString::fromUtf8(f.Page) + ": " + QString::fromStdString(FieldCaption(f)), shown.trimmed()});
  }
  return rows;
}

// The built-in sets are types 1 to 3, so list entry i is type i+1, as in LoadSystemSet.
QStringList TFrmNutrient::SystemSetNames() const {
  QStringList list;
  for (int i = 1; i <= 3; ++i) list << TKWnutrient::Names[i];
  return list;
}

// The new set is given the editor's soil profile, so the illustrations do not jump when the set
// changes.
void TFrmNutrient::LoadSystemSet(int entry) {
  FNutrient = std::make_unique<TKWnutrient>(entry + 1);
  ApplyIllustrationSoil();
}

// The file is read into a copy, so a failed read leaves the current set intact. Type 0 marks the
// set as a user set, which ComponentName uses to show the set's own name.
bool TFrmNutrient::LoadUserSet(const std::string& file, TFileProps& props) {
  auto read = std::make_unique<TKWnutrient>(*FNutrient);
  if (!LoadNutrientFile(file, kwNutrientElement, props, *read)) return false;
  read->SetNutrientType(0);
  FNutrient = std::move(read);
  return true;
}

// The scratch component only supplies the name; the set being edited is not touched.
bool TFrmNutrient::ReadUserSet(const std::string& file, std::string& name, TFileProps& props) {
  TKWnutrient scratch(2);
  if (!LoadNutrientFile(file, kwNutrientElement, props, scratch)) return false;
  name = scratch.UserSetName();
  return true;
}

std::string TFrmNutrient::SaveSet(const std::string& name, const TFileProps& props) {
  return SaveSetToLibrary(Options(), *FNutrient, name, props);
}

// The import goes into a copy, which is assigned only when there was no error and the import was
// not cancelled; cancelled may be null.
std::string TFrmNutrient::ImportSet(const std::string& file, const TAskImportName& askName, bool* cancelled) {
  TKWnutrient read(*FNutrient);
  std::string error = ImportSetFile(Options(), file, read, askName, cancelled);
  if (error.empty() && !(cancelled != nullptr && *cancelled)) {
    FNutrient->Assign(&read);
    ApplyIllustrationSoil();
  }
  return error;
}

// Types 1 to 3 are named from the built-in table, and any other type uses the user set's name.
std::string TFrmNutrient::ComponentName() const {
  const Integer t = FNutrient->NutrientType();
  return t >= 1 && t <= 3 ? TKWnutrient::Names[t] : FNutrient->UserSetName();
}

}  // namespace verda::ui
