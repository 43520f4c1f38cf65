/*
 * Edits the single paddock's grazing parameters. A radio group chooses one of six grazing options,
 * and a stacked widget, sized to its shown page, shows only that option's controls. Each page
 * writes into its own sub-structure of the grazing parameters, and all pages are loaded and stored
 * together whatever option is chosen. ToControls fills every page with FFormSet off; any edit runs
 * FromControls, which copies the simulation's parameters, overwrites them from every page, stores
 * them and emits Changed.
 */
#include "ui/pages/management/SingleGrazePanel.h"

#include <memory>

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/pages/PageParts.h"
#include "ui/pages/management/PanelControls.h"
#include "ui/widgets/DateTable.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {

namespace {

// The captions are in option order: index k is both radio id k and stack page k, so the three must
// stay aligned.
const char* const OptionCaptions[6] = {"Set stocked",
                                       "Variable stock density",
                                       "Rotational grazing by pasture weight",
                                       "Rotational grazing at fixed time interval",
                                       "Rotational grazing by feed on offer and days on paddock",
                                       "Rotational grazing by date"};

// A pasture mass in t DM/ha, named after its caption and the field it edits.
TSSpinEdit* NewMass(const QString& caption, const QString& field) {
  // Masses range from 0 to 20 t DM/ha in steps of 0.1.
  TSSpinEdit* e = NewSSE(caption, 0, 20, 0.1f);
  e->setObjectName("SSE_" + field);
  return e;
}

// An interval edit with its "days" / "months" choice (button 1 days, 0 months).
QWidget* NewInterval(const QString& caption, TISpinEdit*& count, QButtonGroup*& unit, const QString& field,
                     QObject* owner) {
  auto* row = new QWidget;
  auto* h = new QHBoxLayout(row);
  h->setContentsMargins(0, 0, 0, 0);
  count = NewISE(caption, 1, 365);
  count->setObjectName("ISE_" + field);
  unit = new QButtonGroup(owner);
  // Id 1 means days and id 0 means months, matching the days flag mapped to 1 or 0 in ToControls
  // and tested as checkedId == 1 in FromControls.
  QRadioButton* days = AddRadio(unit, 1, "days", field + "_days");
  // Both buttons use the field plus _days, so they differ only by id; for example,
  // RB_vss_interval_days_1 and RB_vss_interval_days_0.
  QRadioButton* months = AddRadio(unit, 0, "months", field + "_days");
  days->setAccessibleName(caption + " in days");
  months->setAccessibleName(caption + " in months");
  h->addWidget(count);
  h->addWidget(days);
  h->addWidget(months);
  h->addStretch();
  return row;
}

}  // namespace

TSingleGrazePanel::TSingleGrazePanel(QWidget* parent) : TManagementPanel(parent) {
  auto* v = new QVBoxLayout(this);
  auto* options = new QGroupBox("Grazing of the single paddock");
  auto* ov = new QVBoxLayout(options);
  RB_SP_GrazeOption = new QButtonGroup(this);
  // Ids 0..5 are the option values, and each button takes its caption from OptionCaptions.
  for (int k = 0; k < 6; ++k) ov->addWidget(AddRadio(RB_SP_GrazeOption, k, OptionCaptions[k], "SP_GrazeOption"));
  auto* note = new QLabel(
      "Animal growth and supplementary feeding are simulated only when the paddock is set stocked without "
      "destocking; the other options keep one mob of mature animals on pasture alone.");
  note->setWordWrap(true);
  ov->addWidget(note);
  v->addWidget(options);

  // Pages are added in option order so that setCurrentIndex(option) in ShowOption picks the
  // matching page.
  FOptionPages = new QStackedWidget;
  FOptionPages->addWidget(BuildSetStocked());
  FOptionPages->addWidget(BuildVariable());
  FOptionPages->addWidget(BuildByWeight());
  FOptionPages->addWidget(BuildByTime());
  FOptionPages->addWidget(BuildByDays());
  FOptionPages->addWidget(BuildByDate());
  // Without this the stack would be as tall as its largest page.
  SizeToShownPage(FOptionPages);
  v->addWidget(FOptionPages);
  v->addStretch();

  // The page is switched before storing, so the shown controls follow the click at once.
  connect(RB_SP_GrazeOption, &QButtonGroup::idClicked, this, [this] {
    ShowOption();
    UserChange();
  });
  // These connections come after the Build functions because those functions create the controls;
  // connecting earlier would use null pointers.
  for (QButtonGroup* g : {RB_vss_interval_days, RB_Interval_days})
    connect(g, &QButtonGroup::idClicked, this, [this] { UserChange(); });
  for (QCheckBox* c : {ChB_IncludeDeStock, ChB_Implement_vss_SD_mx})
    connect(c, &QCheckBox::toggled, this, [this] { UserChange(); });
  for (TSSpinEdit* e : {SSE_SS_dwt_DeStock, SSE_SS_dwt_ReStock, SSE_Residual_vss, SSE_vss_SD_mx, SSE_RG_dwt_DeStock,
                        SSE_RG_dwt_ReStock, SSE_time_Wpas_residual, SSE_Wpas_graze, SSE_Wresidual,
                        SSE_date_Wpas_residual})
    OnSpinEdit(e, this, [this] { UserChange(); });
  for (TISpinEdit* e : {ISE_MinDays_DeStock, ISE_vss_interval, ISE_Interval, ISE_days_on_pdk})
    OnSpinEdit(e, this, [this] { UserChange(); });
  connect(ASG_GrazeDate, &TDateTable::Edited, this, [this] { UserChange(); });
}

// Each Build function creates one page as a titled form group and sets the panel's pointers to
// that page's controls.
QWidget* TSingleGrazePanel::BuildSetStocked() {
  QFormLayout* form = nullptr;
  auto* box = NewFormGroup(OptionCaptions[0], form);
  ChB_IncludeDeStock = Named(new QCheckBox("Include destocking"), "Include destocking");
  form->addRow(ChB_IncludeDeStock);
  SSE_SS_dwt_DeStock = NewMass("Destock below", "dwt_DeStock");
  SSE_SS_dwt_ReStock = NewMass("Restock at", "dwt_ReStock");
  // Zero days is allowed here, unlike the interval and days-on-paddock counts, which start at 1.
  ISE_MinDays_DeStock = NewISE("Minimum days destocked", 0, 365);
  ISE_MinDays_DeStock->setObjectName("ISE_MinDays_DeStock");
  AddRow(form, "Destock below", SSE_SS_dwt_DeStock, "t DM/ha");
  AddRow(form, "Restock at", SSE_SS_dwt_ReStock, "t DM/ha");
  AddRow(form, "Minimum days destocked", ISE_MinDays_DeStock, "days");
  return box;
}

QWidget* TSingleGrazePanel::BuildVariable() {
  QFormLayout* form = nullptr;
  auto* box = NewFormGroup(OptionCaptions[1], form);
  form->addRow("Adjust the stock density every",
               NewInterval("Adjustment interval", ISE_vss_interval, RB_vss_interval_days, "vss_interval", this));
  SSE_Residual_vss = NewMass("Target residual", "Residual_vss");
  AddRow(form, "Target residual", SSE_Residual_vss, "t DM/ha");
  // The checkbox and the density edit share one row, and both are stored whether or not the box is
  // ticked.
  ChB_Implement_vss_SD_mx = Named(new QCheckBox("Maximum stock density"), "Maximum stock density");
  SSE_vss_SD_mx = NewSSE("Maximum stock density, head/ha", 0, 1000, 0.1f);
  SSE_vss_SD_mx->setObjectName("SSE_vss_SD_mx");
  auto* row = new QWidget;
  auto* h = new QHBoxLayout(row);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(ChB_Implement_vss_SD_mx);
  h->addWidget(SSE_vss_SD_mx);
  h->addWidget(new QLabel("head/ha"));
  h->addStretch();
  form->addRow(row);
  return box;
}

QWidget* TSingleGrazePanel::BuildByWeight() {
  QFormLayout* form = nullptr;
  auto* box = NewFormGroup(OptionCaptions[2], form);
  SSE_RG_dwt_DeStock = NewMass("Move stock off below", "RG_dwt_DeStock");
  SSE_RG_dwt_ReStock = NewMass("Move stock on at", "RG_dwt_ReStock");
  AddRow(form, "Move stock off below", SSE_RG_dwt_DeStock, "t DM/ha");
  AddRow(form, "Move stock on at", SSE_RG_dwt_ReStock, "t DM/ha");
  return box;
}

QWidget* TSingleGrazePanel::BuildByTime() {
  QFormLayout* form = nullptr;
  auto* box = NewFormGroup(OptionCaptions[3], form);
  form->addRow("Graze for one day every", NewInterval("Graze interval", ISE_Interval, RB_Interval_days, "Interval", this));
  // This edit is named SSE_Wpas_residual, while the by-date residual is SSE_Wpas_residual_date.
  SSE_time_Wpas_residual = NewMass("Residual at a fixed interval", "Wpas_residual");
  AddRow(form, "Grazing residual", SSE_time_Wpas_residual, "t DM/ha");
  return box;
}

QWidget* TSingleGrazePanel::BuildByDays() {
  QFormLayout* form = nullptr;
  auto* box = NewFormGroup(OptionCaptions[4], form);
  SSE_Wpas_graze = NewMass("Graze when the pasture exceeds", "Wpas_graze");
  SSE_Wresidual = NewMass("Residual by feed on offer", "Wresidual");
  ISE_days_on_pdk = NewISE("Days on paddock", 1, 365);
  ISE_days_on_pdk->setObjectName("ISE_days_on_pdk");
  AddRow(form, "Graze when the pasture exceeds", SSE_Wpas_graze, "t DM/ha");
  AddRow(form, "Grazing residual", SSE_Wresidual, "t DM/ha");
  AddRow(form, "Days on paddock", ISE_days_on_pdk, "days");
  // The animal count is only displayed: it is set from the stored parameters and never read back
  // into them.
  Lbl_NoAnimals = Named(new QLabel, "Number of animals");
  form->addRow("Number of animals:", Lbl_NoAnimals);
  return box;
}

QWidget* TSingleGrazePanel::BuildByDate() {
  QFormLayout* form = nullptr;
  auto* box = NewFormGroup(OptionCaptions[5], form);
  SSE_date_Wpas_residual = NewMass("Residual by date", "Wpas_residual_date");
  AddRow(form, "Grazing residual", SSE_date_Wpas_residual, "t DM/ha");
  // Each dated row carries one extra column, the animals in head.
  ASG_GrazeDate = new TDateTable("Graze dates", {{"Animals, head", 0}});
  form->addRow("Graze dates", ASG_GrazeDate);
  return box;
}

void TSingleGrazePanel::ShowOption() {
  // checkedId is -1 when no button is checked, and the pages are then hidden.
  const int option = RB_SP_GrazeOption->checkedId();
  FOptionPages->setVisible(option >= 0);
  if (option >= 0) FOptionPages->setCurrentIndex(option);
}

void TSingleGrazePanel::ToControls() {
  FFormSet = false;
  const TSP_GrazeParams& g = FSim->SP_GrazeParams();
  Integer option = g.SP_GrazeOption;
  // A local copy is used because g is a const reference; ShowOption follows so the page matches
  // the loaded option.
  TranRadio(option, RB_SP_GrazeOption, true);
  ShowOption();
  // Each sub-structure is copied so the Tran calls can take modifiable values; nothing is written
  // back here.
  TSP_GrazeParams_SS ss = g.SP_GrazeParams_SS;
  TranChecked(ss.IncludeDeStock, ChB_IncludeDeStock, true);
  TranFloat(ss.dwt_DeStock, SSE_SS_dwt_DeStock, true, tDMha);
  TranFloat(ss.dwt_ReStock, SSE_SS_dwt_ReStock, true, tDMha);
  TranInt(ss.MinDays_DeStock, ISE_MinDays_DeStock, true);
  TSP_GrazeParams_VSS vss = g.SP_GrazeParams_VSS;
  TranInt(vss.vss_interval, ISE_vss_interval, true);
  // The days flag becomes button id 1, and months becomes id 0.
  Integer days = vss.vss_interval_days ? 1 : 0;
  TranRadio(days, RB_vss_interval_days, true);
  TranFloat(vss.Residual_vss, SSE_Residual_vss, true, tDMha);
  TranChecked(vss.Implement_vss_SD_mx, ChB_Implement_vss_SD_mx, true);
  // No factor is applied: the maximum density is shown in head/ha as stored.
  TranFloat(vss.vss_SD_mx, SSE_vss_SD_mx, true);
  TSP_GrazeParams_RG_wt wt = g.SP_GrazeParams_RG_wt;
  TranFloat(wt.dwt_DeStock, SSE_RG_dwt_DeStock, true, tDMha);
  TranFloat(wt.dwt_ReStock, SSE_RG_dwt_ReStock, true, tDMha);
  TSP_GrazeParams_RG_time time = g.SP_GrazeParams_RG_time;
  TranInt(time.Interval, ISE_Interval, true);
  days = time.Interval_days ? 1 : 0;
  TranRadio(days, RB_Interval_days, true);
  TranFloat(time.Wpas_residual, SSE_time_Wpas_residual, true, tDMha);
  TSP_GrazeParams_RG_wt_days wd = g.SP_GrazeParams_RG_wt_days;
  TranFloat(wd.Wpas_graze, SSE_Wpas_graze, true, tDMha);
  TranFloat(wd.Wresidual, SSE_Wresidual, true, tDMha);
  TranInt(wd.days_on_pdk, ISE_days_on_pdk, true);
  // Shown as, for example, "12 head".
  Lbl_NoAnimals->setText(QString("%1 head").arg(wd.NoAnimals));
  const TSP_GrazeParams_RG_wt_date& date = g.SP_GrazeParams_RG_wt_date;
  Single residual = date.Wpas_residual;
  TranFloat(residual, SSE_date_Wpas_residual, true, tDMha);
  std::vector<TDateRow> rows;
  // At most MaxDatedEntries of the 1-based dates are shown, each with its animal count as the
  // row's value.
  for (Integer i = 1; i <= std::min(date.GrazeDateCount, MaxDatedEntries); ++i)
    rows.push_back({date.GrazeDate[i], {static_cast<double>(date.GrazeDateAnNo[i])}});
  ASG_GrazeDate->SetRows(rows);
  FFormSet = true;
}

void TSingleGrazePanel::FromControls() {
  // The dated list is large: edited on the heap.
  auto g = std::make_unique<TSP_GrazeParams>(FSim->SP_GrazeParams());
  // With no button checked, the stored option is kept.
  if (RB_SP_GrazeOption->checkedId() >= 0) TranRadio(g->SP_GrazeOption, RB_SP_GrazeOption, false);
  TSP_GrazeParams_SS& ss = g->SP_GrazeParams_SS;
  TranChecked(ss.IncludeDeStock, ChB_IncludeDeStock, false);
  TranFloat(ss.dwt_DeStock, SSE_SS_dwt_DeStock, false, tDMha);
  TranFloat(ss.dwt_ReStock, SSE_SS_dwt_ReStock, false, tDMha);
  TranInt(ss.MinDays_DeStock, ISE_MinDays_DeStock, false);
  TSP_GrazeParams_VSS& vss = g->SP_GrazeParams_VSS;
  TranInt(vss.vss_interval, ISE_vss_interval, false);
  // The flag is true only for id 1, so with no button checked it becomes false.
  vss.vss_interval_days = RB_vss_interval_days->checkedId() == 1;
  TranFloat(vss.Residual_vss, SSE_Residual_vss, false, tDMha);
  TranChecked(vss.Implement_vss_SD_mx, ChB_Implement_vss_SD_mx, false);
  TranFloat(vss.vss_SD_mx, SSE_vss_SD_mx, false);
  TSP_GrazeParams_RG_wt& wt = g->SP_GrazeParams_RG_wt;
  TranFloat(wt.dwt_DeStock, SSE_RG_dwt_DeStock, false, tDMha);
  TranFloat(wt.dwt_ReStock, SSE_RG_dwt_ReStock, false, tDMha);
  TSP_GrazeParams_RG_time& time = g->SP_GrazeParams_RG_time;
  TranInt(time.Interval, ISE_Interval, false);
  time.Interval_days = RB_Interval_days->checkedId() == 1;
  TranFloat(time.Wpas_residual, SSE_time_Wpas_residual, false, tDMha);
  TSP_GrazeParams_RG_wt_days& wd = g->SP_GrazeParams_RG_wt_days;
  TranFloat(wd.Wpas_graze, SSE_Wpas_graze, false, tDMha);
  TranFloat(wd.Wresidual, SSE_Wresidual, false, tDMha);
  TranInt(wd.days_on_pdk, ISE_days_on_pdk, false);
  TSP_GrazeParams_RG_wt_date& date = g->SP_GrazeParams_RG_wt_date;
  TranFloat(date.Wpas_residual, SSE_date_Wpas_residual, false, tDMha);
  // An untouched table leaves the list exactly as it was.
  if (ASG_GrazeDate->Modified()) {
    const std::vector<TDateRow> rows = ASG_GrazeDate->Rows();
    // Both arrays are cleared so entries past the new count are zero.
    date.GrazeDate.Fill(0.0);
    date.GrazeDateAnNo.Fill(0);
    // The count becomes the number of rows, so a table emptied of rows stores a count of 0.
    date.GrazeDateCount = static_cast<Integer>(rows.size());
    for (Integer i = 1; i <= date.GrazeDateCount; ++i) {
      const TDateRow& r = rows[static_cast<std::size_t>(i - 1)];
      date.GrazeDate[i] = r.Date;
      // The animal value is clamped to 0..1e9 and then truncated to Integer; for example, -5
      // stores 0 and 12.7 stores 12.
      date.GrazeDateAnNo[i] = static_cast<Integer>(std::clamp(r.Values.at(0), 0.0, 1.0e9));
    }
  }
  // The whole copy replaces the simulation's grazing parameters, including those of options not
  // currently chosen.
  FSim->SetSP_GrazeParams(*g);
  // The label is refreshed from the stored parameters, not from the edited copy.
  Lbl_NoAnimals->setText(QString("%1 head").arg(FSim->SP_GrazeParams().SP_GrazeParams_RG_wt_days.NoAnimals));
}

void TSingleGrazePanel::UserChange() {
  // Ignored while ToControls fills the controls.
  if (!FFormSet) return;
  FromControls();
  emit Changed();
}

}  // namespace verda::ui
