/*
 * Edits the single set of fire parameters of the simulation: whether and when fires occur, and how
 * the burn divides herbage, carbon, nitrogen and ash. ToControls and FromControls each work on a
 * local copy of the parameters returned by FireParams, and FromControls hands the whole set back
 * through SetFireParams. Every fraction is shown in percent through a factor of 100. FFormSet
 * keeps UserChange from saving while the controls are being filled.
 */
#include "ui/pages/management/FirePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QVBoxLayout>

#include "ui/pages/PageParts.h"
#include "ui/pages/management/PanelControls.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {

namespace {

// A fraction shown in percent with the given step.
TSSpinEdit* NewPercent(const QString& caption, const QString& field, Single increment) {
  // All percentages share the range 0 to 100; only the step differs from field to field.
  TSSpinEdit* e = NewSSE(caption, 0, 100, increment);
  // The object name is SSE_ followed by the record field's name, for example SSE_eps_fire.
  e->setObjectName("SSE_" + field);
  return e;
}

}  // namespace

TFirePanel::TFirePanel(QWidget* parent) : TManagementPanel(parent) {
  auto* v = new QVBoxLayout(this);
  QFormLayout* form = nullptr;
  auto* when = NewFormGroup("Fire", form);
  ChB_ImplementFire = Named(new QCheckBox("Implement fire"), "Implement fire");
  ChB_ImplementFire->setObjectName("ChB_ImplementFire");
  form->addRow(ChB_ImplementFire);
  form->addRow("Date of fire", NewDayMonth("Date of fire", ISE_Fire_dy, CoB_Fire_mn));
  // Any year from 1800 to 2200 can be the reference fire year, and the interval between fires must
  // be at least one year.
  ISE_Fire_yr_ref = NewISE("A year with a fire", 1800, 2200);
  ISE_Fire_yr_ref->setObjectName("ISE_Fire_yr_ref");
  ISE_FireFreq = NewISE("Years between fires", 1, 1000);
  ISE_FireFreq->setObjectName("ISE_FireFreq");
  form->addRow("A year with a fire", ISE_Fire_yr_ref);
  AddRow(form, "Years between fires", ISE_FireFreq, "years");
  ChB_FireRandom = Named(new QCheckBox("Random fires (each year with a chance of one in the years between fires)"),
                         "Random fires");
  ChB_FireRandom->setObjectName("ChB_FireRandom");
  form->addRow(ChB_FireRandom);
  v->addWidget(when);

  auto* burn = NewFormGroup("Burning", form);
  SSE_eps_fire = NewPercent("Herbage and litter burnt", "eps_fire", 0.1f);
  SSE_be_COx = NewPercent("Burnt C emitted as CO and CO2", "be_COx", 0.1f);
  // Finer steps let these fields take values below a tenth of a percent.
  SSE_be_CH4 = NewPercent("Burnt C emitted as CH4", "be_CH4", 0.001f);
  SSE_be_N2O = NewPercent("Burnt N emitted as N2O", "be_N2O", 0.001f);
  SSE_fN_ash = NewPercent("N in the ash, per C", "fN_ash", 0.0001f);
  SSE_gam_ash = NewPercent("Ash returned to the soil", "gam_ash", 0.1f);
  AddRow(form, "Herbage and litter burnt", SSE_eps_fire, "%");
  AddRow(form, "Burnt C emitted as CO and CO2", SSE_be_COx, "%");
  AddRow(form, "Burnt C emitted as CH4", SSE_be_CH4, "%");
  AddRow(form, "Burnt N emitted as N2O", SSE_be_N2O, "%");
  AddRow(form, "N in the ash, per C", SSE_fN_ash, "% (kg N per kg C × 100)");
  AddRow(form, "Ash returned to the soil", SSE_gam_ash, "%");
  v->addWidget(burn);
  v->addStretch();

  for (QCheckBox* c : {ChB_ImplementFire, ChB_FireRandom}) connect(c, &QCheckBox::toggled, this, [this] { UserChange(); });
  connect(CoB_Fire_mn, &QComboBox::activated, this, [this] { UserChange(); });
  for (TISpinEdit* e : {ISE_Fire_yr_ref, ISE_FireFreq, ISE_Fire_dy}) OnSpinEdit(e, this, [this] { UserChange(); });
  for (TSSpinEdit* e : {SSE_eps_fire, SSE_be_CH4, SSE_be_COx, SSE_be_N2O, SSE_fN_ash, SSE_gam_ash})
    OnSpinEdit(e, this, [this] { UserChange(); });
}

void TFirePanel::ToControls() {
  FFormSet = false;
  // The fields are copied into a local record, and nothing is written back here.
  TFireParams f = FSim->FireParams();
  TranChecked(f.ImplementFire, ChB_ImplementFire, true);
  TranInt(f.Fire_yr_ref, ISE_Fire_yr_ref, true);
  TranInt(f.FireFreq, ISE_FireFreq, true);
  TranInt(f.Fire_dy, ISE_Fire_dy, true);
  TranMonth(f.Fire_mn, CoB_Fire_mn, true);
  TranChecked(f.FireRandom, ChB_FireRandom, true);
  // Fractions are shown multiplied by 100: an eps_fire of 0.25 appears as 25.
  TranFloat(f.eps_fire, SSE_eps_fire, true, 100);
  TranFloat(f.be_CH4, SSE_be_CH4, true, 100);
  TranFloat(f.be_COx, SSE_be_COx, true, 100);
  TranFloat(f.be_N2O, SSE_be_N2O, true, 100);
  TranFloat(f.fN_ash, SSE_fN_ash, true, 100);
  TranFloat(f.gam_ash, SSE_gam_ash, true, 100);
  FFormSet = true;
}

void TFirePanel::FromControls() {
  // Starting from the current parameters keeps every field that this panel does not show as it is
  // when the set is written back.
  TFireParams f = FSim->FireParams();
  TranChecked(f.ImplementFire, ChB_ImplementFire, false);
  TranInt(f.Fire_yr_ref, ISE_Fire_yr_ref, false);
  TranInt(f.FireFreq, ISE_FireFreq, false);
  TranInt(f.Fire_dy, ISE_Fire_dy, false);
  TranMonth(f.Fire_mn, CoB_Fire_mn, false);
  TranChecked(f.FireRandom, ChB_FireRandom, false);
  TranFloat(f.eps_fire, SSE_eps_fire, false, 100);
  TranFloat(f.be_CH4, SSE_be_CH4, false, 100);
  TranFloat(f.be_COx, SSE_be_COx, false, 100);
  TranFloat(f.be_N2O, SSE_be_N2O, false, 100);
  TranFloat(f.fN_ash, SSE_fN_ash, false, 100);
  TranFloat(f.gam_ash, SSE_gam_ash, false, 100);
  FSim->SetFireParams(f);
}

void TFirePanel::UserChange() {
  // Ignored while ToControls fills the controls, so loading never writes back or reports a change.
  if (!FFormSet) return;
  FromControls();
  emit Changed();
}

}  // namespace verda::ui
