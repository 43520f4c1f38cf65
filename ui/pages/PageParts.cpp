/*
 * Small factories give each farm page the same control setup. The spin edit makers set the range,
 * the step and a minimum width and name the control after its caption. AddRow puts a unit label
 * after a control, and NewFormGroup makes a group box whose form is handed back.
 */
#include "ui/pages/PageParts.h"

#include <QHBoxLayout>

namespace verda::ui {

TSSpinEdit* NewSSE(const QString& caption, Single min, Single max, Single increment, QWidget* parent) {
  auto* e = new TSSpinEdit(parent);
  e->SetMinValue(min);
  e->SetMaxValue(max);
  e->SetIncrement(increment);
  e->setMinimumWidth(90);
  return Named(e, caption);
}

TISpinEdit* NewISE(const QString& caption, Integer min, Integer max, QWidget* parent) {
  auto* e = new TISpinEdit(parent);
  e->SetMinValue(min);
  e->SetMaxValue(max);
  e->setMinimumWidth(70);
  return Named(e, caption);
}

void AddRow(QFormLayout* form, const QString& caption, QWidget* control, const QString& unit) {
  if (unit.isEmpty()) {
    form->addRow(caption, control);
    return;
  }
  auto* row = new QWidget;
  auto* h = new QHBoxLayout(row);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(control);
  h->addWidget(new QLabel(unit));
  h->addStretch();
  form->addRow(caption, row);
}

QGroupBox* NewFormGroup(const QString& title, QFormLayout*& form, QWidget* parent) {
  auto* g = new QGroupBox(title, parent);
  form = new QFormLayout(g);
  // Fields keep their size hint instead of stretching across the form.
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  return g;
}

}  // namespace verda::ui
