/*
 * Edits three supplements (forage, concentrate and mixed ration), each with three spin boxes for
 * NDF, protein and NDF digestibility. These are stored as fractions and shown as percentages. Each
 * edit writes all three supplements back and emits Changed.
 */
#include "ui/pages/management/SupplementPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/pages/PageParts.h"
#include "ui/pages/management/PanelWiring.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {

namespace {

// The order matches FRows and the Forage, Conc, MR order of the arrays in ToControls and
// FromControls.
const char* const SuppCaptions[] = {"Forage", "Concentrate", "Mixed ration"};

}  // namespace

TSupplementPanel::TSupplementPanel(QWidget* parent) : TManagementPanel(parent) {
  auto* v = new QVBoxLayout(this);
  auto* h = new QHBoxLayout;
  for (int s = 0; s < suCount; ++s) {
    QFormLayout* form = nullptr;
    auto* box = NewFormGroup(SuppCaptions[s], form);
    const QString name = SuppCaptions[s];
    TRow& r = FRows[static_cast<std::size_t>(s)];
    r.fF = NewSSE("NDF, % - " + name, 0, 100, 0.1f);
    r.fP = NewSSE("Protein, % - " + name, 0, 100, 0.1f);
    r.digF = NewSSE("NDF digestibility, % - " + name, 0, 100, 0.1f);
    form->addRow("NDF, %", r.fF);
    form->addRow("Protein, %", r.fP);
    form->addRow("NDF digestibility, %", r.digF);
    for (TSSpinEdit* e : {r.fF, r.fP, r.digF}) OnEdited(e, this, [this] { UserChange(); });
    h->addWidget(box);
  }
  h->addStretch();
  v->addLayout(h);
  auto* note = new QLabel("Percentages of the supplement's dry matter; the digestibility is that of its fibre (NDF).");
  note->setWordWrap(true);
  v->addWidget(note);
  v->addStretch();
}

void TSupplementPanel::ToControls() {
  FFormSet = false;
  const TAnimalSupp supps[suCount] = {FSim->Forage(), FSim->Conc(), FSim->MR()};
  for (int s = 0; s < suCount; ++s) {
    TAnimalSupp a = supps[s];
    const TRow& r = FRows[static_cast<std::size_t>(s)];
    // A factor of 100 shows a fraction as a percentage, e.g. 0.35 becomes 35.
    TranFloat(a.fF, r.fF, true, 100);
    TranFloat(a.fP, r.fP, true, 100);
    TranFloat(a.digF, r.digF, true, 100);
  }
  FFormSet = true;
}

void TSupplementPanel::FromControls() {
  // Each record starts as a copy of the current supplement, so members not on this panel are
  // written back unchanged.
  TAnimalSupp supps[suCount] = {FSim->Forage(), FSim->Conc(), FSim->MR()};
  for (int s = 0; s < suCount; ++s) {
    TAnimalSupp& a = supps[s];
    const TRow& r = FRows[static_cast<std::size_t>(s)];
    TranFloat(a.fF, r.fF, false, 100);
    TranFloat(a.fP, r.fP, false, 100);
    TranFloat(a.digF, r.digF, false, 100);
  }
  FSim->SetForage(supps[suForage]);
  FSim->SetConc(supps[suConc]);
  FSim->SetMR(supps[suMR]);
}

void TSupplementPanel::UserChange() {
  if (!FFormSet) return;
  FromControls();
  emit Changed();
}

}  // namespace verda::ui
