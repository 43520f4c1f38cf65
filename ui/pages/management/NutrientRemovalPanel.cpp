/*
 * Edits one simulation value, the share of dung and urine nutrients removed, through a single
 * percentage spin edit. ToControls loads it with FFormSet off so the edit's handler ignores the
 * load; a user edit stores the value and emits Changed.
 */
#include "ui/pages/management/NutrientRemovalPanel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/pages/PageParts.h"
#include "ui/pages/management/PanelControls.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {

TNutrientRemovalPanel::TNutrientRemovalPanel(QWidget* parent) : TManagementPanel(parent) {
  auto* v = new QVBoxLayout(this);
  QFormLayout* form = nullptr;
  auto* box = NewFormGroup("Nutrient removal", form);
  auto* note = new QLabel(
      "The share of the nitrogen and other nutrients in dung and urine that leaves the paddocks (for example "
      "to a dairy shed or yards) instead of returning to the soil.");
  note->setWordWrap(true);
  form->addRow(note);
  SSE_NuRemoved = NewSSE("Nutrients in dung and urine removed", 0, 100, 0.1f);
  SSE_NuRemoved->setObjectName("SSE_NuRemoved");
  AddRow(form, "Nutrients in dung and urine removed", SSE_NuRemoved, "%");
  v->addWidget(box);
  v->addStretch();
  // Runs on leaving the edit or pressing its arrows, and does nothing while ToControls is filling
  // the control.
  OnSpinEdit(SSE_NuRemoved, this, [this] {
    if (!FFormSet) return;
    FromControls();
    emit Changed();
  });
}

void TNutrientRemovalPanel::ToControls() {
  FFormSet = false;
  Single removed = FSim->NuRemoved();
  // The factor 100 scales the stored value to the edit's 0..100 % range.
  TranFloat(removed, SSE_NuRemoved, true, 100);
  FFormSet = true;
}

void TNutrientRemovalPanel::FromControls() {
  Single removed = FSim->NuRemoved();
  TranFloat(removed, SSE_NuRemoved, false, 100);
  FSim->SetNuRemoved(removed);
}

}  // namespace verda::ui
