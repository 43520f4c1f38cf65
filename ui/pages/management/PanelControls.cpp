/*
 * Builders and accessors for widgets the management panels reuse: radio buttons whose group id is
 * the option value, a day and month row, a row with a unit label, a stacked widget sized to its
 * shown page, and a checkable paddock list addressed by 1-based paddock number.
 */
#include "ui/pages/management/PanelControls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>

#include "ui/dialogs/DialogParts.h"
#include "ui/widgets/Transfer.h"

namespace verda::ui {

QRadioButton* AddRadio(QButtonGroup* group, int id, const QString& caption, const QString& field) {
  auto* b = Named(new QRadioButton(caption), caption);
  // The name is RB_<field>_<id>; for example, field SP_CutOption with id 1 gives
  // RB_SP_CutOption_1. The group's checkedId reports this id.
  b->setObjectName(QString("RB_%1_%2").arg(field).arg(id));
  group->addButton(b, id);
  return b;
}

QWidget* NewDayMonth(const QString& caption, TISpinEdit*& day, QComboBox*& month) {
  auto* row = new QWidget;
  auto* h = new QHBoxLayout(row);
  h->setContentsMargins(0, 0, 0, 0);
  day = Named(new TISpinEdit, caption + " day");
  // The day range is 1..31 whatever month is chosen; no per-month limit is applied here.
  day->SetMinValue(1);
  day->SetMaxValue(31);
  day->setMinimumWidth(60);
  month = Named(new QComboBox, caption + " month");
  FillMonths(month);
  h->addWidget(day);
  h->addWidget(month);
  row->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return row;
}

QWidget* WithUnit(QWidget* control, const QString& unit) {
  auto* w = new QWidget;
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(control);
  if (!unit.isEmpty()) h->addWidget(new QLabel(unit));
  h->addStretch();
  return w;
}

void SizeToShownPage(QStackedWidget* stack) {
  auto fit = [stack] {
    for (int i = 0; i < stack->count(); ++i) {
      // Hidden pages get Ignored so the stack's size hint leaves them out, while the shown page
      // keeps Preferred.
      const QSizePolicy::Policy p = i == stack->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
      stack->widget(i)->setSizePolicy(p, p);
    }
    stack->updateGeometry();
  };
  // The sizing is reapplied on every page change, with the stack as context so the connection ends
  // with it; the direct call sizes the first page shown.
  QObject::connect(stack, &QStackedWidget::currentChanged, stack, fit);
  fit();
}

QListWidget* NewPaddockList(const QString& caption) {
  auto* l = Named(new QListWidget, caption);
  for (int p = 1; p <= MaxPaddocks; ++p) {
    auto* item = new QListWidgetItem(QString("Paddock %1").arg(p), l);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  l->setMinimumWidth(140);
  return l;
}

// pdk is 1-based, so paddock 1 is item 0.
bool PaddockChecked(const QListWidget* list, int pdk) { return list->item(pdk - 1)->checkState() == Qt::Checked; }

void SetPaddockChecked(QListWidget* list, int pdk, bool checked) {
  list->item(pdk - 1)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

}  // namespace verda::ui
