/*
 * Edits the stock numbers of the farm's current animal category (FCat, 1 to 3), one page per stock
 * option in a stacked widget chosen by radio buttons. At construction each option's page is built
 * while FBuilding names it, so the Add* helpers put every control and its transfer callback into
 * that option's TBoundControls. ToControls and Fill push the model into all five pages.
 * FromControls reads back only the shown option's page, because pages share records. UserChange
 * writes back, then refills every page so that controls sharing a field agree.
 */
#include "ui/pages/management/StockNumbersPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/pages/PageParts.h"
#include "ui/pages/management/PanelWiring.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {

namespace {

// Five options, matching the radio button ids, the OptionNames entries, the stacked page indexes
// and the builder table in the constructor.
constexpr int OptionCount = 5;
// Dairy herds 1 to 12, one grid row each on the dairy page.
constexpr int DairyHerds = 12;
// System numbers shown as rows on the weaners page.
constexpr Integer WeanerSystems[] = {2, 3, 4};
// Dam system numbers shown as rows on the dams page; BuildDairy edits the same DamParams records
// for these numbers.
constexpr Integer DamSystems[] = {5, 7, 9, 11};
// Captions of the five implement boxes on the replacement page, for systems ReplacementDams to
// ReplacementDams + 4 in order.
const char* const YoungCaptions[] = {"Breeding dams", "Young 0-1 years", "Young 1-2 years", "Young 2-3 years",
                                     "Young 3-4 years"};

// Stock option captions by category (sheep, cattle, dairy); empty: not offered.
const char* const OptionCaptions[3][OptionCount] = {
    {"Mature wethers", "Weaners", "Ewes with lambs", "", "Replacement"},
    {"Mature steers", "Weaners", "Cows with calves", "", "Replacement"},
    {"", "", "", "Dairy herds", ""},
};
// Names of the options a category does not offer (their buttons are hidden).
const char* const OptionNames[OptionCount] = {"Mature stock", "Weaners", "Dams with young", "Dairy herds",
                                              "Replacement"};

// Makes per-row captions unique, e.g. Id("Implement", 3) gives "Implement - ID 3".
QString Id(const QString& caption, Integer n) { return QString("%1 - ID %2").arg(caption).arg(n); }

// Row 0 of the grid holds the column titles, so data rows start at 1; empty titles leave the ID
// and implement columns unlabelled.
QGridLayout* Heading(QWidget* page, const QStringList& columns) {
  auto* g = new QGridLayout(page);
  for (int c = 0; c < columns.size(); ++c) {
    auto* l = new QLabel(columns[c]);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
    g->addWidget(l, 0, c);
  }
  return g;
}

// Stretches the row below the last data row and the column after the last one, keeping the grid
// packed into the top-left corner.
void Finish(QGridLayout* g, int rows, int columns) {
  g->setRowStretch(rows + 1, 1);
  g->setColumnStretch(columns, 1);
}

}  // namespace

TStockNumbersPanel::TStockNumbersPanel(QWidget* parent) : TManagementPanel(parent) {
  auto* v = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* options = new QGroupBox("Stock option");
  auto* ov = new QVBoxLayout(options);
  // Button ids are the option numbers 0 to 4, so checkedId() gives the stock option and the page
  // index directly.
  RB_ManOption_stock = new QButtonGroup(this);
  for (int o = 0; o < OptionCount; ++o) {
    auto* b = Named(new QRadioButton(OptionNames[o]), OptionNames[o]);
    b->setObjectName(QString("RB_ManOption_stock_%1").arg(o));
    RB_ManOption_stock->addButton(b, o);
    ov->addWidget(b);
  }
  top->addWidget(options);
  auto* general = new QGroupBox("All systems");
  auto* gv = new QVBoxLayout(general);
  ChB_IncludeAnimalGrowth = Named(new QCheckBox("Include animal growth"), "Include animal growth");
  ChB_AllowMultWeanerPerYr =
      Named(new QCheckBox("Allow multiple stock imports per year"), "Allow multiple stock imports per year");
  gv->addWidget(ChB_IncludeAnimalGrowth);
  gv->addWidget(ChB_AllowMultWeanerPerYr);
  // Fixed note only; neither check box is enabled or disabled from the grazing settings.
  gv->addWidget(new QLabel("Animal growth applies in single paddock grazing\nonly under set stocking without destocking."));
  gv->addStretch();
  top->addWidget(general);
  top->addStretch();
  v->addLayout(top);

  FOptionPages = new QStackedWidget;
  // The order of this table must match OptionNames, since the page added for FBuilding = o is
  // shown when button o is checked.
  QWidget* (TStockNumbersPanel::*builders[OptionCount])() = {&TStockNumbersPanel::BuildMature, &TStockNumbersPanel::BuildWeaners,
                                                             &TStockNumbersPanel::BuildDams, &TStockNumbersPanel::BuildDairy,
                                                             &TStockNumbersPanel::BuildReplacement};
  // Reserving all five elements means the later emplace_back calls never reallocate the vector.
  FBound.reserve(OptionCount);
  // FBuilding is the loop variable so that every Add* call made by a builder lands in
  // FBound[FBuilding]; the helpers are only meant to be called from the builders inside this loop.
  for (FBuilding = 0; FBuilding < OptionCount; ++FBuilding) {
    // Each page's set is created before its builder runs; edits heard by its controls call
    // UserChange.
    FBound.emplace_back(this, [this] { UserChange(); });
    FOptionPages->addWidget((this->*builders[FBuilding])());
  }
  v->addWidget(FOptionPages, 1);

  // The page is switched before the write-back, so the page shown is the one for the newly chosen
  // option.
  OnEdited(RB_ManOption_stock, this, [this] {
    ShowOption();
    UserChange();
  });
  OnEdited(ChB_IncludeAnimalGrowth, this, [this] { UserChange(); });
  OnEdited(ChB_AllowMultWeanerPerYr, this, [this] { UserChange(); });
}

void TStockNumbersPanel::AddInt(QGridLayout* g, int row, int col, const QString& caption, Integer min, Integer max,
                                std::function<Integer&()> field) {
  // The field getter runs at each transfer rather than now. The lambdas built on the pages read
  // FCat at that moment, so they follow a change of category.
  TISpinEdit* e = FBound[static_cast<std::size_t>(FBuilding)].Int(caption, min, max, std::move(field));
  e->setMinimumWidth(60);
  g->addWidget(e, row, col);
}

void TStockNumbersPanel::AddSingle(QGridLayout* g, int row, int col, const QString& caption, Single min, Single max,
                                   Single inc, std::function<Single&()> field, double f) {
  // f scales the stored value for display, e.g. KidFemaleFrac 0.5 with f = 100 shows 50.
  TSSpinEdit* e = FBound[static_cast<std::size_t>(FBuilding)].Float(caption, min, max, inc, f, std::move(field));
  e->setMinimumWidth(70);
  g->addWidget(e, row, col);
}

void TStockNumbersPanel::AddMonth(QGridLayout* g, int row, int col, const QString& caption,
                                  std::function<Integer&()> field) {
  g->addWidget(FBound[static_cast<std::size_t>(FBuilding)].Month(caption, std::move(field)), row, col);
}

void TStockNumbersPanel::AddRemoveOption(QGridLayout* g, int row, int col, const QString& caption,
                                         std::function<Integer&()> field) {
  // A three-entry choice, listed in this order, for how the young or stock are removed.
  g->addWidget(FBound[static_cast<std::size_t>(FBuilding)].Choice(caption, {"Date", "Months", "Weeks"}, std::move(field)),
               row, col);
}

void TStockNumbersPanel::AddImplement(QGridLayout* g, int row, int col, const QString& caption, Integer n) {
  TBoundControls& bound = FBound[static_cast<std::size_t>(FBuilding)];
  // Heard makes the box's edits call UserChange. The transfer callback added next goes through the
  // FSim accessor rather than a field reference.
  auto* b = bound.Heard(Named(new QCheckBox(caption), caption));
  g->addWidget(b, row, col);
  bound.Add([this, b, n](bool to) {
    // to is true when moving model to control and false when moving control to model.
    if (to) b->setChecked(FSim->ImplementAnimalSysNo(FCat, n));
    else FSim->SetImplementAnimalSysNo(FCat, n, b->isChecked());
  });
}

void TStockNumbersPanel::AddHeads(QGridLayout* g, int row, int col, const QString& caption, Integer n) {
  TBoundControls& bound = FBound[static_cast<std::size_t>(FBuilding)];
  // Head counts range from 0 to 100000.
  TISpinEdit* e = bound.Heard(NewISE(caption, 0, 100000));
  g->addWidget(e, row, col);
  bound.Add([this, e, n](bool to) {
    // The current count is read in both directions, so TranInt has a value to fill before it is
    // written back with the setter.
    Integer heads = FSim->NoAnimals_init(FCat, n);
    TranInt(heads, e, to);
    if (!to) FSim->SetNoAnimals_init(FCat, n, heads);
  });
}

// The mature option has a single system, ID 1, with only a head count.
QWidget* TStockNumbersPanel::BuildMature() {
  auto* page = new QWidget;
  auto* g = Heading(page, {"", "Number of animals, head"});
  g->addWidget(new QLabel("ID 1"), 1, 0);
  AddHeads(g, 1, 1, "Number of animals", 1);
  Finish(g, 1, 2);
  return page;
}

QWidget* TStockNumbersPanel::BuildWeaners() {
  auto* page = new QWidget;
  auto* g = Heading(page, {"", "", "Number, head", "Bought at, kg", "Sold above, kg", "Bought on day", "month",
                           "Sold on day", "month", "Sold by", "After months", "After weeks"});
  int row = 1;
  for (Integer n : WeanerSystems) {
    // Each call looks up the record for the current FCat and system n, so the row stays bound to
    // the right record after a category change.
    auto w = [this, n]() -> TWeanerParams& { return FSim->AnimalSystemsRef().WeanerParams[FCat][n]; };
    g->addWidget(new QLabel(QString("ID %1").arg(n)), row, 0);
    AddImplement(g, row, 1, Id("Implement", n), n);
    AddHeads(g, row, 2, Id("Number of weaners", n), n);
    AddSingle(g, row, 3, Id("Bought at weight", n), 0, 2000, 1, [w]() -> Single& { return w().Wt_start; });
    AddSingle(g, row, 4, Id("Sold above weight", n), 0, 2000, 1, [w]() -> Single& { return w().Wt_end; });
    AddInt(g, row, 5, Id("Bought on day", n), 1, 31, [w]() -> Integer& { return w().dy_start; });
    AddMonth(g, row, 6, Id("Bought in month", n), [w]() -> Integer& { return w().mn_start; });
    AddInt(g, row, 7, Id("Sold on day", n), 1, 31, [w]() -> Integer& { return w().dy_end; });
    AddMonth(g, row, 8, Id("Sold in month", n), [w]() -> Integer& { return w().mn_end; });
    AddRemoveOption(g, row, 9, Id("Sold by", n), [w]() -> Integer& { return w().RemoveOption; });
    AddInt(g, row, 10, Id("Sold after months", n), 0, 120, [w]() -> Integer& { return w().months; });
    AddInt(g, row, 11, Id("Sold after weeks", n), 0, 520, [w]() -> Integer& { return w().weeks; });
    ++row;
  }
  Finish(g, row, 12);
  return page;
}

QWidget* TStockNumbersPanel::BuildDams() {
  auto* page = new QWidget;
  auto* g = Heading(page, {"", "", "Dams, head", "Birth day", "month", "Lactation, days", "Young per dam",
                           "Young removed on day", "month", "or above, kg", "Removed by", "After months",
                           "After weeks"});
  int row = 1;
  for (Integer n : DamSystems) {
    auto d = [this, n]() -> TDamParams& { return FSim->AnimalSystemsRef().DamParams[FCat][n]; };
    g->addWidget(new QLabel(QString("ID %1").arg(n)), row, 0);
    AddImplement(g, row, 1, Id("Implement", n), n);
    AddHeads(g, row, 2, Id("Number of dams", n), n);
    AddInt(g, row, 3, Id("Birth day", n), 1, 31, [d]() -> Integer& { return d().Birth_dy; });
    AddMonth(g, row, 4, Id("Birth month", n), [d]() -> Integer& { return d().Birth_mn; });
    AddInt(g, row, 5, Id("Lactation length", n), 1, 1000, [d]() -> Integer& { return d().LactDays; });
    AddInt(g, row, 6, Id("Young per dam", n), 1, 9, [d]() -> Integer& { return d().NoKids; });
    AddInt(g, row, 7, Id("Young removed on day", n), 1, 31, [d]() -> Integer& { return d().dy_end; });
    AddMonth(g, row, 8, Id("Young removed in month", n), [d]() -> Integer& { return d().mn_end; });
    AddSingle(g, row, 9, Id("Young removed above weight", n), 0, 2000, 1, [d]() -> Single& { return d().Wt_end; });
    AddRemoveOption(g, row, 10, Id("Young removed by", n), [d]() -> Integer& { return d().RemoveOption; });
    AddInt(g, row, 11, Id("Young removed after months", n), 0, 120, [d]() -> Integer& { return d().months; });
    AddInt(g, row, 12, Id("Young removed after weeks", n), 0, 520, [d]() -> Integer& { return d().weeks; });
    ++row;
  }
  Finish(g, row, 13);
  return page;
}

QWidget* TStockNumbersPanel::BuildDairy() {
  auto* page = new QWidget;
  auto* g = Heading(page, {"", "Cows, head", "Calving day", "month", "Lactation, days"});
  for (Integer n = 1; n <= DairyHerds; ++n) {
    // Dairy herd n uses DamParams[FCat][n], the same record as dam system n on the dams page. This
    // is why FromControls reads back only the shown page.
    auto d = [this, n]() -> TDamParams& { return FSim->AnimalSystemsRef().DamParams[FCat][n]; };
    AddImplement(g, n, 0, Id("Implement", n), n);
    AddHeads(g, n, 1, Id("Number of cows", n), n);
    AddInt(g, n, 2, Id("Calving day", n), 1, 31, [d]() -> Integer& { return d().Birth_dy; });
    AddMonth(g, n, 3, Id("Calving month", n), [d]() -> Integer& { return d().Birth_mn; });
    AddInt(g, n, 4, Id("Lactation length", n), 1, 1000, [d]() -> Integer& { return d().LactDays; });
  }
  // Rows 1 to 12 are filled by herd number, so the row stretch goes just below herd 12.
  Finish(g, DairyHerds, 5);
  return page;
}

QWidget* TStockNumbersPanel::BuildReplacement() {
  auto* page = new QWidget;
  auto* h = new QHBoxLayout(page);
  auto* herd = new QGroupBox("Systems");
  auto* hg = new QGridLayout(herd);
  // Only implement boxes here; the five systems' other settings come from the breeding dams group.
  for (Integer k = 0; k < 5; ++k) {
    const Integer n = ReplacementDams + k;
    AddImplement(hg, k, 0, Id(YoungCaptions[k], n), n);
  }
  hg->setRowStretch(5, 1);
  h->addWidget(herd);

  auto* dams = new QGroupBox("Breeding dams - ID 13");
  auto* g = new QGridLayout(dams);
  auto r = [this]() -> TDamReplacementParams& {
    return FSim->AnimalSystemsRef().DamReplacementParams[FCat][ReplacementDams];
  };
  int row = 0;
  // The lambda captures row by reference, so each call labels the row currently being filled and
  // puts any unit in column 3.
  const auto caption = [&](const QString& text, const QString& unit = {}) {
    g->addWidget(new QLabel(text), row, 0);
    if (!unit.isEmpty()) g->addWidget(new QLabel(unit), row, 3);
  };
  caption("Number of dams", "head");
  AddHeads(g, row, 1, "Number of dams", ReplacementDams);
  // Added after the head count's own callback. On read-back it copies the dams' initial head count
  // into the replacement record's NoMother, so the record matches the system's count.
  FBound[static_cast<std::size_t>(FBuilding)].Add([this, r](bool to) {
    if (!to) r().NoMother = FSim->NoAnimals_init(FCat, ReplacementDams);
  });
  ++row;
  caption("Birth day and month");
  AddInt(g, row, 1, "Birth day", 1, 31, [r]() -> Integer& { return r().Birth_dy; });
  AddMonth(g, row, 2, "Birth month", [r]() -> Integer& { return r().Birth_mn; });
  ++row;
  caption("Lactation length", "days");
  AddInt(g, row, 1, "Lactation length", 1, 1000, [r]() -> Integer& { return r().LactDays; });
  ++row;
  caption("Young per dam");
  // Young per dam is fractional here, step 0.01, unlike the whole number on the dams page.
  AddSingle(g, row, 1, "Young per dam", 0, 9, 0.01f, [r]() -> Single& { return r().NoKids; });
  ++row;
  caption("Young weaned on day and month");
  AddInt(g, row, 1, "Young weaned on day", 1, 31, [r]() -> Integer& { return r().dy_end; });
  AddMonth(g, row, 2, "Young weaned in month", [r]() -> Integer& { return r().mn_end; });
  ++row;
  caption("or above weight", "kg");
  AddSingle(g, row, 1, "Young weaned above weight", 0, 2000, 1, [r]() -> Single& { return r().Wt_end; });
  ++row;
  caption("Weaned by");
  AddRemoveOption(g, row, 1, "Young weaned by", [r]() -> Integer& { return r().RemoveOption; });
  ++row;
  caption("after months / weeks");
  AddInt(g, row, 1, "Young weaned after months", 0, 120, [r]() -> Integer& { return r().months; });
  AddInt(g, row, 2, "Young weaned after weeks", 0, 520, [r]() -> Integer& { return r().weeks; });
  ++row;
  caption("Female young", "%");
  // Fractions shown as percentages: a stored 0.25 appears as 25.
  AddSingle(g, row, 1, "Female young", 0, 100, 1, [r]() -> Single& { return r().KidFemaleFrac; }, 100);
  ++row;
  caption("Dams replaced each year", "%");
  AddSingle(g, row, 1, "Dams replaced each year", 0, 100, 1, [r]() -> Single& { return r().ReplacementRate; }, 100);
  ++row;
  caption("Yearly death rate of the young", "%");
  AddSingle(g, row, 1, "Yearly death rate of the young", 0, 100, 1, [r]() -> Single& { return r().KidDeathRate; }, 100);
  ++row;
  caption("Age joining the dams", "years");
  AddInt(g, row, 1, "Age joining the dams", 1, 3, [r]() -> Integer& { return r().ReplacementAge; });
  ++row;
  caption("Young kept as replacements each year:");
  // Read-only; the value is derived and set in Fill and FromControls.
  Lbl_NoKidsReplace = new QLabel;
  g->addWidget(Lbl_NoKidsReplace, row, 1);
  g->setColumnStretch(4, 1);
  h->addWidget(dams);
  h->addStretch();
  return page;
}

void TStockNumbersPanel::ToControls() {
  // FFormSet is cleared while filling, so signals raised by setting controls do not reach
  // UserChange.
  FFormSet = false;
  FCat = FSim->AnimalCat();
  Fill();
  FFormSet = true;
}

void TStockNumbersPanel::Fill() {
  for (int o = 0; o < OptionCount; ++o) {
    auto* b = RB_ManOption_stock->button(o);
    // FCat must be 1 to 3 to index the caption rows. For sheep, option 3 gets an empty caption and
    // is hidden; for dairy, only option 3 stays visible.
    const QString caption = OptionCaptions[FCat - 1][o];
    b->setText(caption);
    // Hidden buttons keep a readable accessible name taken from OptionNames.
    b->setAccessibleName(caption.isEmpty() ? QString(OptionNames[o]) : caption);
    b->setVisible(!caption.isEmpty());
  }
  Integer option = FSim->ManOption_stock(FCat);
  TranRadio(option, RB_ManOption_stock, true);
  TAnimalSystemRecords& a = FSim->AnimalSystemsRef();
  bool growth = FSim->IncludeAnimalGrowth(FCat);
  TranChecked(growth, ChB_IncludeAnimalGrowth, true);
  TranChecked(a.AllowMultWeanerPerYr[FCat], ChB_AllowMultWeanerPerYr, true);
  // All pages are filled, not just the shown one, so switching option shows current values.
  for (const TBoundControls& page : FBound) page.Transfer(true);
  Lbl_NoKidsReplace->setText(QString::number(a.DamReplacementParams[FCat][ReplacementDams].NoKidsReplace));
  ShowOption();
}

void TStockNumbersPanel::FromControls() {
  Integer option = FSim->ManOption_stock(FCat);
  TranRadio(option, RB_ManOption_stock, false);
  FSim->SetManOption_stock(FCat, option);
  FSim->SetIncludeAnimalGrowth(FCat, ChB_IncludeAnimalGrowth->isChecked());
  TAnimalSystemRecords& a = FSim->AnimalSystemsRef();
  TranChecked(a.AllowMultWeanerPerYr[FCat], ChB_AllowMultWeanerPerYr, false);
  // The guard skips the read-back when no option is checked, since checkedId gives -1 then.
  if (option >= 0 && option < OptionCount) FBound[static_cast<std::size_t>(option)].Transfer(false);
  // The number of young kept each year follows from the replacement herd's settings.
  FSim->SetDamReplacementParams(FCat, ReplacementDams, a.DamReplacementParams[FCat][ReplacementDams]);
  // The label is refreshed from the record after the setter has updated it.
  Lbl_NoKidsReplace->setText(QString::number(a.DamReplacementParams[FCat][ReplacementDams].NoKidsReplace));
}

void TStockNumbersPanel::ShowOption() {
  const int o = RB_ManOption_stock->checkedId();
  // With no button checked (id -1), the first page is shown.
  FOptionPages->setCurrentIndex(o < 0 ? 0 : o);
}

void TStockNumbersPanel::UserChange() {
  // Also blocks re-entry, since the Fill below clears FFormSet while it sets controls.
  if (!FFormSet) return;
  FromControls();
  // Controls of the other options that edit the same fields show the new values.
  FFormSet = false;
  // For example, a lactation length edited for dairy herd 5 also appears on the dams page's ID 5
  // row after this.
  Fill();
  FFormSet = true;
  emit Changed();
}

}  // namespace verda::ui
