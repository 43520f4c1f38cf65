// The animal editor's pages: the tree of thirteen pages, each page's parameter controls from the
// parameter table, the values shown but not edited, the illustrations' settings and the places
// where the illustrations' graphs go.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include "ui/editors/FrmAnimal.h"
#include "ui/editors/animal/GrowthGraphs.h"
#include "ui/widgets/GraphWidget.h"
#include "ui/editors/animal/IntakeGraphs.h"
#include "ui/editors/animal/LactationGraphs.h"
#include "ui/editors/animal/TrampleGraph.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui {

namespace {

// The introduction shown on page 1 in place of parameter controls.
constexpr const char* Page1Texts[] = {
    "• Animal parameter sets can be defined for different animal characteristics.",
    "• When the parameter sets are saved they are available each time you run the program.",
    ("• You can also import and export parameter sets to file which allows you to share them  with other model "
     "users."),
    "• System defaults cannot be deleted or overwritten.  Any changes are saved as a new parameter set."};

// The accessible name replaces line breaks with spaces, so a screen reader gets one sentence.
QLabel* Wrapped(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setWordWrap(true);
  l->setAccessibleName(QString(text).replace('\n', ' '));
  return l;
}

// A shown value: a caption and its number beside it in a grid.
QLabel* ShownValue(QGridLayout* grid, const QString& caption, QWidget* parent) {
  // The caption and its value go into the grid's next row, and the value label takes the caption
  // as its accessible name.
  const int row = grid->rowCount();
  grid->addWidget(Wrapped(caption, parent), row, 0);
  auto* value = new QLabel(parent);
  value->setAccessibleName(caption);
  grid->addWidget(value, row, 1);
  return value;
}

template <class Box>
Box* Named(Box* b, const QString& caption, const char* name) {
  b->setAccessibleName(caption);
  b->setObjectName(name);
  return b;
}

}  // namespace

void TFrmAnimal::BuildPages() {
  const auto& fields = AnimalFields();
  // The three vectors are sized before any page is built, since BuildPage writes into them by
  // field index and a field is found by the same index in all three.
  FControls.assign(fields.size(), nullptr);
  FCaptions.assign(fields.size(), nullptr);
  FShown.assign(fields.size(), QString());
  const auto& captions = AnimalPageCaptions();
  // Page numbers 1 .. 12 in the tree; the comparison (13) is added with the window's shared pages.
  std::vector<QTreeWidgetItem*> items(13, nullptr);
  // Indexed by page, 0 meaning top level: page 3 sits under 2, pages 5 and 6 under 4, and page 9
  // under 8. Each parent has a smaller number, so its item exists before its children are added.
  const int parentOf[13] = {0, 0, 0, 2, 0, 4, 4, 0, 0, 8, 0, 0, 0};
  for (int page = 1; page <= 12; ++page) {
    QWidget* body = BuildPage(page);
    auto* scroll = new QScrollArea;
    scroll->setWidget(body);
    scroll->setWidgetResizable(true);
    const int parent = parentOf[page];
    items[static_cast<std::size_t>(page)] =
        AddPage(QString::fromUtf8(captions[static_cast<std::size_t>(page - 1)]), scroll,
                parent != 0 ? items[static_cast<std::size_t>(parent)] : nullptr);
  }
  // PlaceIllustrations fills the graph areas that BuildPage records in FAreas, so it must follow
  // all pages.
  PlaceIllustrations();
}

QWidget* TFrmAnimal::BuildPage(int page) {
  auto* body = new QWidget;
  auto* outer = new QHBoxLayout(body);
  // A page with a graph beside its controls keeps its controls column between 380 and 420 wide;
  // other pages, and page 8 with its graph below, take at least 470.
  const bool illustrated = page == 2 || page == 4 || page == 6 || page == 7 || page == 8 || page == 10;
  // The lactation year is wide: its page holds the controls in two columns above it.
  const bool below = page == 8;
  auto* left = new QWidget(body);
  left->setMinimumWidth(illustrated && !below ? 380 : 470);
  if (illustrated && !below) left->setMaximumWidth(420);
  auto* column = new QVBoxLayout(left);
  column->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(left, 0);
  column->addWidget(NewPageHeading(QString::fromUtf8(AnimalPageCaptions()[static_cast<std::size_t>(page - 1)]), body));
  if (page == 1) {
    for (const char* text : Page1Texts) column->addWidget(Wrapped(QString::fromUtf8(text), body));
    column->addStretch();
    return body;
  }

  // The parameter controls of the page; page 4 in two groups, by the response each shapes.
  QGridLayout* grid = nullptr;
  QGroupBox* group = nullptr;
  TIllustrationKind groupOf = TIllustrationKind::None;
  int placed = 0;  // controls on the page so far
  const auto& fields = AnimalFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TAnimalField& f = fields[i];
    if (f.Page != page) continue;
    // The first field of a page starts a grid; on page 4 a new group box starts whenever
    // consecutive fields differ in Redraws, captioned for pasture when that kind is Pasture and
    // for digestibility otherwise.
    if (grid == nullptr || (page == 4 && f.Redraws != groupOf)) {
      groupOf = f.Redraws;
      QWidget* holder = body;
      if (page == 4) {
        group = new QGroupBox(groupOf == TIllustrationKind::Pasture ? "Intake in response to available pasture"
                                                                      : "Intake in response to digestibility",
                              body);
        holder = group;
        column->addWidget(group);
      }
      // On page 4 the grid becomes the group box's layout; elsewhere it is created without a
      // parent and added to the column.
      grid = new QGridLayout(holder == body ? nullptr : holder);
      if (holder == body) column->addLayout(grid);
      grid->setColumnStretch(0, 1);
    }
    QWidget* holder = group != nullptr && page == 4 ? static_cast<QWidget*>(group) : body;
    const QString caption = QString::fromUtf8(f.Caption);
    QAbstractSpinBox* control = nullptr;
    // Float fields get a TSSpinEdit with its increment; Whole and WholeOfSingle fields get a
    // TISpinEdit, with no increment set.
    if (f.Type == TAnimalFieldType::Float) {
      auto* e = new TSSpinEdit(holder);
      e->SetMinValue(static_cast<Single>(f.Min));
      e->SetMaxValue(static_cast<Single>(f.Max));
      e->SetIncrement(static_cast<Single>(f.Increment));
      control = e;
    } else {
      auto* e = new TISpinEdit(holder);
      e->SetMinValue(static_cast<Integer>(f.Min));
      e->SetMaxValue(static_cast<Integer>(f.Max));
      control = e;
    }
    Named(control, QString(caption).replace('\n', ' '), f.Name);
    control->setMinimumWidth(90);
    control->setMaximumWidth(130);
    // Only fields that redraw or mark the set changed are connected; leaving the control and both
    // arrow clicks call FieldEdited with the field's index captured by value.
    if (f.Redraws != TIllustrationKind::None || f.MarksChanged) {
      auto* spin = static_cast<TSpinEditBase*>(control);
      connect(spin, &TSpinEditBase::OnExit, this, [this, i] { FieldEdited(i); });
      connect(spin, &TSpinEditBase::OnUpClick, this, [this, i] { FieldEdited(i); });
      connect(spin, &TSpinEditBase::OnDownClick, this, [this, i] { FieldEdited(i); });
    }
    auto* label = Wrapped(caption, holder);
    label->setBuddy(control);
    int row = grid->rowCount(), col = 0;
    // Page 8 places controls two to a row: the sixth control (placed = 5) goes to row 2, its label
    // in column 2 and the control in column 3.
    if (below) {
      row = placed / 2;
      col = (placed % 2) * 2;
      grid->setColumnStretch(2, 1);
      grid->setColumnMinimumWidth(1, 110);
    }
    grid->addWidget(label, row, col);
    grid->addWidget(control, row, col + 1);
    FControls[i] = control;
    FCaptions[i] = label;
    ++placed;
  }

  if (page == 4) {
    auto* shown = new QGridLayout;
    column->addLayout(shown);
    // ShowDerivedValues later writes the reference pasture weight into this label.
    Lbl_RefPasture = Wrapped("Reference pasture d.wt. =", body);
    shown->addWidget(Lbl_RefPasture, 0, 0);
  }
  if (page == 9) {
    auto* shown = new QGridLayout;
    column->addLayout(shown);
    shown->setColumnStretch(0, 1);
    Lbl_E_milk_L = ShownValue(shown, "Milk net energy content, MJ / L", body);
    Lbl_E_milk_solids = ShownValue(shown, "Milk net energy content, MJ / (kg solids)", body);
    Lbl_fMilkSolids = ShownValue(shown, "Milk solids, kg / L", body);
  }
  if (page == 11) {
    auto* box = new QGroupBox("Composition, %", body);
    auto* shown = new QGridLayout(box);
    shown->setColumnStretch(0, 1);
    // Fixed composition figures, not read from the animal: 53.0 shows as "53.0".
    ShownValue(shown, "Protein carbon", box)->setText(QString::asprintf("%4.1f", 53.0));
    ShownValue(shown, "Protein nitrogen", box)->setText(QString::asprintf("%4.1f", 16.0));
    ShownValue(shown, "Fat carbon", box)->setText(QString::asprintf("%4.1f", 76.0));
    column->addWidget(box);
  }
  // On page 8 the graph area goes under the controls in the same column with stretch 1, and the
  // trailing stretch is skipped.
  if (below) {
    auto* area = new QVBoxLayout;
    column->addLayout(area, 1);
    FAreas[static_cast<std::size_t>(page)] = area;
    return body;
  }
  column->addStretch();

  // A graph page puts its area beside the controls; other pages end with a stretch that keeps the
  // controls at the left.
  if (illustrated) {
    auto* area = new QVBoxLayout;
    outer->addLayout(area, 1);
    FAreas[static_cast<std::size_t>(page)] = area;
  } else {
    outer->addStretch(1);
  }
  return body;
}

// The illustrations in their places, each drawing from the working animal when its own settings
// change; the foetus graph of the lactation year goes on the pregnancy page.
void TFrmAnimal::PlaceIllustrations() {
  const TVDGraphOptions* graphs = &Options();
  FGrowth = new TGrowthGraphs(graphs);
  FIntake = new TIntakeGraphs(graphs);
  FAge = new TIntakeAgeGraph(graphs);
  FLact = new TLactationGraphs(graphs);
  FTrample = new TTrampleGraph(graphs);
  // FIntake is registered under Digestibility only, so a redraw from its own settings signals that
  // kind.
  const std::pair<TAnimalIllustration*, TIllustrationKind> sources[] = {
      {FGrowth, TIllustrationKind::Growth},       {FIntake, TIllustrationKind::Digestibility},
      {FAge, TIllustrationKind::Age},             {FLact, TIllustrationKind::Lactation},
      {FTrample, TIllustrationKind::Trampling}};
  for (const auto& source : sources) {
    const TIllustrationKind kind = source.second;
    // The lambda captures this; the destructor replaces every source with an empty one before the
    // window goes.
    source.first->SetAnimalSource([this, kind]() -> const TKWanimal& { return AnimalFor(kind); });
  }
  // These indices must match the illustrated pages set in BuildPage, or FAreas holds a null there;
  // the lactation graphs' foetus graph goes on page 7, apart from the rest on page 8.
  FAreas[2]->addWidget(FGrowth);
  FAreas[4]->addWidget(FIntake);
  FAreas[6]->addWidget(FAge);
  FAreas[7]->addWidget(FLact->Gr_W_foetus());
  FAreas[8]->addWidget(FLact);
  FAreas[10]->addWidget(FTrample);
  // The controls keep the names of the fields and settings they hold.
  const std::pair<QWidget*, const char*> names[] = {
      {FGrowth->SSE_MEintakeFrac_Growth, "SSE_MEintakeFrac_Growth"},
      {FGrowth->ISE_dy_mx, "ISE_dy_mx"},
      {FGrowth->RB_GrTime, "RB_GrTime"},
      {FGrowth->RB_GrWeight, "RB_GrWeight"},
      {FGrowth->ChB_Mature, "ChB_Mature"},
      {FGrowth->ChB_ExcessFat, "ChB_ExcessFat"},
      {FLact->ISE_Lact_Frg_fP, "ISE_Lact_Frg_fP"},
      {FLact->ISE_Lact_Frg_fF, "ISE_Lact_Frg_fF"},
      {FLact->ISE_Lact_Frg_digF, "ISE_Lact_Frg_digF"},
      {FLact->RB_PregLact_Wt, "RB_PregLact_Wt"},
      {FLact->RB_PregLact_ME, "RB_PregLact_ME"},
      {FLact->RB_PregLact_Ilact, "RB_PregLact_Ilact"},
      {FLact->RB_PregLact_FCE, "RB_PregLact_FCE"},
      {FLact->ChB_MilkSum, "ChB_MilkSum"},
      {FGrowth->Lbl_10months, "Lbl_10months"},
      {FGrowth->Lbl_16months, "Lbl_16months"}};
  // The controls inside the illustrations get these object names, so findChild can find them as it
  // finds the parameter controls.
  for (auto [w, name] : names) w->setObjectName(name);
  // The weights at 10 and 16 months, for developers, below the page tree.
  AddToSidePanel(FGrowth->Lbl_10months);
  AddToSidePanel(FGrowth->Lbl_16months);
  FGrowth->ShowMonthLabels(Options().kw());
}

}  // namespace verda::ui
