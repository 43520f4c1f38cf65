/*
 * Copies values between record fields and Qt controls, one direction per call, and formats numbers
 * for captions and grid cells. Numeric transfers multiply by f on the way to the control and
 * divide on the way back. Integer results are rounded and clamped to the Integer range, and
 * spin-edit values are limited to the control's range before dividing. Dates go through a day
 * count from a fixed day zero. The tree helpers keep the current node bold.
 */
#include "ui/widgets/Transfer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "model/KWMath.h"
#include "model/KWUtils.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui {

namespace {

// A TDateTime's whole part counts days from this date.
const QDate DayZero(1899, 12, 30);

// Saturates instead of overflowing when f * value leaves the Integer range.
Integer RoundToInteger(double v) {
  const auto r = Round(v);
  return static_cast<Integer>(std::clamp<std::int64_t>(r, std::numeric_limits<Integer>::min(),
                                                       std::numeric_limits<Integer>::max()));
}

// The integer control's value, limited to its range when MinValue < MaxValue.
Integer Limited(const TISpinEdit* c) {
  const Integer v = c->Value();
  // MinValue >= MaxValue means no limits; with 1..100, a text of 250 reads as 100.
  return c->MinValue() < c->MaxValue() ? std::clamp(v, c->MinValue(), c->MaxValue()) : v;
}

}  // namespace

void TranDate(TDateTime& value, QDateEdit* control, bool toControl) {
  // floor drops the time of day: 2.75 gives day zero plus 2, that is 1 Jan 1900; -0.5 floors to
  // -1.
  if (toControl)
    control->setDate(DayZero.addDays(static_cast<qint64>(std::floor(value))));
  else
    value = static_cast<TDateTime>(DayZero.daysTo(control->date()));
}

void UseShortDateFormat(QDateEdit* control) {
  QString format = QLocale().dateFormat(QLocale::ShortFormat);
  // "d/M/yy" becomes "d/M/yyyy"; a format that already has yyyy is left alone.
  if (!format.contains(QStringLiteral("yyyy"))) format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  control->setDisplayFormat(format);
}

void TranInt(Integer& value, TISpinEdit* control, bool toControl, double f) {
  if (toControl)
    control->SetValue(RoundToInteger(f * value));
  else
    value = RoundToInteger(Limited(control) / f);
}

void TranSingle(Single& value, TISpinEdit* control, bool toControl, double f) {
  if (toControl)
    control->SetValue(RoundToInteger(static_cast<double>(value) * f));
  else
    value = static_cast<Single>(Limited(control) / f);
}

void TranFloat(Single& value, TSSpinEdit* control, bool toControl, double f) {
  if (toControl) {
    control->SetValue(static_cast<Single>(static_cast<double>(value) * f));
  } else {
    Single v = control->Value();
    if (control->MaxValue() > control->MinValue()) v = std::clamp(v, control->MinValue(), control->MaxValue());
    value = static_cast<Single>(static_cast<double>(v) / f);
  }
}

void TranText(std::string& value, QLineEdit* control, bool toControl) {
  if (toControl)
    control->setText(QString::fromStdString(value));
  else
    value = control->text().toStdString();
}

void TranChecked(bool& value, QAbstractButton* control, bool toControl) {
  if (toControl)
    control->setChecked(value);
  else
    value = control->isChecked();
}

void TranIndex(Integer& value, QComboBox* control, bool toControl) {
  if (toControl)
    control->setCurrentIndex(value);
  else
    value = control->currentIndex();
}

void TranIndex(Integer& value, QListWidget* control, bool toControl) {
  if (toControl)
    control->setCurrentRow(value);
  else
    value = control->currentRow();
}

void TranRadio(Integer& value, QButtonGroup* group, bool toControl) {
  if (!toControl) {
    // checkedId gives -1 when no button is checked.
    value = group->checkedId();
    return;
  }
  // button(value) is null when no button has that id.
  if (QAbstractButton* b = group->button(value)) {
    b->setChecked(true);
  } else if (QAbstractButton* checked = group->checkedButton()) {
    // No item of that index: none is checked.
    const bool exclusive = group->exclusive();
    // An exclusive group keeps its checked button checked, so exclusivity is lifted while it is
    // unchecked and then restored.
    group->setExclusive(false);
    checked->setChecked(false);
    group->setExclusive(exclusive);
  }
}

void TranMonth(Integer& value, QComboBox* control, bool toControl) {
  if (toControl)
    control->setCurrentIndex(value - 1);
  else
    value = control->currentIndex() + 1;
}

void FillMonths(QComboBox* control) {
  control->clear();
  // One item per MonthNames entry, in their order.
  for (const char* name : MonthNames) control->addItem(QString::fromLatin1(name));
  control->setCurrentIndex(0);
}

void FormatValue(QLabel* caption, double value, double f) {
  caption->setText(QString::fromStdString(verda::FormatValue(value, f)));
}

void FormatWhole(QLabel* caption, double value, double f) {
  caption->setText(QString::fromStdString(verda::FormatWhole(value, f)));
}

void SetCell(QTableWidget* grid, int row, int col, double value, double f, int decimals) {
  // The table takes ownership of the new item.
  auto* item = new QTableWidgetItem(QString::fromStdString(FormatCell(value, f, decimals)));
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->setItem(row, col, item);
}

void BoldSelectedNode(QTreeWidget* tree) {
  const QTreeWidgetItem* selected = tree->currentItem();
  // The iterator visits every node, children included, so nested pages are reset too.
  for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
    QFont font = (*it)->font(0);
    font.setBold(*it == selected);
    (*it)->setFont(0, font);
  }
}

void ConnectBoldSelection(QTreeWidget* tree) {
  // The tree is the connection's context, so the connection ends with the tree; the direct call
  // shows the current node bold at once.
  QObject::connect(tree, &QTreeWidget::currentItemChanged, tree, [tree] { BoldSelectedNode(tree); });
  BoldSelectedNode(tree);
}

}  // namespace verda::ui
