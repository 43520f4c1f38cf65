// The soil water editor's transfers between the component and the controls, in the order the
// profile asks (the profile first, recomputing the saturation contents, then the parameters), the
// derived values and illustrations shown after each, and the library operations on water sets.
#include "ui/editors/FrmWater.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "io/ParamSetFiles.h"
#include "io/ParamSetKinds.h"
#include "ui/editors/WaterBehaviourPage.h"
#include "ui/editors/WaterDepthRules.h"
#include "ui/editors/WaterIllustrations.h"
#include "ui/widgets/GraphWidget.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {

namespace {

using K = TSetKindTraits<TKWwater>;

// Describes the water kind of set to the shared editor, with the fixed library extension "hyx".
TSetEditorKind WaterKind() {
  TSetEditorKind k;
  k.Kind = skWater;
  k.FileWord = "Water";
  k.Extension = "hyx";
  k.LoadError = "Error opening water file";
  return k;
}

// Per-horizon fields have a control for each of the three horizons; other fields have one, in slot
// 0 of FControls[i].
int HorizonsOf(const TWaterField& f) { return f.PerHorizon ? 3 : 1; }

// Whole millimetres, truncated.
QString Millimetres(Single metres) { return QString::number(static_cast<long>(std::trunc(1000.0 * metres))); }

}  // namespace

// The component starts as built-in set 1, which is list row 0 because LoadSystemSet adds 1 to the
// row.
TFrmWater::TFrmWater(TVDFrmOptions& options, QWidget* parent)
    : TParamSetEditor(options, WaterKind(), parent), FWater(std::make_unique<TKWwater>(K::BuiltIn(1))) {
  setWindowTitle("Soil water");
  options.SetUserWaterFileNames();
  BuildPages();
  resize(1300, 720);
}

// A control losing the focus while the window is destroyed must not move values into a component
// already gone.
TFrmWater::~TFrmWater() {
  for (const auto& controls : FControls)
    for (QWidget* c : controls)
      if (c != nullptr) c->disconnect(this);
  for (QComboBox* c : CB_Depth) c->disconnect(this);
  FBehaviour->disconnect(this);
}

void TFrmWater::ToControls() {
  FBehaviour->Clear();
  TWaterParams p = FWater->Params();
  TSoilParams s = FWater->SoilParams();
  // Each depth selector lists every layer's lower depth in whole cm and selects the layer holding
  // the horizon's bottom. LayerB is 1-based, so the item is the layer minus 1, clamped to
  // 0..MaxSoilLayers-1; a bottom in layer 4 selects item 3. FDepthShown keeps the item for
  // FromControls.
  for (int h = 0; h < 3; ++h) {
    QComboBox* cb = CB_Depth[static_cast<std::size_t>(h)];
    cb->clear();
    for (int L = 1; L <= MaxSoilLayers; ++L)
      cb->addItem(QString::number(std::lround(100.0 * FWater->LayerDepthB(L))));
    const int item = std::clamp(FWater->LayerB(s.HorizonDepths[h + 1]) - 1, 0, MaxSoilLayers - 1);
    cb->setCurrentIndex(item);
    FDepthShown[static_cast<std::size_t>(h)] = item;
  }
  const auto& fields = WaterFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TWaterField& f = fields[i];
    // At gives the value in the copies p and s for horizon h + 1. Shown fields are labels that
    // ShowDerived fills, so nothing is moved into them here.
    for (int h = 0; h < HorizonsOf(f); ++h) {
      Single& v = *f.At(p, s, h + 1);
      QWidget* c = FControls[i][static_cast<std::size_t>(h)];
      switch (f.Type) {
        case TWaterFieldType::Float: TranFloat(v, static_cast<TSSpinEdit*>(c), true, f.Factor); break;
        case TWaterFieldType::Whole: TranSingle(v, static_cast<TISpinEdit*>(c), true, f.Factor); break;
        case TWaterFieldType::Shown: break;
      }
      // The text is taken right after each control is filled, so FromControls can tell an
      // untouched number.
      if (auto* box = qobject_cast<QAbstractSpinBox*>(c)) FShown[i][static_cast<std::size_t>(h)] = box->text();
    }
  }
  ShowDerived();
  Redraw(wrProfile | wrRunoff | wrLitter | wrEvapDepth);
}

// A number whose text is still the one shown keeps its stored value: showing it rounded to the
// control's decimals must not round the parameter when another one is edited. So does a depth
// whose selector still shows the item it was given.
void TFrmWater::FromControls() {
  TSoilParams s = FWater->SoilParams();
  TWaterParams p = FWater->Params();
  // A horizon bottom is written back only when its selector moved; item + 1 is the layer whose
  // lower depth becomes the new bottom.
  for (int h = 0; h < 3; ++h) {
    const auto hu = static_cast<std::size_t>(h);
    const int item = CB_Depth[hu]->currentIndex();
    if (item == FDepthShown[hu]) continue;
    s.HorizonDepths[h + 1] = FWater->LayerDepthB(item + 1);
    FDepthShown[hu] = item;
  }
  const auto& fields = WaterFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TWaterField& f = fields[i];
    for (int h = 0; h < HorizonsOf(f); ++h) {
      const auto hu = static_cast<std::size_t>(h);
      auto* box = qobject_cast<QAbstractSpinBox*>(FControls[i][hu]);
      // Labels, which the cast turns to null, and untouched numbers are skipped. After a read, the
      // new text becomes the shown text, so a later call does not read it again.
      if (box == nullptr || box->text() == FShown[i][hu]) continue;
      Single& v = *f.At(p, s, h + 1);
      if (f.Type == TWaterFieldType::Float)
        TranFloat(v, static_cast<TSSpinEdit*>(box), false, f.Factor);
      else
        TranSingle(v, static_cast<TISpinEdit*>(box), false, f.Factor);
      FShown[i][hu] = box->text();
    }
  }
  // The soil parameters are set first. H_th_sat is then copied from the component, so the
  // saturation contents that the new profile gave are kept rather than those read into p at the
  // start.
  FWater->SetSoilParams(s);
  p.H_th_sat = FWater->Params().H_th_sat;
  FWater->SetParams(p);
  ShowDerived();
}

// The component initialised from its parameters, the saturation contents it derived and the
// profile's water totals.
void TFrmWater::ShowDerived() {
  // The component is initialised before anything is read, so the shown fields and totals follow
  // the parameters just set.
  FWater->SetResetICs(0);
  FWater->Init();
  const auto& fields = WaterFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Only Shown fields are written here. Their three controls are labels, showing Factor times
    // the value to one decimal; 0.4 with factor 100 shows 40.0.
    if (fields[i].Type != TWaterFieldType::Shown) continue;
    TWaterParams p = FWater->Params();
    TSoilParams s = FWater->SoilParams();
    for (int h = 0; h < 3; ++h)
      static_cast<QLabel*>(FControls[i][static_cast<std::size_t>(h)])
          ->setText(QString::number(fields[i].Factor * *fields[i].At(p, s, h + 1), 'f', 1));
  }
  const TWaterVars& v = FWater->Vars();
  // Totals are in metres and shown as truncated millimetres: 0.2346 m shows 234 mm.
  Lbl_TotalSoilWater->setText("Total soil water content:  " + Millimetres(v.TotalSoilWater) + " mm");
  Lbl_SWC_W2sat->setText("Soil water content, WP to Sat:  " + Millimetres(v.SWC_W2sat) + " mm");
  Lbl_SWC_W2fc->setText("Soil water content, WP to FC:  " + Millimetres(v.SWC_W2fc) + " mm");
  ShowGeneral();
}

void TFrmWater::FieldChanged(unsigned redraw) {
  // Signals raised while Filling() is true are ignored, so filling the controls does not mark the
  // set changed or redraw.
  if (Filling()) return;
  Changed();
  Redraw(redraw);
}

// Reads all three selectors and lets KeepDepthsInOrder adjust the one moved, h, against the
// others, with the last item index as its limit. It selects the item returned and then treats the
// move as a profile change.
void TFrmWater::DepthChanged(int h) {
  if (Filling()) return;
  std::array<int, 3> items{};
  for (std::size_t i = 0; i < 3; ++i) items[i] = CB_Depth[i]->currentIndex();
  const auto kept = KeepDepthsInOrder(items, h, CB_Depth[static_cast<std::size_t>(h)]->count() - 1);
  CB_Depth[static_cast<std::size_t>(h)]->setCurrentIndex(kept[static_cast<std::size_t>(h)]);
  FieldChanged(wrProfile);
}

void TFrmWater::Redraw(unsigned redraw) {
  // Each bit of redraw selects a group of graphs, so a field redraws only the illustrations named
  // by its Redraw bits. The line colours come from the drainage graph.
  const TLineColour lc = [this](int k) { return Gr_Params_q->LC(k); };
  if ((redraw & wrProfile) != 0) {
    DrawDrainageFunction(Gr_Params_q->Graph(), *FWater, ChB_LogGraph->isChecked(), lc);
    Gr_Params_q->DrawGraph();
    DrawProfile(Gr_Params_th->Graph(), *FWater, lc);
    Gr_Params_th->DrawGraph();
  }
  if ((redraw & wrRunoff) != 0) {
    DrawRunoff(Gr_RunOff->Graph(), *FWater);
    Gr_RunOff->ShowAllCurves();
    Gr_RunOff->DrawGraph();
  }
  if ((redraw & wrLitter) != 0) {
    DrawLitterEvap(Gr_LitterEvap->Graph(), *FWater);
    Gr_LitterEvap->DrawGraph();
  }
  if ((redraw & wrEvapDepth) != 0) {
    DrawEvapDepth(Gr_EvapDepth->Graph(), *FWater);
    Gr_EvapDepth->DrawGraph();
  }
}

// Rows start with the three horizon depths in whole cm (0.35 m shows 35). Then comes each field
// for every horizon it has, scaled by Factor, with two decimals and trimmed.
std::vector<TCompareRow> TFrmWater::CompareRows() {
  TWaterParams p = FWater->Params();
  TSoilParams s = FWater->SoilParams();
  std::vector<TCompareRow> rows;
  for (int h = 1; h <= 3; ++h)
    rows.push_back({QString("Profile depths, cm: ") + HorizonNames[h - 1],
                    QString::number(std::lround(100.0 * s.HorizonDepths[h]))});
  for (const TWaterField& f : WaterFields())
    for (int h = 0; h < HorizonsOf(f); ++h) {
      const QString caption = f.PerHorizon ? QString("%1: %2").arg(f.Caption, HorizonNames[h]) : QString(f.Caption);
      rows.push_back({caption, QString::asprintf("%6.2f", f.Factor * *f.At(p, s, h + 1)).trimmed()});
    }
  return rows;
}

// The built-in names are those of water types 1 to 4, so list row r is type r + 1, as
// LoadSystemSet expects.
QStringList TFrmWater::SystemSetNames() const {
  QStringList list;
  for (Integer i = 1; i <= 4; ++i) {
    const std::string_view name = TKWwater::WaterTypeName(i);
    list << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  }
  return list;
}

void TFrmWater::LoadSystemSet(int entry) { FWater = std::make_unique<TKWwater>(K::BuiltIn(entry + 1)); }

bool TFrmWater::LoadUserSet(const std::string& file, TFileProps& props) {
  // The file is read into a blank set made from the options and kept only on success, so a failed
  // read leaves FWater as it was.
  auto read = std::make_unique<TKWwater>(K::Blank(Options()));
  if (!LoadWaterFile(file, kwWaterElement, props, *read)) return false;
  FWater = std::move(read);
  return true;
}

bool TFrmWater::ReadUserSet(const std::string& file, std::string& name, TFileProps& props) {
  // Reads only to learn the set's user name; FWater is untouched.
  TKWwater scratch = K::Blank(Options());
  if (!LoadWaterFile(file, kwWaterElement, props, scratch)) return false;
  name = scratch.UserSetName();
  return true;
}

std::string TFrmWater::SaveSet(const std::string& name, const TFileProps& props) {
  return SaveSetToLibrary(Options(), *FWater, name, props);
}

std::string TFrmWater::ImportSet(const std::string& file, const TAskImportName& askName, bool* cancelled) {
  // Unlike the read and load paths, the import works directly on FWater, not on a copy.
  return ImportSetFile(Options(), file, *FWater, askName, cancelled);
}

std::string TFrmWater::ComponentName() const {
  // A positive WaterType is a built-in type, named by Name(); otherwise the user set name is used.
  return FWater->WaterType() > 0 ? std::string(FWater->Name()) : FWater->UserSetName();
}

}  // namespace verda::ui
