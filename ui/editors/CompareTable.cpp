// The comparison table: Display, Remove, Primary, Copy and Clear over a grid whose column 0 holds
// the captions.
#include "ui/editors/CompareTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>

#include "ui/widgets/ISpinEdit.h"

namespace verda::ui {

namespace {

QPushButton* Button(const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setAccessibleName(caption);
  return b;
}

// Min and max both start at min, so the number is fixed there until Renumber raises the max to the
// count of sets shown.
TISpinEdit* Number(const QString& name, Integer min, QWidget* parent) {
  auto* e = new TISpinEdit(parent);
  e->setAccessibleName(name);
  e->SetMinValue(min);
  e->SetMaxValue(min);
  e->SetValue(min);
  return e;
}

QTableWidgetItem* Cell(const QString& text, Qt::Alignment align) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(align | Qt::AlignVCenter);
  // The flags leave out ItemIsEditable, so every cell is read-only.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

// FRows returns the name and rows of the current set each time Display runs. The grid keeps the
// column numbers in row 0, the set names in row 1, and from FirstValueRow on the captions in
// column 0 with one column per set. Clear at the end sets up the empty table.
TCompareTable::TCompareTable(TRowsOfSet rows, QWidget* parent) : QWidget(parent), FRows(std::move(rows)) {
  auto* grid = new QGridLayout(this);
  auto* display = Button("Display", this);
  Btn_Remove = Button("Remove", this);
  Btn_Primary = Button("Primary", this);
  auto* copy = Button("Copy", this);
  auto* clear = Button("Clear", this);
  ISE_RemoveASG = Number("Remove set number", 1, this);
  ISE_PrimaryASG = Number("Primary set number", 2, this);
  grid->addWidget(display, 0, 0);
  grid->addWidget(new QLabel("Display the current selected parameter set  ", this), 0, 1, 1, 2);
  grid->addWidget(Btn_Remove, 1, 0);
  grid->addWidget(ISE_RemoveASG, 1, 1);
  grid->addWidget(new QLabel("Remove the specified parameter set from the table", this), 1, 2);
  grid->addWidget(Btn_Primary, 2, 0);
  grid->addWidget(ISE_PrimaryASG, 2, 1);
  grid->addWidget(new QLabel("Make the specified parameter set the primary, which moves it to column 1", this), 2, 2);
  grid->addWidget(copy, 3, 0);
  grid->addWidget(clear, 3, 1);
  grid->addWidget(new QLabel("The parameter set in column 1 is the primary set and values for other sets are "
                             "compared with this one. If the values are different then it shows in blue.",
                             this),
                  4, 0, 1, 3);
  ASG_Compare = new QTableWidget(this);
  ASG_Compare->setAccessibleName("Parameter set comparison");
  ASG_Compare->horizontalHeader()->hide();
  ASG_Compare->verticalHeader()->hide();
  ASG_Compare->horizontalHeader()->setAccessibleName("Column headings");
  ASG_Compare->verticalHeader()->setAccessibleName("Row headings");
  // Only the table's corner button is a QAbstractButton child here, since the headers are hidden.
  for (auto* corner : ASG_Compare->findChildren<QAbstractButton*>()) corner->setAccessibleName("Select all");
  grid->addWidget(ASG_Compare, 5, 0, 1, 3);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(5, 1);

  connect(display, &QPushButton::clicked, this, &TCompareTable::Display);
  connect(Btn_Remove, &QPushButton::clicked, this, &TCompareTable::Remove);
  connect(Btn_Primary, &QPushButton::clicked, this, &TCompareTable::Primary);
  connect(copy, &QPushButton::clicked, this, &TCompareTable::Copy);
  connect(clear, &QPushButton::clicked, this, &TCompareTable::Clear);
  Clear();
}

void TCompareTable::SetLabels(const std::vector<TCompareRow>& rows) {
  // Row r of the set goes to table row FirstValueRow + r; heading rows are shown in italics.
  ASG_Compare->setRowCount(FirstValueRow + static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const TCompareRow& row = rows[static_cast<std::size_t>(r)];
    QTableWidgetItem* label = Cell(row.Caption, Qt::AlignLeft);
    QFont font = label->font();
    font.setItalic(row.Heading);
    label->setFont(font);
    ASG_Compare->setItem(FirstValueRow + r, 0, label);
  }
}

void TCompareTable::ShowLabels(const std::vector<TCompareRow>& rows) {
  // From now on Clear keeps these captions and drops only the value columns.
  FKeepLabels = true;
  SetLabels(rows);
  ASG_Compare->resizeColumnsToContents();
  ASG_Compare->resizeRowsToContents();
}

void TCompareTable::Display() {
  const auto [name, rows] = FRows();
  // Captions come from the first set shown after a Clear. Later sets are placed by position, so
  // rows line up only when every set returns its rows in the same order.
  if (Fasg_loaded == 0) SetLabels(rows);
  ++Fasg_loaded;
  ASG_Compare->setColumnCount(Fasg_loaded + 1);
  ASG_Compare->setItem(1, Fasg_loaded, Cell(name, Qt::AlignHCenter));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const TCompareRow& row = rows[static_cast<std::size_t>(r)];
    // Headings and empty values leave their cell empty; Recolour skips such cells.
    if (!row.Heading && !row.Value.isEmpty())
      ASG_Compare->setItem(FirstValueRow + r, Fasg_loaded, Cell(row.Value, Qt::AlignRight));
  }
  Renumber();
}

void TCompareTable::Remove() {
  const int col = ISE_RemoveASG->Value();
  if (col < 1 || col > Fasg_loaded) return;
  // Removing a column shifts the later sets one column left; Renumber then rewrites the numbers in
  // row 0.
  ASG_Compare->removeColumn(col);
  --Fasg_loaded;
  Renumber();
}

void TCompareTable::Primary() {
  const int col = ISE_PrimaryASG->Value();
  if (col < 2 || col > Fasg_loaded) return;
  for (int r = 0; r < ASG_Compare->rowCount(); ++r) {
    QTableWidgetItem* moved = ASG_Compare->takeItem(r, col);
    // The chosen column is rotated into column 1 and the columns before it each move one right.
    // Example: with 4 sets and col 3, the order 1 2 3 4 becomes 3 1 2 4. The captions in column 0
    // stay put.
    for (int c = col; c > 1; --c) ASG_Compare->setItem(r, c, ASG_Compare->takeItem(r, c - 1));
    ASG_Compare->setItem(r, 1, moved);
  }
  Renumber();
}

void TCompareTable::Copy() const {
  QString text;
  for (int r = 0; r < ASG_Compare->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < ASG_Compare->columnCount(); ++c) {
      const QTableWidgetItem* item = ASG_Compare->item(r, c);
      cells << (item != nullptr ? item->text() : QString());
    }
    // Each row becomes tab-separated text ending in CR LF, including the number row and the
    // caption column; empty cells become empty text.
    text += cells.join('\t') + "\r\n";
  }
  QApplication::clipboard()->setText(text);
}

void TCompareTable::Clear() {
  Fasg_loaded = 0;
  if (!FKeepLabels) {
    // clear() deletes the items but keeps the row count, so the count is cut back to the header
    // rows.
    ASG_Compare->clear();
    ASG_Compare->setRowCount(FirstValueRow);
  }
  ASG_Compare->setColumnCount(1);
  Renumber();
}

// Numbers the columns, sets the two numbers' limits to the sets shown and colours the differences.
void TCompareTable::Renumber() {
  for (int c = 1; c <= Fasg_loaded; ++c) ASG_Compare->setItem(0, c, Cell(QString::number(c), Qt::AlignHCenter));
  // The max is kept at least 1 and 2, so min never exceeds max when few sets are shown. The
  // current values are then applied again under the new limits.
  ISE_RemoveASG->SetMaxValue(std::max(1, Fasg_loaded));
  ISE_PrimaryASG->SetMaxValue(std::max(2, Fasg_loaded));
  ISE_RemoveASG->SetValue(ISE_RemoveASG->Value());
  ISE_PrimaryASG->SetValue(ISE_PrimaryASG->Value());
  // Remove needs at least one set and Primary needs at least two.
  Btn_Remove->setEnabled(Fasg_loaded >= 1);
  Btn_Primary->setEnabled(Fasg_loaded >= 2);
  Recolour();
  ASG_Compare->resizeColumnsToContents();
  ASG_Compare->resizeRowsToContents();
}

void TCompareTable::Recolour() {
  const QColor text = palette().color(QPalette::Text);
  // Colouring starts at FirstValueRow, so the number and name rows are never coloured. A cell in
  // columns 2 and up turns blue when its text differs from column 1 in the same row; column 1
  // keeps the palette's text colour.
  for (int r = FirstValueRow; r < ASG_Compare->rowCount(); ++r) {
    const QTableWidgetItem* primary = ASG_Compare->item(r, 1);
    for (int c = 1; c <= Fasg_loaded; ++c) {
      QTableWidgetItem* item = ASG_Compare->item(r, c);
      if (item == nullptr) continue;
      const bool differs = c >= 2 && primary != nullptr && item->text() != primary->text();
      item->setForeground(differs ? QColor(Qt::blue) : text);
    }
  }
}

}  // namespace verda::ui
