// The animal editor's transfers between the working animal and the controls, what each edit does,
// the library operations on animal sets and the routing of the mouse wheel.
#include "ui/editors/FrmAnimal.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>
#include <QWheelEvent>

#include "io/ParamSetFiles.h"
#include "ui/editors/animal/GrowthGraphs.h"
#include "ui/widgets/GraphWidget.h"
#include "ui/editors/animal/IntakeGraphs.h"
#include "ui/editors/animal/LactationGraphs.h"
#include "ui/editors/animal/TrampleGraph.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The kind record handed to TParamSetEditor: which set kind this is, the word, extension and load
// error text it uses for animal files, the comparison page's caption, and the behaviour flags the
// shared editor reads on overwrite, delete, export, save and opening.
TSetEditorKind AnimalKind() {
  TSetEditorKind k;
  k.Kind = skAnimal;
  k.FileWord = "Animal";
  k.Extension = "anx";
  k.LoadError = "Error opening Animal file";
  k.OverwriteWithDateAndModel = true;
  k.DeleteReloads = true;
  k.ExportMovesControls = true;
  k.SaveRefillsControls = true;
  k.ComparePage = "Parameter comparison";
  k.CompareLabelsAtOpening = true;
  return k;
}

// The forage of the lactation illustration, in percent, into the animal.
void ApplyForage(TKWanimal& animal, const TLactationSettings& forage) {
  // Starts from the animal's current forage, so its fields other than fF, fP and digF keep their
  // values; a setting of 45 % NDF becomes fF = 0.45.
  TAnimalSupp s = animal.Forage();
  s.fF = static_cast<Single>(forage.ForageNDFPct / 100.0);
  s.fP = static_cast<Single>(forage.ForageProteinPct / 100.0);
  s.digF = static_cast<Single>(forage.ForageNDFDigPct / 100.0);
  animal.SetForage(s);
}

}  // namespace

// The working animal is constructed with 3 when the program's name is "MV" and with 1 otherwise;
// LoadSystemSet and the loads below replace it later.
TFrmAnimal::TFrmAnimal(TVDFrmOptions& options, QWidget* parent)
    : TParamSetEditor(options, AnimalKind(), parent),
      FAnimal(std::make_unique<TKWanimal>(options.ProgName() == "MV" ? 3 : 1)) {
  setWindowTitle("Animal");
  options.SetUserAnimalFileNames();
  BuildPages();
  resize(1350, 740);
}

// A control losing the focus while the window is destroyed must not move values into an animal
// already gone, nor an illustration ask the window for it.
TFrmAnimal::~TFrmAnimal() {
  for (QWidget* c : findChildren<QWidget*>()) c->disconnect(this);
  // An empty source replaces the lambda that captures this, so an illustration drawing during
  // teardown cannot reach AnimalFor.
  for (TAnimalIllustration* i : findChildren<TAnimalIllustration*>()) i->SetAnimalSource({});
}

// The options number animal forms from 1, while entries here count from 0: a form of 3 gives entry
// 2.
int TFrmAnimal::FirstSystemEntry() const { return Options().GetAnimalTypeFrm(FAnimal->AnimalType()) - 1; }

QStringList TFrmAnimal::SystemSetNames() const {
  // A throwaway animal supplies the name list; each system entry i from 1 to GetAnimalSysNo is
  // mapped to an index into Names() through GetAnimalTypeModel, and at() throws on an index out of
  // range.
  const TKWanimal names(1);
  QStringList list;
  for (Integer i = 1; i <= Options().GetAnimalSysNo(); ++i)
    list << Q(names.Names().at(static_cast<std::size_t>(Options().GetAnimalTypeModel(i))));
  return list;
}

void TFrmAnimal::LoadSystemSet(int entry) {
  // The entry counts from 0, the options from 1, hence entry + 1; the whole working animal is
  // replaced.
  FAnimal = std::make_unique<TKWanimal>(Options().GetAnimalTypeModel(entry + 1));
}

bool TFrmAnimal::LoadUserSet(const std::string& file, TFileProps& props) {
  // The file is read into a copy of the working animal, so a failed read leaves the animal being
  // edited untouched.
  auto read = std::make_unique<TKWanimal>(*FAnimal);
  if (!LoadAnimalFile(file, kwAnimalElement, props, *read)) return false;
  FAnimal = std::move(read);
  return true;
}

bool TFrmAnimal::ReadUserSet(const std::string& file, std::string& name, TFileProps& props) {
  // Only the name is wanted: the file goes into a scratch animal and the working animal is not
  // touched.
  TKWanimal scratch(1);
  if (!LoadAnimalFile(file, kwAnimalElement, props, scratch)) return false;
  name = scratch.Names().at(0);
  return true;
}

std::string TFrmAnimal::SaveSet(const std::string& name, const TFileProps& props) {
  return SaveSetToLibrary(Options(), *FAnimal, name, props);
}

std::string TFrmAnimal::ImportSet(const std::string& file, const TAskImportName& askName, bool* cancelled) {
  // The import goes into a copy, moved back only when there is no error and the import was not
  // cancelled; a null cancelled pointer leaves the error alone to decide.
  TKWanimal read(*FAnimal);
  std::string error = ImportSetFile(Options(), file, read, askName, cancelled);
  if (error.empty() && !(cancelled != nullptr && *cancelled)) *FAnimal = read;
  return error;
}

std::string TFrmAnimal::ComponentName() const {
  // A negative type is clamped to 0, and a type past the end of Names() falls back to the first
  // name: type 5 with three names gives Names()[0].
  const auto t = static_cast<std::size_t>(std::max<Integer>(0, FAnimal->AnimalType()));
  return t < FAnimal->Names().size() ? FAnimal->Names()[t] : FAnimal->Names().at(0);
}

void TFrmAnimal::ToControls() {
  // Each field's At gives a pointer into this copy of the parameters, and its Type picks both the
  // transfer call and the control class; FromControls makes the same calls with false to move the
  // other way.
  TAnimalParams p = FAnimal->Params();
  const auto& fields = AnimalFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TAnimalField& f = fields[i];
    void* at = f.At(p);
    switch (f.Type) {
      case TAnimalFieldType::Float:
        TranFloat(*static_cast<Single*>(at), static_cast<TSSpinEdit*>(FControls[i]), true, f.Scale);
        break;
      case TAnimalFieldType::WholeOfSingle: {
        auto* e = static_cast<TISpinEdit*>(FControls[i]);
        // The field's full limits are restored before the value is shown, since
        // CoupleTramplingLimits ties each control's limit to the other's value and a new set's
        // value could otherwise fall outside it.
        e->SetMinValue(static_cast<Integer>(f.Min));  // the trampling limits follow each other
        e->SetMaxValue(static_cast<Integer>(f.Max));
        TranSingle(*static_cast<Single*>(at), e, true, f.Scale);
        break;
      }
      case TAnimalFieldType::Whole:
        TranInt(*static_cast<Integer*>(at), static_cast<TISpinEdit*>(FControls[i]), true, f.Scale);
        break;
    }
    // The text just shown is what FromControls compares against to skip controls left unedited.
    FShown[i] = static_cast<QAbstractSpinBox*>(FControls[i])->text();
  }
  // The dairy defaults are set first and then moved into the animal, so the forage matches the set
  // just shown.
  FLact->SetForageDefaults(*FAnimal);  // a dairy set's ad lib forage differs from the others'
  ApplyForage(*FAnimal, FLact->Forage());
  ShowTramplingCaptions();
  ShowDerivedValues();
}

// A number whose text is still the one shown keeps its stored value: showing it rounded to the
// control's decimals must not round the parameter when another one is edited.
void TFrmAnimal::FromControls() {
  TAnimalParams p = FAnimal->Params();
  const auto& fields = AnimalFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TAnimalField& f = fields[i];
    // A stored 0.123456 shown as "0.12" stays 0.123456 unless its text changes; FShown is only
    // refreshed by ToControls, so once edited a control is read again on every later call.
    if (static_cast<QAbstractSpinBox*>(FControls[i])->text() == FShown[i]) continue;
    void* at = f.At(p);
    switch (f.Type) {
      case TAnimalFieldType::Float:
        TranFloat(*static_cast<Single*>(at), static_cast<TSSpinEdit*>(FControls[i]), false, f.Scale);
        break;
      case TAnimalFieldType::WholeOfSingle:
        TranSingle(*static_cast<Single*>(at), static_cast<TISpinEdit*>(FControls[i]), false, f.Scale);
        break;
      case TAnimalFieldType::Whole:
        TranInt(*static_cast<Integer*>(at), static_cast<TISpinEdit*>(FControls[i]), false, f.Scale);
        break;
    }
  }
  FAnimal->SetParams(p);
  // The lactation illustration's forage is moved in again on every transfer, after the parameters.
  ApplyForage(*FAnimal, FLact->Forage());
  ShowDerivedValues();
}

void TFrmAnimal::ShowDerivedValues() {
  const TAnimalParams& p = FAnimal->Params();
  // The stored value is divided by 450 for t/ha: 900 shows as "2.0".
  Lbl_RefPasture->setText(QString::asprintf("Reference pasture d.wt. = %3.1f t/ha", double(p.Wpas_ref_I) / 450));
  Lbl_E_milk_L->setText(QString::asprintf("%4.2f", double(p.E_milk_L)));
  Lbl_E_milk_solids->setText(QString::asprintf("%4.1f", double(p.E_milk_solids)));
  Lbl_fMilkSolids->setText(QString::asprintf("%5.3f", double(p.fMilkSolids)));
}

void TFrmAnimal::ShowTramplingCaptions() {
  const TAnimalParams& p = FAnimal->Params();
  const auto& fields = AnimalFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].Redraws != TIllustrationKind::Trampling) continue;
    // The field named ISE_tf_f_1 takes tf_sd_1 and any other trampling field tf_sd_2; the caption
    // and the control's accessible name are both updated.
    const Integer sd = std::string_view(fields[i].Name) == "ISE_tf_f_1" ? p.tf_sd_1 : p.tf_sd_2;
    const QString caption = TrampleCaption(static_cast<Single>(sd));
    FCaptions[i]->setText(caption);
    FControls[i]->setAccessibleName(caption);
  }
}

// The first fraction stays below the second: each control's limit follows the other's value.
void TFrmAnimal::CoupleTramplingLimits() {
  // Both controls are looked up by object name and dereferenced, so both must exist.
  KeepTrampleLimits(*findChild<TISpinEdit*>("ISE_tf_f_1"), *findChild<TISpinEdit*>("ISE_tf_f_2"));
}

void TFrmAnimal::FieldEdited(std::size_t i) {
  // Edits are ignored while the base editor fills the controls; limits are coupled before the set
  // is marked changed and before any redraw.
  if (Filling()) return;
  const TAnimalField& f = AnimalFields()[i];
  if (f.Redraws == TIllustrationKind::Trampling) CoupleTramplingLimits();
  if (f.MarksChanged) Changed();
  if (f.Redraws != TIllustrationKind::None) RedrawIllustration(f.Redraws);
}

void TFrmAnimal::ResetGrowthDays() { FGrowth->ResetDays(FAnimal->Params()); }

TGrowthSettings TFrmAnimal::GrowthSettings() const { return FGrowth->Settings(); }

TLactationSettings TFrmAnimal::LactationSettings() const { return FLact->Forage(); }

QLabel* TFrmAnimal::Label10Months() const { return FGrowth->Lbl_10months; }

QLabel* TFrmAnimal::Label16Months() const { return FGrowth->Lbl_16months; }

const TKWanimal& TFrmAnimal::AnimalFor(TIllustrationKind kind) {
  // The controls are moved in first unless the editor is filling them, so an illustration's own
  // settings redraw from the edited values.
  if (!Filling()) FromControls();
  emit IllustrationRequested(kind);
  return *FAnimal;
}

void TFrmAnimal::RedrawIllustration(TIllustrationKind kind) {
  // Drawing follows FromControls, so the graphs show the values in the controls; trampling
  // captions depend on tf_sd_1 and tf_sd_2 and are refreshed before the trampling graph.
  if (Filling()) return;
  FromControls();
  if (kind == TIllustrationKind::Trampling) ShowTramplingCaptions();
  emit IllustrationRequested(kind);
  switch (kind) {
    case TIllustrationKind::Growth: FGrowth->Draw(*FAnimal); break;
    case TIllustrationKind::Pasture: FIntake->DrawPastureResponse(*FAnimal); break;
    case TIllustrationKind::Digestibility: FIntake->DrawDigestibilityResponse(*FAnimal); break;
    case TIllustrationKind::Age: FAge->Draw(*FAnimal); break;
    case TIllustrationKind::Lactation: FLact->Draw(*FAnimal); break;
    case TIllustrationKind::Trampling: FTrample->Draw(*FAnimal); break;
    case TIllustrationKind::None: break;
  }
}

void TFrmAnimal::RedrawAll() {
  // Each kind runs its own FromControls, so the controls are read six times in a row.
  for (TIllustrationKind kind : {TIllustrationKind::Growth, TIllustrationKind::Pasture,
                                   TIllustrationKind::Digestibility, TIllustrationKind::Age,
                                   TIllustrationKind::Lactation, TIllustrationKind::Trampling})
    RedrawIllustration(kind);
}

// The tree fully expanded but for "Growth", "Intake" and "Lactation", "Animal" selected and the
// tree focused; every illustration drawn.
void TFrmAnimal::Showing() {
  // Items with these exact texts are found anywhere in the tree, nested ones included.
  for (const char* collapsed : {"Growth", "Intake", "Lactation"})
    for (QTreeWidgetItem* item : PageTree()->findItems(collapsed, Qt::MatchExactly | Qt::MatchRecursive))
      item->setExpanded(false);
  PageTree()->setCurrentItem(PageTree()->topLevelItem(0));
  PageTree()->setFocus();
  // Only widgets that exist at this moment get the filter; a widget created later is not routed.
  RouteWheelOf(this);
  RedrawAll();
}

void TFrmAnimal::SetLoaded() {
  // The growth days are reset from the new parameters before the graphs are drawn from them.
  ResetGrowthDays();
  RedrawAll();
}

void TFrmAnimal::PageSelected() { RedrawAll(); }

void TFrmAnimal::RouteWheelOf(QWidget* root) {
  for (QWidget* w : root->findChildren<QWidget*>()) w->installEventFilter(this);
}

// A wheel turn goes to the control under the pointer, whichever control has the focus; with no
// control under the pointer it is dropped. The edit box inside a spin edit or combo box passes it
// to its owner.
bool TFrmAnimal::eventFilter(QObject* watched, QEvent* event) {
  // The flag is set while a copied wheel event is delivered: the receiving widget also carries
  // this filter, and without the flag the copy would be routed again. Being static, it is shared
  // by every animal editor.
  static bool routing = false;
  if (event->type() != QEvent::Wheel || routing) return TParamSetEditor::eventFilter(watched, event);
  auto* wheel = static_cast<QWheelEvent*>(event);
  QWidget* under = QApplication::widgetAt(wheel->globalPosition().toPoint());
  // A wheel turn over no widget is consumed and goes nowhere.
  if (under == nullptr) return true;
  if (qobject_cast<QAbstractSpinBox*>(under->parentWidget()) || qobject_cast<QComboBox*>(under->parentWidget()))
    under = under->parentWidget();
  auto* own = qobject_cast<QWidget*>(watched);
  // The event goes on as usual when the watched object is not a widget, when the pointer is over
  // that widget or inside it, or when it lies outside this window; otherwise a copy with the
  // position mapped into the target's coordinates is sent, and true keeps the focused control from
  // scrolling too.
  if (own == nullptr || under == own || own->isAncestorOf(under) || !isAncestorOf(under))
    return TParamSetEditor::eventFilter(watched, event);
  QWheelEvent sent(under->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(), wheel->pixelDelta(),
                   wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted());
  routing = true;
  QApplication::sendEvent(under, &sent);
  routing = false;
  return true;
}

}  // namespace verda::ui
