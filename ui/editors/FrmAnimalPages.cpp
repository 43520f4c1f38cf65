// The animal editor's pages: the tree of thirteen pages, each page's parameter controls from the
// parameter table, the values shown but not edited, the illustrations' settings and the places
// where the illustrations' graphs go.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include "ui/editors/FrmAnimal.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui {

namespace {

constexpr const char* Page1Texts[] = {
    "• Animal parameter sets can be defined for different animal characteristics.",
    "• When the parameter sets are saved they are available each time you run the program.",
    "• You can also import and export parameter sets to file which allows you to share them  with other model "
    "users.",
    "• System defaults cannot be deleted or overwritten.  Any changes are saved as a new parameter set."};

QLabel* Wrapped(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setWordWrap(true);
  l->setAccessibleName(QString(text).replace('\n', ' '));
  return l;
}

QLabel* Heading(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  QFont bold = l->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  l->setFont(bold);
  l->setAccessibleName(text);
  return l;
}

// A shown value: a caption and its number beside it in a grid.
QLabel* ShownValue(QGridLayout* grid, const QString& caption, QWidget* parent) {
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
  FControls.assign(fields.size(), nullptr);
  FCaptions.assign(fields.size(), nullptr);
  FShown.assign(fields.size(), QString());
  const auto& captions = AnimalPageCaptions();
  // Page numbers 1 .. 12 in the tree; the comparison (13) is added with the window's shared pages.
  std::vector<QTreeWidgetItem*> items(13, nullptr);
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
  Lbl_10months = new QLabel(this);
  Lbl_10months->setAccessibleName("10 months");
  Lbl_16months = new QLabel(this);
  Lbl_16months->setAccessibleName("16 months");
  AddToSidePanel(Lbl_10months);
  AddToSidePanel(Lbl_16months);
  Lbl_10months->setVisible(Options().kw());
  Lbl_16months->setVisible(Options().kw());
}

QWidget* TFrmAnimal::BuildPage(int page) {
  auto* body = new QWidget;
  auto* outer = new QHBoxLayout(body);
  auto* left = new QWidget(body);
  left->setMinimumWidth(470);
  auto* column = new QVBoxLayout(left);
  column->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(left, 0);
  column->addWidget(Heading(QString::fromUtf8(AnimalPageCaptions()[static_cast<std::size_t>(page - 1)]), body));
  if (page == 1) {
    for (const char* text : Page1Texts) column->addWidget(Wrapped(QString::fromUtf8(text), body));
    column->addStretch();
    return body;
  }

  // The parameter controls of the page; page 4 in two groups, by the response each shapes.
  QGridLayout* grid = nullptr;
  QGroupBox* group = nullptr;
  TAnimalIllustration groupOf = TAnimalIllustration::None;
  const auto& fields = AnimalFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TAnimalField& f = fields[i];
    if (f.Page != page) continue;
    if (grid == nullptr || (page == 4 && f.Redraws != groupOf)) {
      groupOf = f.Redraws;
      QWidget* holder = body;
      if (page == 4) {
        group = new QGroupBox(groupOf == TAnimalIllustration::Pasture ? "Intake in response to available pasture"
                                                                      : "Intake in response to digestibility",
                              body);
        holder = group;
        column->addWidget(group);
      }
      grid = new QGridLayout(holder == body ? nullptr : holder);
      if (holder == body) column->addLayout(grid);
      grid->setColumnStretch(0, 1);
    }
    QWidget* holder = group != nullptr && page == 4 ? static_cast<QWidget*>(group) : body;
    const QString caption = QString::fromUtf8(f.Caption);
    QAbstractSpinBox* control = nullptr;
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
    if (f.Redraws != TAnimalIllustration::None || f.MarksChanged) {
      auto* spin = static_cast<TSpinEditBase*>(control);
      connect(spin, &TSpinEditBase::OnExit, this, [this, i] { FieldEdited(i); });
      connect(spin, &TSpinEditBase::OnUpClick, this, [this, i] { FieldEdited(i); });
      connect(spin, &TSpinEditBase::OnDownClick, this, [this, i] { FieldEdited(i); });
    }
    auto* label = Wrapped(caption, holder);
    label->setBuddy(control);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
    FControls[i] = control;
    FCaptions[i] = label;
  }

  if (page == 2) AddGrowthSettings(column);
  if (page == 4) {
    auto* shown = new QGridLayout;
    column->addLayout(shown);
    Lbl_RefPasture = Wrapped("Reference pasture d.wt. =", body);
    Lbl_MatureIntake = Wrapped("Mature intake:", body);
    shown->addWidget(Lbl_RefPasture, 0, 0);
    shown->addWidget(Lbl_MatureIntake, 1, 0);
  }
  if (page == 8) AddLactationSettings(column);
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
    ShownValue(shown, "Protein carbon", box)->setText(QString::asprintf("%4.1f", 53.0));
    ShownValue(shown, "Protein nitrogen", box)->setText(QString::asprintf("%4.1f", 16.0));
    ShownValue(shown, "Fat carbon", box)->setText(QString::asprintf("%4.1f", 76.0));
    column->addWidget(box);
  }
  column->addStretch();

  if (page == 2 || page == 4 || page == 6 || page == 7 || page == 8 || page == 10) {
    auto* area = new QVBoxLayout;
    outer->addLayout(area, 1);
    FAreas[static_cast<std::size_t>(page)] = area;
  } else {
    outer->addStretch(1);
  }
  return body;
}

void TFrmAnimal::AddGrowthSettings(QVBoxLayout* column) {
  QWidget* body = column->parentWidget();
  auto* box = new QGroupBox("Growth illustration", body);
  auto* grid = new QGridLayout(box);
  grid->setColumnStretch(0, 1);
  SSE_MEintakeFrac_Growth = Named(new TSSpinEdit(box), "Intake scale factor, %", "SSE_MEintakeFrac_Growth");
  SSE_MEintakeFrac_Growth->SetMinValue(0);
  SSE_MEintakeFrac_Growth->SetMaxValue(100);
  SSE_MEintakeFrac_Growth->SetIncrement(1);
  SSE_MEintakeFrac_Growth->SetValue(100);
  ISE_dy_mx = Named(new TISpinEdit(box), "Total number of days", "ISE_dy_mx");
  ISE_dy_mx->SetMinValue(0);
  ISE_dy_mx->SetMaxValue(0);
  grid->addWidget(Wrapped("Intake scale factor, %", box), 0, 0);
  grid->addWidget(SSE_MEintakeFrac_Growth, 0, 1);
  grid->addWidget(Wrapped("Total number of days", box), 1, 0);
  grid->addWidget(ISE_dy_mx, 1, 1);
  grid->addWidget(new QLabel("Graphs:", box), 2, 0);
  RB_GrTime = Named(new QRadioButton("Time", box), "Time", "RB_GrTime");
  RB_GrWeight = Named(new QRadioButton("Weight", box), "Weight", "RB_GrWeight");
  RB_GrTime->setChecked(true);
  auto* views = new QButtonGroup(box);
  views->addButton(RB_GrTime);
  views->addButton(RB_GrWeight);
  grid->addWidget(RB_GrTime, 3, 0);
  grid->addWidget(RB_GrWeight, 4, 0);
  ChB_Mature = Named(new QCheckBox("Mature", box), "Mature", "ChB_Mature");
  ChB_ExcessFat = Named(new QCheckBox("Excess fat growth", box), "Excess fat growth", "ChB_ExcessFat");
  grid->addWidget(ChB_Mature, 5, 0);
  grid->addWidget(ChB_ExcessFat, 6, 0);
  column->addWidget(box);

  const auto growth = [this] { RedrawIllustration(TAnimalIllustration::Growth); };
  for (TSpinEditBase* e : {static_cast<TSpinEditBase*>(SSE_MEintakeFrac_Growth), static_cast<TSpinEditBase*>(ISE_dy_mx)}) {
    connect(e, &TSpinEditBase::OnExit, this, growth);
    connect(e, &TSpinEditBase::OnUpClick, this, growth);
    connect(e, &TSpinEditBase::OnDownClick, this, growth);
  }
  connect(RB_GrTime, &QRadioButton::clicked, this, growth);
  connect(RB_GrWeight, &QRadioButton::clicked, this, growth);
  connect(ChB_Mature, &QCheckBox::clicked, this, [this, growth] {
    ChB_ExcessFat->setEnabled(!ChB_Mature->isChecked());
    if (!Filling()) FromControls();
    ResetGrowthDays();
    growth();
  });
  connect(ChB_ExcessFat, &QCheckBox::clicked, this, [this, growth] {
    SSE_MEintakeFrac_Growth->SetValue(100);
    growth();
  });
}

void TFrmAnimal::AddLactationSettings(QVBoxLayout* column) {
  QWidget* body = column->parentWidget();
  auto* box = new QGroupBox("Ad lib forge composition", body);
  auto* grid = new QGridLayout(box);
  grid->setColumnStretch(0, 1);
  ISE_Lact_Frg_fP = Named(new TISpinEdit(box), "Protein, %", "ISE_Lact_Frg_fP");
  ISE_Lact_Frg_fP->SetMinValue(10);
  ISE_Lact_Frg_fP->SetMaxValue(30);
  ISE_Lact_Frg_fF = Named(new TISpinEdit(box), "NDF, %", "ISE_Lact_Frg_fF");
  ISE_Lact_Frg_fF->SetMinValue(10);
  ISE_Lact_Frg_fF->SetMaxValue(70);
  ISE_Lact_Frg_digF = Named(new TISpinEdit(box), "NDF digestibility, %", "ISE_Lact_Frg_digF");
  ISE_Lact_Frg_digF->SetMinValue(0);
  ISE_Lact_Frg_digF->SetMaxValue(0);
  int row = 0;
  for (auto [caption, e] : {std::pair{"Protein, %", ISE_Lact_Frg_fP}, std::pair{"NDF, %", ISE_Lact_Frg_fF},
                            std::pair{"NDF digestibility, %", ISE_Lact_Frg_digF}}) {
    grid->addWidget(Wrapped(caption, box), row, 0);
    grid->addWidget(e, row++, 1);
  }
  grid->addWidget(Wrapped("Total digestibility, %", box), row, 0);
  Lbl_TotalDig = new QLabel(box);
  Lbl_TotalDig->setAccessibleName("Total digestibility, %");
  grid->addWidget(Lbl_TotalDig, row, 1);
  column->addWidget(box);

  auto* viewBox = new QGroupBox("Graph", body);
  auto* views = new QVBoxLayout(viewBox);
  RB_PregLact_Wt = Named(new QRadioButton("Weight", viewBox), "Weight", "RB_PregLact_Wt");
  RB_PregLact_ME = Named(new QRadioButton("Energy", viewBox), "Energy", "RB_PregLact_ME");
  RB_PregLact_Ilact = Named(new QRadioButton("Intake", viewBox), "Intake", "RB_PregLact_Ilact");
  RB_PregLact_FCE = Named(new QRadioButton("FCE", viewBox), "FCE", "RB_PregLact_FCE");
  RB_PregLact_Wt->setChecked(true);
  ChB_MilkSum = Named(new QCheckBox("Show cumulative milk", viewBox), "Show cumulative milk", "ChB_MilkSum");
  const auto lactation = [this] { RedrawIllustration(TAnimalIllustration::Lactation); };
  for (QRadioButton* rb : {RB_PregLact_Wt, RB_PregLact_ME, RB_PregLact_Ilact, RB_PregLact_FCE}) {
    views->addWidget(rb);
    connect(rb, &QRadioButton::clicked, this, lactation);
  }
  views->addWidget(ChB_MilkSum);
  connect(ChB_MilkSum, &QCheckBox::clicked, this, lactation);
  column->addWidget(viewBox);
  // The forage is the illustration's, not the set's: its edits redraw without marking the set changed.
  for (TISpinEdit* e : {ISE_Lact_Frg_fP, ISE_Lact_Frg_fF, ISE_Lact_Frg_digF}) {
    connect(e, &TSpinEditBase::OnExit, this, lactation);
    connect(e, &TSpinEditBase::OnUpClick, this, lactation);
    connect(e, &TSpinEditBase::OnDownClick, this, lactation);
  }
}

}  // namespace verda::ui
