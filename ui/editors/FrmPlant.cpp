// The plant editor's pages built from the parameter table, the transfers between the plant and the
// controls, and the library operations on plant sets.
#include "ui/editors/FrmPlant.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTreeWidgetItem>

#include "io/ParamSetFiles.h"
#include "ui/editors/PhenologyPage.h"
#include "ui/editors/RegrowthPage.h"
#include "ui/editors/plantgraphs/PlantGraphs.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {

namespace {

// Converts a standard string to a QString, reading its bytes as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

TSetEditorKind PlantKindOf(const TVDFrmOptions& options) {
  TSetEditorKind k;
  k.Kind = skPlant;
  k.FileWord = "Plant";
  // The library extension comes from the options with every '.' removed, and it is read after the
  // constructor has set the options' plant kind.
  k.Extension = QString::fromStdString(options.PlantExt()).remove('.');
  k.LoadError = "Error opening plant file";
  return k;
}

QString CaptionOf(const TPlantField& f) { return QString::fromUtf8(f.Caption); }

// The minimum width of a page's scrolled form when a graph panel shares its row; the panel takes
// all the stretch beside it.
constexpr int FormWidthBesideGraphs = 470;

}  // namespace

// The comma expression runs the lambda first, so SetPlantKind(kind) happens before PlantKindOf
// reads the options. That way the extension the base class gets belongs to the requested kind. The
// plant starts as set 1 of that kind, which is list row 0 because LoadSystemSet adds 1 to the row.
TFrmPlant::TFrmPlant(TVDFrmOptions& options, Integer kind, TClimate* climate, QWidget* parent)
    : TParamSetEditor(options, ([&] { options.SetPlantKind(kind); }(), PlantKindOf(options)), parent),
      FKindOfPlant(kind),
      FDeveloper(options.kw()),
      FClimate(climate),
      FPlant(std::make_unique<TKWPlant>(1, kind)) {
  setWindowTitle(kind == pkCrop ? "Crop" : "Pasture");
  // This runs after the kind was set in the initialiser, so the user file names follow this
  // editor's kind.
  options.SetUserPlantFileNames();
  // Pages are built before any transfer, since ToControls, FromControls and ShowPagesOfPlant index
  // FControls, FRows and FShown by field.
  BuildPages();
  resize(1100, 640);
}

// A control losing the focus while the window is destroyed must not move values into a plant
// already gone.
TFrmPlant::~TFrmPlant() {
  for (QWidget* c : FControls) c->disconnect(this);
  if (FRegrowth != nullptr) FRegrowth->disconnect(this);
  if (FPhenology != nullptr) FPhenology->disconnect(this);
  for (TPlantGraphPanel* p : FGraphPanels)
    if (p != nullptr) p->disconnect(this);
}

// Builds one scrolled form for each entry of PlantFieldPages(), in table order, and adds every
// field whose Page matches it. Where NewPlantGraphPanel gives a panel, the form and the panel sit
// side by side. Last comes the single analysis page for the plant's kind.
void TFrmPlant::BuildPages() {
  const auto& fields = PlantFields();
  // These are sized to the whole field table before filling, so each field's control and label
  // land at the field's own index, even though each page picks its fields out of the table.
  FControls.assign(fields.size(), nullptr);
  FRows.assign(fields.size(), nullptr);
  FShown.assign(fields.size(), QString());
  for (const char* page : PlantFieldPages()) {
    auto* scroll = new QScrollArea;
    auto* body = new QWidget;
    auto* form = new QFormLayout(body);
    form->addRow(NewPageHeading(QString::fromUtf8(page), body));
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const TPlantField& f = fields[i];
      // Comparing as string_view compares the caption texts, not the pointers.
      if (std::string_view(f.Page) != page) continue;
      QWidget* control = nullptr;
      switch (f.Type) {
        case TFieldType::Float: {
          auto* e = new TSSpinEdit(body);
          // The table's bounds and step are cast to the control's Single type; the Whole case
          // casts them to Integer in the same way.
          e->SetMinValue(static_cast<Single>(f.Min));
          e->SetMaxValue(static_cast<Single>(f.Max));
          e->SetIncrement(static_cast<Single>(f.Increment));
          // Changed runs when the edit signals exit or an up or down click.
          connect(e, &TSpinEditBase::OnExit, this, [this] { Changed(); });
          connect(e, &TSpinEditBase::OnUpClick, this, [this] { Changed(); });
          connect(e, &TSpinEditBase::OnDownClick, this, [this] { Changed(); });
          control = e;
          break;
        }
        case TFieldType::Whole: {
          auto* e = new TISpinEdit(body);
          e->SetMinValue(static_cast<Integer>(f.Min));
          e->SetMaxValue(static_cast<Integer>(f.Max));
          e->SetIncrement(static_cast<Integer>(f.Increment));
          connect(e, &TSpinEditBase::OnExit, this, [this] { Changed(); });
          connect(e, &TSpinEditBase::OnUpClick, this, [this] { Changed(); });
          connect(e, &TSpinEditBase::OnDownClick, this, [this] { Changed(); });
          control = e;
          break;
        }
        case TFieldType::Check: {
          auto* c = new QCheckBox(body);
          // QCheckBox::clicked is emitted only on user interaction, not by setChecked, so filling
          // the box from the plant does not mark the set changed.
          connect(c, &QCheckBox::clicked, this, [this] { Changed(); });
          control = c;
          break;
        }
        case TFieldType::Month: {
          auto* c = new QComboBox(body);
          FillMonths(c);
          // activated is emitted only on a user choice, not by setCurrentIndex, so ToControls
          // filling the month list raises no change.
          connect(c, &QComboBox::activated, this, [this] { Changed(); });
          control = c;
          break;
        }
      }
      // The caption doubles as the control's accessible name.
      control->setAccessibleName(CaptionOf(f));
      control->setMinimumWidth(90);
      control->setMaximumWidth(140);
      auto* label = new QLabel(CaptionOf(f), body);
      // The buddy lets the label's mnemonic move the focus to the control.
      label->setBuddy(control);
      form->addRow(label, control);
      // Stored at index i, so FControls[i] and FRows[i] belong to PlantFields()[i].
      FControls[i] = control;
      FRows[i] = label;
    }
    scroll->setWidget(body);
    scroll->setWidgetResizable(true);
    // One entry is pushed for every page, null where the page has no graphs, so FGraphPanels and
    // FPageItems line up with PlantFieldPages(). GraphPanel and ShowPagesOfPlant rely on that.
    TPlantGraphPanel* panel = NewPlantGraphPanel(page, &Options());
    FGraphPanels.push_back(panel);
    if (panel == nullptr) {
      FPageItems.push_back(AddPage(QString::fromUtf8(page), scroll));
      continue;
    }
    // Beside the graphs a control whose caption is too long goes below it, so it stays in view.
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    scroll->setMinimumWidth(FormWidthBesideGraphs);
    auto* both = new QWidget;
    auto* row = new QHBoxLayout(both);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(scroll, 0);
    row->addWidget(panel, 1);
    // A change to the panel's own inputs redraws only that panel from the stored plant, without
    // reading the controls.
    connect(panel, &TPlantGraphPanel::InputsChanged, this, [this, panel] { panel->Draw(*FPlant); });
    FPageItems.push_back(AddPage(QString::fromUtf8(page), both));
  }
  // Pastures get the regrowth page and crops the phenology page; the other pointer stays null, and
  // every user of these pointers tests for that first.
  if (FKindOfPlant == pkPasture) {
    FRegrowth = new TRegrowthPage(&Options());
    AddPage("Regrowth analysis", FRegrowth);
    connect(FRegrowth, &TRegrowthPage::InputsChanged, this, [this] { FRegrowth->Run(*FPlant); });
  } else {
    FPhenology = new TPhenologyPage(FClimate);
    AddPage("Crop phenology analysis", FPhenology);
    // The controls are moved into the plant before the run, so the phenology analysis sees the
    // values being edited.
    connect(FPhenology, &TPhenologyPage::RunPressed, this, [this] {
      FromControls();
      FPhenology->Run(*FPlant);
    });
  }
}

// A developer field needs the developer flag. After that, the field's Use bits must include the
// bit for this plant: fuCrop in a crop editor, otherwise fuAnnualPasture or fuPerennial according
// to FPlant->Annual(). For example, a field marked only fuPerennial is hidden for an annual
// pasture.
bool TFrmPlant::Shows(const TPlantField& field) const {
  if ((field.Use & fuDeveloper) != 0 && !FDeveloper) return false;
  const unsigned use = FKindOfPlant == pkCrop ? fuCrop : (FPlant->Annual() ? fuAnnualPasture : fuPerennial);
  return (field.Use & use) != 0;
}

// Hides the controls that do not apply to the plant shown, and the pages left without any.
void TFrmPlant::ShowPagesOfPlant() {
  const auto& fields = PlantFields();
  const auto& pages = PlantFieldPages();
  // p indexes both PlantFieldPages() and FPageItems, which BuildPages filled in the same order. A
  // page is hidden only when none of its fields is shown.
  for (std::size_t p = 0; p < pages.size(); ++p) {
    bool any = false;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (std::string_view(fields[i].Page) != pages[p]) continue;
      const bool shown = Shows(fields[i]);
      FControls[i]->setVisible(shown);
      FRows[i]->setVisible(shown);
      any = any || shown;
    }
    FPageItems[p]->setHidden(!any);
  }
}

// Fills every control from a copy of the plant's records, then records each number control's text
// for FromControls. It then hides the fields that do not apply, tells each graph panel a set was
// loaded and redraws them, and reruns regrowth or hands the crop to the phenology page.
void TFrmPlant::ToControls() {
  TPlantRecords p = RecordsOf(*FPlant);
  const auto& fields = PlantFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TPlantField& f = fields[i];
    // At points into the local copy p and is cast by the field's Type. The argument true moves the
    // value into the control, scaled by Factor for numbers.
    void* at = f.At(p);
    switch (f.Type) {
      case TFieldType::Float:
        TranFloat(*static_cast<Single*>(at), static_cast<TSSpinEdit*>(FControls[i]), true, f.Factor);
        break;
      case TFieldType::Whole:
        TranInt(*static_cast<Integer*>(at), static_cast<TISpinEdit*>(FControls[i]), true, f.Factor);
        break;
      case TFieldType::Check:
        TranChecked(*static_cast<bool*>(at), static_cast<QCheckBox*>(FControls[i]), true);
        break;
      case TFieldType::Month:
        TranMonth(*static_cast<Integer*>(at), static_cast<QComboBox*>(FControls[i]), true);
        break;
    }
  }
  // The text is taken after every control is filled, so FShown holds each value as the control
  // formats it, with its rounding.
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (auto* box = qobject_cast<QAbstractSpinBox*>(FControls[i])) FShown[i] = box->text();
  ShowPagesOfPlant();
  for (TPlantGraphPanel* p : FGraphPanels)
    if (p != nullptr) p->Loaded(*FPlant);
  DrawGraphs();
  if (FRegrowth != nullptr) FRegrowth->Run(*FPlant);
  if (FPhenology != nullptr) FPhenology->SetCrop(*FPlant);
}

void TFrmPlant::DrawGraphs() {
  for (TPlantGraphPanel* p : FGraphPanels)
    if (p != nullptr) p->Draw(*FPlant);
}

TPlantGraphPanel* TFrmPlant::GraphPanel(const QString& page) const {
  const auto& pages = PlantFieldPages();
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (QString::fromUtf8(pages[i]) == page) return FGraphPanels[i];
  return nullptr;
}

// A number whose text is still the one shown keeps its stored value: showing it rounded to the
// control's decimals must not round the parameter when another one is edited.
void TFrmPlant::FromControls() {
  // Works on a copy of the records and writes it back once with SetRecords, then redraws the
  // graphs and reruns regrowth. Check boxes and month lists are not spin boxes, so they are read
  // on every call.
  TPlantRecords p = RecordsOf(*FPlant);
  const auto& fields = PlantFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TPlantField& f = fields[i];
    void* at = f.At(p);
    if (auto* box = qobject_cast<QAbstractSpinBox*>(FControls[i]); box != nullptr && box->text() == FShown[i]) continue;
    switch (f.Type) {
      case TFieldType::Float:
        TranFloat(*static_cast<Single*>(at), static_cast<TSSpinEdit*>(FControls[i]), false, f.Factor);
        break;
      case TFieldType::Whole:
        TranInt(*static_cast<Integer*>(at), static_cast<TISpinEdit*>(FControls[i]), false, f.Factor);
        break;
      case TFieldType::Check:
        TranChecked(*static_cast<bool*>(at), static_cast<QCheckBox*>(FControls[i]), false);
        break;
      case TFieldType::Month:
        TranMonth(*static_cast<Integer*>(at), static_cast<QComboBox*>(FControls[i]), false);
        break;
    }
  }
  SetRecords(*FPlant, p);
  DrawGraphs();
  if (FRegrowth != nullptr) FRegrowth->Run(*FPlant);
}

// Gives one row per field, captioned "Page: Caption". Floats are scaled by Factor and given two
// decimals: for example, 0.125 with factor 100 prints " 12.50" and is trimmed to "12.50". Whole
// and month values show the stored integer, and checks show Yes or No.
std::vector<TCompareRow> TFrmPlant::CompareRows() {
  TPlantRecords p = RecordsOf(*FPlant);
  std::vector<TCompareRow> rows;
  for (const TPlantField& f : PlantFields()) {
    const void* at = f.At(p);
    QString value;
    switch (f.Type) {
      case TFieldType::Float:
        value = QString::asprintf("%6.2f", *static_cast<const Single*>(at) * f.Factor);
        break;
      case TFieldType::Whole:
      case TFieldType::Month:
        value = QString::number(*static_cast<const Integer*>(at));
        break;
      case TFieldType::Check:
        value = *static_cast<const bool*>(at) ? "Yes" : "No";
        break;
    }
    rows.push_back({QString::fromUtf8(f.Page) + ": " + CaptionOf(f), value.trimmed()});
  }
  return rows;
}

// The list comes from a plant built as set 0 of this kind, skipping Names()[0]. List row r is
// therefore set r + 1, as LoadSystemSet expects.
QStringList TFrmPlant::SystemSetNames() const {
  const TKWPlant names(0, FKindOfPlant);
  QStringList list;
  for (std::size_t i = 1; i < names.Names().size(); ++i) list << Q(names.Names()[i]);
  return list;
}

// entry is the list row; adding 1 maps it back to the set number, so row 0 loads set 1.
void TFrmPlant::LoadSystemSet(int entry) { FPlant = std::make_unique<TKWPlant>(entry + 1, FKindOfPlant); }

bool TFrmPlant::LoadUserSet(const std::string& file, TFileProps& props) {
  // The file is read into a copy of the current plant, which replaces FPlant only when
  // LoadPlantFile succeeds; a failed load leaves the editor's plant as it was.
  auto read = std::make_unique<TKWPlant>(*FPlant);
  if (!LoadPlantFile(file, kwPlantElement, props, *read)) return false;
  FPlant = std::move(read);
  return true;
}

bool TFrmPlant::ReadUserSet(const std::string& file, std::string& name, TFileProps& props) {
  // Reads only to learn the set's name, into a scratch plant built as set 0, leaving FPlant
  // untouched. Names().at(0) throws std::out_of_range if the list is empty.
  TKWPlant scratch(0, FKindOfPlant);
  if (!LoadPlantFile(file, kwPlantElement, props, scratch)) return false;
  name = scratch.Names().at(0);
  return true;
}

std::string TFrmPlant::SaveSet(const std::string& name, const TFileProps& props) {
  return SaveSetToLibrary(Options(), *FPlant, name, props);
}

std::string TFrmPlant::ImportSet(const std::string& file, const TAskImportName& askName, bool* cancelled) {
  // The import fills a copy. Only an import that gives no error, is not cancelled and is of this
  // editor's kind replaces the plant.
  TKWPlant read(*FPlant);
  std::string error = ImportSetFile(Options(), file, read, askName, cancelled);
  // A set of the other kind (a crop file among pastures) is filed under its own kind; the editor
  // stays with its own kind and list.
  const bool otherKind = read.PlantKind() != FKindOfPlant;
  // The options' kind and user file names are reset to this editor's kind, whatever the import set
  // them to, so the library lists stay those of this editor.
  Options().SetPlantKind(FKindOfPlant);
  Options().SetUserPlantFileNames();
  if (error.empty() && !(cancelled != nullptr && *cancelled) && !otherKind) *FPlant = read;
  return error;
}

std::string TFrmPlant::ComponentName() const {
  // PlantType indexes Names(). A negative type is raised to 0, and an index past the list falls
  // back to the first name; for example, type 5 with three names gives Names()[0].
  const auto t = static_cast<std::size_t>(std::max<Integer>(0, FPlant->PlantType()));
  return t < FPlant->Names().size() ? FPlant->Names()[t] : FPlant->Names().at(0);
}

}  // namespace verda::ui
