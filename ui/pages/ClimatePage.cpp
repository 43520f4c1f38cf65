/*
 * Shows and edits a simulation's climate. A tree on the left picks one of five sub-pages held in a
 * stack: SILO file, workbook, site and rain hours, summary, and scenario notes. Attach must come
 * before ToControls or any user action, because every handler reaches the simulation, options and
 * climate source through the pointers it stores. The ...ToControls methods fill the widgets while
 * FFormSet is false, so the widgets' signals are ignored. User edits go through UserChange, which
 * writes the controls back and shows the results again. Loading a SILO file or reading a workbook
 * first emits ClimateReset, then refills the simulation's climate store and the page.
 */
#include "ui/pages/ClimatePage.h"

#include <filesystem>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "io/ExcelClimate.h"
#include "io/SILOReader.h"
#include "io/Workbook.h"
#include "model/KWUtils.h"
#include "ui/Prompter.h"
#include "ui/pages/ClimateGraphs.h"
#include "ui/pages/PageParts.h"
#include "ui/widgets/GraphWidget.h"

namespace verda::ui {

namespace {

// Captions of the nine column selectors, in the same order as the fields that Column returns.
const char* const ColumnCaptions[9] = {"Date",           "Rain",       "Solar radiation", "Min temperature", "Max temperature",
                                       "Vapour pressure", "Wind speed", "CO2",             "FAO56"};
// Captions of the ten annual rain statistics, for labels 0..9, which show yrRainStats[1..10].
const char* const StatCaptions[10] = {"Mean:",   "Min:",    "5%ile:",  "10%ile:", "25%ile:",
                                      "50%ile:", "75%ile:", "90%ile:", "95%ile:", "Max:"};
const char* const MonthCaptions[12] = {"Jan", "Feb", "March", "April", "May",  "June",
                                       "July", "Aug", "Sept",  "Oct",   "Nov", "Dec"};

// The column fields of the worksheet layout in the order of the selectors.
Integer* Column(TClimateFileParamsExcel& p, int i) {
  // Index i here must match ColumnCaptions[i] and units[i] in BuildWorksheet: index 0 is the date
  // column and index 5 the vapour pressure column.
  Integer* const fields[9] = {&p.col_dt,  &p.col_rain, &p.col_RS,  &p.col_Tmn,  &p.col_Tmx,
                              &p.col_VP,  &p.col_WS,   &p.col_CO2, &p.col_FAO56};
  return fields[i];
}

QString DateText(TDateTime d) {
  const TDateParts p = DecodeDate(d);
  // Gives day/month/year with a zero-padded month and a four-digit year, so 1 March 1990 becomes
  // 1/03/1990.
  return QString::asprintf("%d/%02d/%04d", p.Day, p.Month, p.Year);
}

QString Path(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

TClimatePage::TClimatePage(QWidget* parent) : QWidget(parent) {
  auto* h = new QHBoxLayout(this);
  FTree = Named(new QTreeWidget, "Climate");
  FTree->setHeaderHidden(true);
  FTree->header()->setAccessibleName("Climate");
  FTree->setFixedWidth(190);
  FStack = new QStackedWidget;
  const char* const nodes[5] = {"SILO file", "Spreadsheet file", "Location", "Climate summary", "Scenarios"};
  for (const char* n : nodes) FTree->addTopLevelItem(new QTreeWidgetItem(QStringList{n}));
  FStack->addWidget(BuildSILO());
  FStack->addWidget(BuildWorksheet());
  FStack->addWidget(BuildLocation());
  FStack->addWidget(BuildSummary());
  FStack->addWidget(BuildScenario());
  h->addWidget(FTree);
  h->addWidget(FStack, 1);
  // Tree node i shows stack page i, so the order of the nodes must match the order of the Build
  // calls above; the current node is also shown in bold.
  connect(FTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item == nullptr) return;
    FStack->setCurrentIndex(FTree->indexOfTopLevelItem(item));
    for (int i = 0; i < FTree->topLevelItemCount(); ++i) {
      QFont f = FTree->topLevelItem(i)->font(0);
      f.setBold(FTree->topLevelItem(i) == item);
      FTree->topLevelItem(i)->setFont(0, f);
    }
  });
  // Selecting the first node runs the handler above once, so the page starts on the SILO sub-page
  // with its node in bold.
  FTree->setCurrentItem(FTree->topLevelItem(0));
}

QWidget* TClimatePage::BuildSILO() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  QFormLayout* form = nullptr;
  // NewFormGroup hands back the group's form layout through form, and the rows below are added to
  // it.
  auto* file = NewFormGroup("SILO climate file", form);
  Btn_LoadSILO = Named(new QPushButton("Load..."), "Load SILO file");
  Lbl_SILOFile = new QLabel;
  Lbl_SILOFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
  form->addRow(Btn_LoadSILO, Lbl_SILOFile);
  form->addRow(new QLabel("The file must be in the SILO \"Standard including FAO56 Reference Evapotranspiration\" "
                          "layout. Wind speed and CO2 are not in the file: the constant values below are used."));
  v->addWidget(file);
  auto* consts = NewFormGroup("Constant values", form);
  SSE_WS_const_value = NewSSE("Wind speed", 0.1f, 20, 0.1f);
  SSE_CO2_const_value = NewSSE("CO2", 100, 2000, 1);
  AddRow(form, "Wind speed", SSE_WS_const_value, "m s-1");
  AddRow(form, "CO2", SSE_CO2_const_value, "ppm");
  v->addWidget(consts);
  v->addStretch();

  // A picked file's folder becomes the next starting folder, and the file is loaded at once; a
  // cancelled dialog gives an empty name and changes nothing.
  connect(Btn_LoadSILO, &QPushButton::clicked, this, [this] {
    TFileRequest req{"Open SILO climate file", QString::fromStdString(FOptions->CurrentClimateDir()), {},
                     "SILO (standard inc FAO56...) (*.txt)", "txt"};
    const QString name = Prompter::Current().OpenFile(req);
    if (name.isEmpty()) return;
    FOptions->SetCurrentClimateDir(QFileInfo(name).absolutePath().toStdString());
    FSILOFileName = name.toStdString();
    LoadSILO();
    SetReadRed(true);
    emit Changed();
  });
  // Editing a constant value does not require the file to be read again, so these edits pass
  // false.
  for (TSSpinEdit* e : {SSE_WS_const_value, SSE_CO2_const_value}) {
    connect(e, &TSSpinEdit::OnExit, this, [this] { UserChange(false); });
    connect(e, &TSSpinEdit::OnUpClick, this, [this] { UserChange(false); });
    connect(e, &TSSpinEdit::OnDownClick, this, [this] { UserChange(false); });
  }
  return page;
}

QWidget* TClimatePage::BuildWorksheet() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  QFormLayout* form = nullptr;
  auto* file = NewFormGroup("Spreadsheet workbook", form);
  Btn_Open_ExcelClimateFile = Named(new QPushButton("Open..."), "Open workbook");
  BitBtn_ReadExcelClimateData = Named(new QPushButton("Read"), "Read");
  Lbl_ExcelFile = new QLabel;
  Lbl_ExcelFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Btn_Open_ExcelClimateFile);
  buttons->addWidget(BitBtn_ReadExcelClimateData);
  buttons->addStretch();
  form->addRow(buttons);
  form->addRow("File:", Lbl_ExcelFile);
  AE_ClimateWS = Named(new QLineEdit, "Worksheet");
  form->addRow("Worksheet", AE_ClimateWS);
  ChB_AutoRead = Named(new QCheckBox("Automatically read when opening"), "Automatically read when opening");
  form->addRow(ChB_AutoRead);
  form->addRow(new QLabel("The workbook is read directly; it need not be open in another program. Dates are read "
                          "from 1901 on; the dates must be consecutive days."));
  v->addWidget(file);

  auto* cols = new QGroupBox("Columns");
  auto* g = new QGridLayout(cols);
  QStringList letters;
  // Every selector lists the same column letters, so selector index k stands for column k + 1 (see
  // ConfigToControls and ConfigFromControls).
  for (const std::string& s : ExcelColumnLetters()) letters << QString::fromStdString(s);
  const char* const units[9] = {"", "mm d-1", "MJ m-2 d-1", "°C", "°C", "", "m s-1", "ppm", "mm d-1"};
  for (int i = 0; i < 9; ++i) {
    CoB_col[static_cast<std::size_t>(i)] = Named(new QComboBox, ColumnCaptions[i]);
    CoB_col[static_cast<std::size_t>(i)]->addItems(letters);
    CoB_col[static_cast<std::size_t>(i)]->setMaxVisibleItems(20);
    g->addWidget(new QLabel(ColumnCaptions[i]), i, 0);
    g->addWidget(CoB_col[static_cast<std::size_t>(i)], i, 1);
    // Row 5 is vapour pressure, whose unit is chosen with the two check boxes instead of a fixed
    // label.
    if (i == 5) {
      ChB_vp_kPa = Named(new QCheckBox("kPa"), "kPa");
      ChB_vp_hPa = Named(new QCheckBox("hPa"), "hPa");
      auto* h = new QHBoxLayout;
      h->addWidget(ChB_vp_kPa);
      h->addWidget(ChB_vp_hPa);
      g->addLayout(h, i, 2);
    } else {
      g->addWidget(new QLabel(units[i]), i, 2);
    }
  }
  ChB_WS_const = Named(new QCheckBox("Use constant wind speed"), "Use constant wind speed");
  ChB_CO2_const = Named(new QCheckBox("Use constant CO2"), "Use constant CO2");
  // Rows 6 and 7 hold the wind speed and CO2 selectors, so each constant-value box sits beside its
  // own column.
  g->addWidget(ChB_WS_const, 6, 3);
  g->addWidget(ChB_CO2_const, 7, 3);
  g->setColumnStretch(4, 1);
  Btn_Save_ClimateConfig = Named(new QPushButton("Save"), "Save");
  Btn_Save_ClimateConfig->setToolTip("Keep this column layout as the default for new simulations");
  // Row 9 is the first free row below the nine column rows 0..8.
  g->addWidget(Btn_Save_ClimateConfig, 9, 1);
  v->addWidget(cols);
  v->addStretch();

  connect(Btn_Open_ExcelClimateFile, &QPushButton::clicked, this, [this] {
    TFileRequest req{"Open climate workbook", QString::fromStdString(FOptions->CurrentClimateDir()), {},
                     "Excel files (*.xl*);;Workbooks (*.xlsx *.xls *.ods *.csv)", {}};
    const QString name = Prompter::Current().OpenFile(req);
    if (name.isEmpty()) return;
    FOptions->SetCurrentClimateDir(QFileInfo(name).absolutePath().toStdString());
    FExcelFileName = name.toStdString();
    OpenWorkbook();
    emit Changed();
  });
  connect(BitBtn_ReadExcelClimateData, &QPushButton::clicked, this, [this] {
    ReadWorkbook();
    emit Changed();
  });
  connect(Btn_Save_ClimateConfig, &QPushButton::clicked, this, [this] {
    ConfigFromControls();
    FOptions->SaveClimateFileConfig();
  });
  // The two unit boxes act as a pair: ticking one unticks the other. The other box's signals are
  // blocked so that its own handler does not run and toggle back. While ConfigToControls sets the
  // boxes, FFormSet is false and nothing happens.
  connect(ChB_vp_kPa, &QCheckBox::toggled, this, [this](bool on) {
    if (!FFormSet) return;
    const QSignalBlocker b(ChB_vp_hPa);
    ChB_vp_hPa->setChecked(!on);
    UserChange(true);
  });
  connect(ChB_vp_hPa, &QCheckBox::toggled, this, [this](bool on) {
    if (!FFormSet) return;
    const QSignalBlocker b(ChB_vp_kPa);
    ChB_vp_kPa->setChecked(!on);
    UserChange(true);
  });
  // textEdited and activated fire only on the user's own edits, not when ConfigToControls sets the
  // text or index. These changes mark the workbook as needing another read.
  connect(AE_ClimateWS, &QLineEdit::textEdited, this, [this] { UserChange(true); });
  // Auto-read only matters at the next opening, so it passes false and does not ask for a read.
  connect(ChB_AutoRead, &QCheckBox::toggled, this, [this] { UserChange(false); });
  for (QComboBox* c : CoB_col) connect(c, &QComboBox::activated, this, [this] { UserChange(true); });
  for (QCheckBox* c : {ChB_WS_const, ChB_CO2_const})
    connect(c, &QCheckBox::toggled, this, [this] { UserChange(true); });
  return page;
}

QWidget* TClimatePage::BuildLocation() {
  auto* page = new QWidget;
  auto* g = new QGridLayout(page);
  QFormLayout* form = nullptr;
  auto* site = NewFormGroup("Site", form);
  SSE_lat = NewSSE("Latitude", -90, 90, 0.01f);
  SSE_elevation = NewSSE("Elevation", 0, 6000, 1);
  SSE_Patm_sf = NewSSE("Pressure fall with elevation", 0, 0.001f, 0.00001f);
  Lbl_Patm = new QLabel;
  SSE_tau = NewSSE("Atmospheric diffusivity", 0.1f, 1, 0.01f);
  SSE_Js_frac_clear = NewSSE("Clear-sky direct radiation at 90 degree solar elevation", 0, 100, 1);
  AddRow(form, "Latitude", SSE_lat, "degrees (south negative)");
  AddRow(form, "Elevation", SSE_elevation, "m");
  AddRow(form, "Pressure fall with elevation", SSE_Patm_sf, "per m");
  form->addRow("Atmospheric pressure:", Lbl_Patm);
  AddRow(form, "Atmospheric diffusivity", SSE_tau, "");
  AddRow(form, "Clear-sky direct radiation\nat 90 degree solar elevation", SSE_Js_frac_clear, "%");
  g->addWidget(site, 0, 0);

  auto* rain = new QGroupBox("Rain hours (hours over which a day's rain falls)");
  auto* rg = new QGridLayout(rain);
  ChB_RainHoursFixed = Named(new QCheckBox("Constant for each month"), "Constant for each month");
  // Index 0 is the single value used for every month; indices 1..12 are the months.
  ISE_RainHours[0] = NewISE("Rain hours, every month", 1, 24);
  rg->addWidget(ChB_RainHoursFixed, 0, 0, 1, 2);
  rg->addWidget(ISE_RainHours[0], 0, 2);
  rg->addWidget(new QLabel("h"), 0, 3);
  for (int m = 1; m <= 12; ++m) {
    ISE_RainHours[static_cast<std::size_t>(m)] = NewISE(QString("Rain hours, ") + MonthCaptions[m - 1], 1, 24);
    // The months fill two columns of six: May (m = 5) goes to row 5, column 0, and August (m = 8)
    // to row 2, column 2.
    const int r = 1 + (m - 1) % 6, c = (m - 1) / 6 * 2;
    rg->addWidget(new QLabel(MonthCaptions[m - 1]), r, c);
    rg->addWidget(ISE_RainHours[static_cast<std::size_t>(m)], r, c + 1);
  }
  g->addWidget(rain, 1, 0);
  Gr_DayLength = Named(new TGraphWidget, "Day length");
  Gr_ClearSky = Named(new TGraphWidget, "Clear-sky radiation");
  g->addWidget(Gr_DayLength, 0, 1);
  g->addWidget(Gr_ClearSky, 1, 1);
  g->setColumnStretch(1, 1);

  for (TSSpinEdit* e : {SSE_lat, SSE_elevation, SSE_Patm_sf, SSE_tau, SSE_Js_frac_clear}) {
    connect(e, &TSSpinEdit::OnExit, this, [this] { UserChange(false); });
    connect(e, &TSSpinEdit::OnUpClick, this, [this] { UserChange(false); });
    connect(e, &TSSpinEdit::OnDownClick, this, [this] { UserChange(false); });
  }
  for (TISpinEdit* e : ISE_RainHours) {
    connect(e, &TISpinEdit::OnExit, this, [this] { UserChange(false); });
    connect(e, &TISpinEdit::OnUpClick, this, [this] { UserChange(false); });
    connect(e, &TISpinEdit::OnDownClick, this, [this] { UserChange(false); });
  }
  connect(ChB_RainHoursFixed, &QCheckBox::toggled, this, [this](bool fixed) {
    // The single value (index 0) is enabled only when the hours are constant, and the twelve
    // monthly edits only when they are not.
    for (int m = 0; m <= 12; ++m) ISE_RainHours[static_cast<std::size_t>(m)]->setEnabled((m == 0) == fixed);
    UserChange(false);
  });
  return page;
}

QWidget* TClimatePage::BuildSummary() {
  auto* page = new QWidget;
  auto* g = new QGridLayout(page);
  auto* stats = new QGroupBox("Annual rainfall, mm");
  auto* sg = new QGridLayout(stats);
  Lbl_Period = new QLabel;
  sg->addWidget(Lbl_Period, 0, 0, 1, 2);
  // The statistic labels start at row 1, under the period label that spans row 0.
  for (int j = 0; j < 10; ++j) {
    sg->addWidget(new QLabel(StatCaptions[j]), j + 1, 0);
    Lbl_RainStat[static_cast<std::size_t>(j)] = new QLabel;
    Lbl_RainStat[static_cast<std::size_t>(j)]->setAlignment(Qt::AlignRight);
    sg->addWidget(Lbl_RainStat[static_cast<std::size_t>(j)], j + 1, 1);
  }
  g->addWidget(stats, 0, 0);

  auto* rainBox = new QGroupBox("Monthly rain");
  auto* rv = new QVBoxLayout(rainBox);
  const char* const rainKinds[4] = {"Percentiles", "Mean and median", "Mean", "Median"};
  for (int i = 0; i < 4; ++i) {
    RB_RainGraph[static_cast<std::size_t>(i)] = Named(new QRadioButton(rainKinds[i]), rainKinds[i]);
    rv->addWidget(RB_RainGraph[static_cast<std::size_t>(i)]);
  }
  RB_RainGraph[0]->setChecked(true);
  rv->addStretch();
  g->addWidget(rainBox, 1, 0);

  auto* climBox = new QGroupBox("Climate graph");
  auto* cv = new QFormLayout(climBox);
  const char* const climKinds[5] = {"Temperature", "Solar radiation", "Potential transpiration", "Rainfall surplus",
                                    "Temperature sum"};
  for (int i = 0; i < 5; ++i) {
    RB_ClimGraph[static_cast<std::size_t>(i)] = Named(new QRadioButton(climKinds[i]), climKinds[i]);
    cv->addRow(RB_ClimGraph[static_cast<std::size_t>(i)]);
    // The two conductance edits sit under the transpiration choice because the C3 and C4
    // transpiration curves use them.
    if (i == 2) {
      SSE_gcC3 = NewSSE("Canopy conductance C3", 0.1f, 100, 0.1f);
      SSE_gcC4 = NewSSE("Canopy conductance C4", 0.1f, 100, 0.1f);
      AddRow(cv, "   C3 canopy conductance", SSE_gcC3, "mm s-1");
      AddRow(cv, "   C4 canopy conductance", SSE_gcC4, "mm s-1");
    }
  }
  RB_ClimGraph[0]->setChecked(true);
  Btn_CopyClimGraph = Named(new QPushButton("Copy"), "Copy");
  cv->addRow(Btn_CopyClimGraph);
  g->addWidget(climBox, 2, 0);

  Gr_Rain = Named(new TGraphWidget, "Monthly rain");
  Gr_Clim = Named(new TGraphWidget, "Climate graph");
  g->addWidget(Gr_Rain, 0, 1, 2, 1);
  g->addWidget(Gr_Clim, 2, 1);
  g->setColumnStretch(1, 1);

  // A graph choice only redraws the graph. Both the button turned off and the one turned on emit
  // toggled, so each switch redraws twice.
  for (QRadioButton* rb : RB_RainGraph) connect(rb, &QRadioButton::toggled, this, [this] { RedrawGraphs(); });
  for (QRadioButton* rb : RB_ClimGraph) connect(rb, &QRadioButton::toggled, this, [this] { RedrawGraphs(); });
  for (TSSpinEdit* e : {SSE_gcC3, SSE_gcC4}) {
    connect(e, &TSSpinEdit::OnExit, this, [this] { UserChange(false); });
    connect(e, &TSSpinEdit::OnUpClick, this, [this] { UserChange(false); });
    connect(e, &TSSpinEdit::OnDownClick, this, [this] { UserChange(false); });
  }
  connect(Btn_CopyClimGraph, &QPushButton::clicked, this, [this] { Gr_Clim->CopyGraph(); });
  return page;
}

QWidget* TClimatePage::BuildScenario() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  auto* text = new QLabel(
      "Climate scenarios\n\n"
      "A scenario is a climate file of its own. To study a changed climate, copy the climate file and "
      "change its daily values: add to the temperatures, scale the rain or the radiation, or give a CO2 "
      "column in a worksheet. Load the changed file on the \"SILO file\" or \"Spreadsheet file\" page and run "
      "the simulation again; save each scenario as a simulation of its own so that the runs can be compared.\n\n"
      "With a SILO file, or with \"Use constant CO2\" ticked, the CO2 concentration is the constant value of "
      "the \"SILO file\" page; raising it is the simplest scenario of a richer atmosphere.");
  text->setWordWrap(true);
  text->setMaximumWidth(700);
  v->addWidget(text);
  v->addStretch();
  return page;
}

void TClimatePage::Attach(TKWsim& sim, TVDFrmOptions& options, TClimateSource& source) {
  // Only pointers are kept, so the simulation, options and source must outlive the page or be
  // attached again.
  FSim = &sim;
  FOptions = &options;
  FSource = &source;
}

// page is a tree index; making that node current switches the stack through the tree's handler.
void TClimatePage::SelectSubPage(TSubPage page) { FTree->setCurrentItem(FTree->topLevelItem(page)); }

TClimatePage::TSubPage TClimatePage::CurrentSubPage() const {
  return static_cast<TSubPage>(FStack->currentIndex());
}

// FFormSet stays false while the controls are filled, so their change signals are ignored. The
// file name goes only into the field that matches the source's kind.
void TClimatePage::ToControls() {
  FFormSet = false;
  if (FSource->UseSILO) {
    FSILOFileName = FSource->FileName;
  } else {
    FExcelFileName = FSource->FileName;
    // A simulation that names a workbook brings its column layout with it.
    if (FSource->FileLoaded) FOptions->ClimateFileConfig().SetParams(FSource->Excel);
  }
  ParamsToControls();
  ConfigToControls();
  ShowFileNames();
  SummaryToControls();
  FFormSet = true;
}

void TClimatePage::ParamsToControls() {
  const TClimateParams& p = FSim->Climate().Params();
  SSE_WS_const_value->SetValue(p.WS_const_value);
  SSE_CO2_const_value->SetValue(p.CO2_const_value);
  ChB_WS_const->setChecked(p.WS_const);
  ChB_CO2_const->setChecked(p.CO2_const);
  SSE_lat->SetValue(p.lat);
  SSE_elevation->SetValue(p.elevation);
  SSE_Patm_sf->SetValue(p.Patm_sf);
  SSE_tau->SetValue(p.tau);
  // Stored as a fraction and shown as a percentage, so 0.75 shows as 75.
  SSE_Js_frac_clear->SetValue(p.Js_frac_clear * 100);
  ChB_RainHoursFixed->setChecked(p.RainHoursFixed);
  for (int m = 0; m <= 12; ++m) {
    ISE_RainHours[static_cast<std::size_t>(m)]->SetValue(p.RainHours[m]);
    ISE_RainHours[static_cast<std::size_t>(m)]->setEnabled((m == 0) == p.RainHoursFixed);
  }
  // The shown value is the stored value times 1000, so a stored 0.01 shows as 10.
  SSE_gcC3->SetValue(p.gcC3 * 1000);
  SSE_gcC4->SetValue(p.gcC4 * 1000);
  // Patm is divided by 1000 and shown with one decimal, so 101325 shows as 101.3 kPa.
  Lbl_Patm->setText(QString::number(FSim->Climate().Patm() / 1000.0, 'f', 1) + " kPa");
  // These graphs are refilled whenever the parameters are shown, so they follow site edits made
  // through UserChange.
  FillDayLengthGraph(Gr_DayLength->Graph(), FSim->Climate());
  FillClearSkyGraph(Gr_ClearSky->Graph(), FSim->Climate());
  Gr_DayLength->DrawGraph();
  Gr_ClearSky->DrawGraph();
}

void TClimatePage::ConfigToControls() {
  const TClimateFileParamsExcel& c = FOptions->ClimateFileConfig().Params();
  // Column hands back pointers into a non-const layout, so the columns are read from a copy.
  TClimateFileParamsExcel copy = c;
  AE_ClimateWS->setText(QString::fromStdString(c.ClimateWS));
  for (int i = 0; i < 9; ++i) {
    const Integer col = *Column(copy, i);
    // Stored columns count from 1 and selector indices from 0. Column 3 selects index 2; a column
    // outside 1..ExcelColumnCount, such as 0, selects index 0.
    CoB_col[static_cast<std::size_t>(i)]->setCurrentIndex(col >= 1 && col <= ExcelColumnCount ? col - 1 : 0);
  }
  ChB_vp_kPa->setChecked(c.vp_kPa);
  ChB_vp_hPa->setChecked(!c.vp_kPa);
  ChB_AutoRead->setChecked(c.AutoRead);
}

// The climate parameters are written first, then the workbook layout, which also goes to the
// climate source.
void TClimatePage::FromControls() {
  ParamsFromControls();
  ConfigFromControls();
}

void TClimatePage::ParamsFromControls() {
  TClimate& climate = FSim->Climate();
  TClimateParams p = climate.Params();
  p.WS_const_value = SSE_WS_const_value->Value();
  p.CO2_const_value = SSE_CO2_const_value->Value();
  p.WS_const = ChB_WS_const->isChecked();
  p.CO2_const = ChB_CO2_const->isChecked();
  p.lat = SSE_lat->Value();
  p.elevation = SSE_elevation->Value();
  p.Patm_sf = SSE_Patm_sf->Value();
  p.tau = SSE_tau->Value();
  // This reverses the scaling in ParamsToControls: 75 is stored as 0.75, and 10 mm s-1 as 0.01.
  p.Js_frac_clear = SSE_Js_frac_clear->Value() / 100;
  p.RainHoursFixed = ChB_RainHoursFixed->isChecked();
  for (int m = 0; m <= 12; ++m) p.RainHours[m] = ISE_RainHours[static_cast<std::size_t>(m)]->Value();
  p.gcC3 = SSE_gcC3->Value() / 1000;
  p.gcC4 = SSE_gcC4->Value() / 1000;
  // When the controls match the stored parameters nothing is written, so leaving an unchanged edit
  // leaves the climate store alone.
  if (p == climate.Params()) return;
  // The old conductances are compared before SetParams replaces them.
  const bool conductances = p.gcC3 != climate.Params().gcC3 || p.gcC4 != climate.Params().gcC4;
  climate.SetParams(p);
  // The summary's transpiration follows the canopy conductances: derive the period again.
  if (conductances && climate.ClimateSet()) {
    // The summary is derived again only when climate data is set; without data there is no period
    // to summarize.
    climate.Init();
    climate.CalcSummary();
  }
}

void TClimatePage::ConfigFromControls() {
  TClimateFileParamsExcel c = FOptions->ClimateFileConfig().Params();
  c.ClimateWS = AE_ClimateWS->text().toStdString();
  // Adding 1 turns the selector index back into a column number counted from 1.
  for (int i = 0; i < 9; ++i) *Column(c, i) = CoB_col[static_cast<std::size_t>(i)]->currentIndex() + 1;
  c.vp_kPa = ChB_vp_kPa->isChecked();
  c.AutoRead = ChB_AutoRead->isChecked();
  FOptions->ClimateFileConfig().SetParams(c);
  // The layout goes both to the options' default and to the simulation's climate source, so the
  // simulation keeps the columns it reads with.
  FSource->Excel = c;
}

// Handles every user edit; it is ignored while the form is being filled. The controls are written
// to the store and then shown again with FFormSet off, so the pressure label, the graphs and the
// summary follow the edit without calling back in. readAgain marks the workbook as needing another
// read.
void TClimatePage::UserChange(bool readAgain) {
  if (!FFormSet) return;
  FromControls();
  FFormSet = false;
  ParamsToControls();
  SummaryToControls();
  FFormSet = true;
  if (readAgain) SetReadRed(true);
  emit Changed();
}

void TClimatePage::SummaryToControls() {
  const TClimate& climate = FSim->Climate();
  const TClimateSummary& s = climate.Summary();
  // Label j shows statistic j + 1, because the summary counts statistics from 1; without a good
  // summary every label shows a dash.
  for (int j = 0; j < 10; ++j)
    Lbl_RainStat[static_cast<std::size_t>(j)]->setText(s.GoodSummary ? QString::number(s.yrRainStats[j + 1]) : "-");
  // The period shows whenever data is set, but the complete-year range shows only with a good
  // summary.
  if (climate.ClimateSet())
    Lbl_Period->setText(DateText(climate.Dates().dt_start) + " to " + DateText(climate.Dates().dt_end) +
                        (s.GoodSummary ? QString("\nComplete years %1 to %2").arg(climate.Dates().yr_start).arg(
                                             climate.Dates().yr_end)
                                       : QString("\nFewer than ten complete years: no summary")));
  else
    Lbl_Period->setText("No climate data read");
  RedrawGraphs();
}

void TClimatePage::RedrawGraphs() {
  // Guards against calls made before Attach, such as the toggled signals from checking the default
  // radio buttons during construction.
  if (FSim == nullptr) return;
  // The checked button's index plus one is the enum value: the third climate button gives
  // TClimGraphKind::Transpiration (3).
  int rain = 0, clim = 0;
  for (int i = 0; i < 4; ++i)
    if (RB_RainGraph[static_cast<std::size_t>(i)]->isChecked()) rain = i;
  for (int i = 0; i < 5; ++i)
    if (RB_ClimGraph[static_cast<std::size_t>(i)]->isChecked()) clim = i;
  FillRainGraph(Gr_Rain->Graph(), FSim->Climate(), static_cast<TRainGraphKind>(rain + 1));
  FillClimGraph(Gr_Clim->Graph(), FSim->Climate(), static_cast<TClimGraphKind>(clim + 1));
  Gr_Rain->DrawGraph();
  Gr_Clim->DrawGraph();
}

void TClimatePage::SetReadRed(bool red) {
  // Red bold text tells the user the workbook must be read again; the readAgain property holds the
  // same state so it can be queried.
  BitBtn_ReadExcelClimateData->setStyleSheet(red ? "color: red; font-weight: bold;" : "");
  BitBtn_ReadExcelClimateData->setProperty("readAgain", red);
}

void TClimatePage::ShowFileNames() {
  // Only the label of the loaded file's kind shows a name; the other label and both labels with no
  // file loaded are empty.
  Lbl_SILOFile->setText(FSource->UseSILO && FSource->FileLoaded ? QString::fromStdString(FSILOFileName) : QString());
  Lbl_ExcelFile->setText(!FSource->UseSILO && FSource->FileLoaded ? QString::fromStdString(FExcelFileName)
                                                                  : QString());
}

bool TClimatePage::LoadSILO(const std::filesystem::path& fallbackFolder) {
  // Before loading, the data is marked unread, the source is marked unloaded and ClimateReset is
  // emitted, so after a failed load nothing still counts the old climate as present.
  FClimateDataRead = false;
  FSource->FileLoaded = false;
  emit ClimateReset();
  // FromControls runs first so that the load uses the constant wind speed, CO2 and site values now
  // on screen.
  FromControls();
  const TSILOLoadResult r = LoadSILOClimate(FSim->Climate(), FSILOFileName, fallbackFolder);
  if (r.Loaded) {
    // The loader reports the name of the file it read, and that name replaces the stored one.
    FSILOFileName = r.FileName.string();
    FSource->UseSILO = true;
    FSource->FileLoaded = true;
    FSource->FileName = FSILOFileName;
    FClimateDataRead = true;
  } else {
    // A file that was found but could not be loaded is reported as an error; a file that was not
    // found is reported as information.
    Prompter::Current().Message(r.FileFound ? TMessageKind::Error : TMessageKind::Information,
                                QString::fromStdString(r.Message));
  }
  // The earlier FFormSet is restored afterwards, so a caller that had the form switched off keeps
  // it off.
  const bool was = FFormSet;
  FFormSet = false;
  ParamsToControls();
  SummaryToControls();
  ShowFileNames();
  FFormSet = was;
  return r.Loaded;
}

bool TClimatePage::OpenWorkbook(const std::filesystem::path& fallbackFolder) {
  FClimateDataRead = false;
  FSource->FileLoaded = false;
  emit ClimateReset();
  // A missing file is looked for by its bare name in fallbackFolder: /old/site.xlsx with fallback
  // /new becomes /new/site.xlsx. With no fallback folder, or no file there either, the user is
  // told and nothing opens.
  std::filesystem::path name = FExcelFileName;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(name, ec)) {
    const std::filesystem::path moved = fallbackFolder / name.filename();
    if (fallbackFolder.empty() || !std::filesystem::is_regular_file(moved, ec)) {
      Prompter::Current().Message(TMessageKind::Information, "Unable to locate the file:\n\r\n\r" + Path(name));
      ShowFileNames();
      return false;
    }
    name = moved;
  }
  // The column layout on screen is stored before opening, so an automatic read uses it.
  ConfigFromControls();
  TWorkbook workbook;
  std::string error;
  if (!workbook.Open(name, error)) {
    Prompter::Current().Message(TMessageKind::Error, "Unable to open: " + Path(name) + "\n\r\n\r" +
                                                         QString::fromStdString(error));
    ShowFileNames();
    return false;
  }
  // Only a workbook that opened is recorded in the source, under the name actually used.
  FExcelFileName = name.string();
  FSource->UseSILO = false;
  FSource->FileLoaded = true;
  FSource->FileName = FExcelFileName;
  ShowFileNames();
  // With auto-read ticked the result is that of the read; otherwise the Read button turns red and
  // opening alone counts as success.
  if (ChB_AutoRead->isChecked()) return ReadWorkbook(fallbackFolder);
  SetReadRed(true);
  return true;
}

bool TClimatePage::ReadWorkbook(const std::filesystem::path& fallbackFolder) {
  // The reset and FromControls come before the read, so stale results are dropped and the current
  // layout and parameters are used.
  emit ClimateReset();
  FromControls();
  FClimateDataRead = false;
  const TExcelLoadResult r =
      LoadExcelClimate(FSim->Climate(), FExcelFileName, FOptions->ClimateFileConfig().Params(), fallbackFolder);
  if (r.Loaded) {
    FClimateDataRead = true;
    // The red mark is cleared only after a successful read.
    SetReadRed(false);
    const bool was = FFormSet;
    FFormSet = false;
    ParamsToControls();
    SummaryToControls();
    FFormSet = was;
    return true;
  }
  SetReadRed(true);
  // A workbook that opened but held no dates is reported as information, and every other failure
  // as an error; an empty message shows nothing.
  if (!r.Message.empty())
    Prompter::Current().Message(r.ReadResult == ExcelReadNoDates && r.Opened ? TMessageKind::Information
                                                                              : TMessageKind::Error,
                                QString::fromStdString(r.Message));
  return false;
}

}  // namespace verda::ui
