/*
 * Builds a captioned grid whose first column holds dates and whose further columns hold numbers,
 * with Paste and Clear buttons beneath it. Dates are held as whole day counts from DayZero and
 * shown in the regional short format with a four-digit year. SetRows fills the grid with FFilling
 * set, so the itemChanged handler neither marks the table modified nor raises Edited. Rows reads
 * the grid back and skips undated rows. PasteText, Paste and Clear replace the contents, then set
 * FModified and raise Edited themselves.
 */
#include "ui/widgets/DateTable.h"

#include <cmath>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "farm/ScheduleRules.h"
#include "ui/Prompter.h"
#include "ui/dialogs/DialogParts.h"

namespace verda::ui {

namespace {

// Day numbers count from this date: it is day 0 and the day after it is day 1.
const QDate DayZero(1899, 12, 30);

// The regional short date format with its year widened to four digits.
QString LongYearFormat() {
  QString format = QLocale().dateFormat(QLocale::ShortFormat);
  // The format is only widened when it has no four-digit year; replacing "yy" inside "yyyy" would
  // double it to eight letters.
  if (!format.contains(QStringLiteral("yyyy"))) format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  return format;
}

// A text the regional format rejects gets a second try in the C locale, which reads a point as the
// decimal mark; an empty, unreadable, infinite or NaN text gives 0.
double ReadNumber(const QString& text) {
  bool ok = false;
  const QString t = text.trimmed();
  double v = QLocale().toDouble(t, &ok);
  if (!ok) v = QLocale::c().toDouble(t, &ok);
  return ok && std::isfinite(v) ? v : 0;
}

const char* const Help =
    "Paste replaces the rows with the text on the clipboard: one row per line, the cells separated by "
    "tabs, the date first (as a spreadsheet copies a range). Rows whose first cell is not a date are "
    "dropped, so a heading row or a blank row may be copied with the data. Dates are read in your "
    "regional date format and also as d/mm/yyyy and yyyy-mm-dd. At most 4,000 dated rows are taken. "
    "Clear empties the table.";

}  // namespace

TDateTable::TDateTable(const QString& caption, const std::vector<TDateColumn>& columns, QWidget* parent)
    : QWidget(parent), FColumns(columns) {
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  // The column count is one date column plus one per further column.
  ASG_Dates = Named(new QTableWidget(0, 1 + static_cast<int>(columns.size())), caption);
  ASG_Dates->setObjectName("ASG_" + caption);
  QStringList headings{"Date"};
  for (const TDateColumn& c : columns) headings << c.Heading;
  ASG_Dates->setHorizontalHeaderLabels(headings);
  // Fixed widths: sizing to the contents would measure every cell of a long pasted list.
  ASG_Dates->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Each column gets 130 pixels, e.g. three further columns give a minimum of 520.
  ASG_Dates->setMinimumWidth(130 * (1 + static_cast<int>(columns.size())));
  ASG_Dates->verticalHeader()->setDefaultSectionSize(ASG_Dates->fontMetrics().height() + 6);
  ASG_Dates->horizontalHeader()->setAccessibleName(caption + " columns");
  ASG_Dates->verticalHeader()->setAccessibleName(caption + " rows");
  if (auto* corner = ASG_Dates->findChild<QAbstractButton*>()) corner->setAccessibleName("Select all of " + caption);
  ASG_Dates->setToolTip(Help);
  ASG_Dates->setWhatsThis(Help);
  ASG_Dates->setMinimumHeight(120);
  v->addWidget(ASG_Dates, 1);
  auto* buttons = new QHBoxLayout;
  Btn_Paste = Named(new QPushButton("Paste"), "Paste");
  Btn_Clear = Named(new QPushButton("Clear"), "Clear");
  Btn_Paste->setToolTip(Help);
  buttons->addWidget(Btn_Paste);
  buttons->addWidget(Btn_Clear);
  buttons->addStretch();
  v->addLayout(buttons);
  connect(Btn_Paste, &QPushButton::clicked, this, &TDateTable::Paste);
  connect(Btn_Clear, &QPushButton::clicked, this, &TDateTable::Clear);
  // Every change to a cell arrives here; SetRows, PasteText and Clear set FFilling around their
  // own changes so these do not count as user edits.
  connect(ASG_Dates, &QTableWidget::itemChanged, this, [this] {
    if (FFilling) return;
    FModified = true;
    emit Edited();
  });
}

// The formats are tried in order and the first that parses wins. In a region whose short format is
// dd/MM/yy, "03/04/25" parses as 1925, so it is moved to 2025, while "03/04/45" stays 1945.
std::optional<TDateTime> TDateTable::ReadDate(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  const QString formats[] = {QLocale().dateFormat(QLocale::ShortFormat), LongYearFormat(), QStringLiteral("d/M/yyyy"),
                             QStringLiteral("yyyy-M-d")};
  for (const QString& f : formats) {
    QDate d = QDate::fromString(t, f);
    if (!d.isValid()) continue;
    // A two-digit year means 1930 to 2029, as the desktop's regional settings read it.
    if (!f.contains(QStringLiteral("yyyy")) && d.year() < 1930) d = d.addYears(100);
    // Dates before DayZero give negative counts.
    return static_cast<TDateTime>(DayZero.daysTo(d));
  }
  return std::nullopt;
}

QString TDateTable::DateText(TDateTime date) {
  // The floor drops any fraction of a day, so 10.75 shows as day 10.
  return QLocale().toString(DayZero.addDays(static_cast<qint64>(std::floor(date))), LongYearFormat());
}

void TDateTable::SetCell(int row, int col, const QString& text) {
  auto* item = new QTableWidgetItem(text);
  // Value columns are right-aligned; the date column keeps the default alignment.
  if (col > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ASG_Dates->setItem(row, col, item);
}

// Setting the count to 0 first discards every old item. A row with fewer values than columns shows
// 0 for the missing ones, and extra values are ignored. FModified is cleared because the grid now
// matches the data.
void TDateTable::SetRows(const std::vector<TDateRow>& rows) {
  FFilling = true;
  ASG_Dates->setRowCount(0);
  ASG_Dates->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const TDateRow& row = rows[static_cast<std::size_t>(r)];
    SetCell(r, 0, DateText(row.Date));
    for (std::size_t c = 0; c < FColumns.size(); ++c) {
      const double value = c < row.Values.size() ? row.Values[c] : 0;
      SetCell(r, static_cast<int>(c) + 1, QLocale().toString(value, 'f', FColumns[c].Decimals));
    }
  }
  FFilling = false;
  FModified = false;
}

int TDateTable::RowCount() const { return ASG_Dates->rowCount(); }

std::vector<TDateRow> TDateTable::Rows() const {
  std::vector<TDateRow> rows;
  // The limit counts only dated rows, so undated rows in between never use up any of the MaxRows.
  for (int r = 0; r < ASG_Dates->rowCount() && static_cast<int>(rows.size()) < MaxRows; ++r) {
    const QTableWidgetItem* first = ASG_Dates->item(r, 0);
    const std::optional<TDateTime> date = first ? ReadDate(first->text()) : std::nullopt;
    if (!date) continue;
    TDateRow row{*date, {}};
    for (std::size_t c = 0; c < FColumns.size(); ++c) {
      const QTableWidgetItem* cell = ASG_Dates->item(r, static_cast<int>(c) + 1);
      row.Values.push_back(cell ? ReadNumber(cell->text()) : 0);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// The grid first gets one row per line, and cells beyond the grid's column count are dropped. A
// trailing newline gives an empty last line, which goes in the next pass as undated.
void TDateTable::PasteText(const QString& text) {
  QStringList lines = text.split('\n');
  FFilling = true;
  ASG_Dates->setRowCount(0);
  ASG_Dates->setRowCount(static_cast<int>(lines.size()));
  for (int r = 0; r < lines.size(); ++r) {
    QString line = lines[r];
    // This strips the carriage return that Windows-style line ends leave on each line.
    if (line.endsWith('\r')) line.chop(1);
    const QStringList cells = line.split('\t');
    for (int c = 0; c < cells.size() && c < ASG_Dates->columnCount(); ++c) SetCell(r, c, cells[c].trimmed());
  }
  // Rows are removed from the bottom up, so removing a row never shifts rows that have not been
  // checked yet.
  for (int r = ASG_Dates->rowCount() - 1; r >= 0; --r) {
    const QTableWidgetItem* first = ASG_Dates->item(r, 0);
    if (first == nullptr || !ReadDate(first->text())) ASG_Dates->removeRow(r);
  }
  const bool tooMany = ASG_Dates->rowCount() > MaxRows;
  // Truncating keeps the first MaxRows dated rows in their pasted order.
  if (tooMany) ASG_Dates->setRowCount(MaxRows);
  FFilling = false;
  FModified = true;
  // The message comes after the grid is final and FFilling is cleared.
  if (tooMany) Prompter::Current().Message(TMessageKind::Information, DatedEntriesLimitMessage);
  emit Edited();
}

void TDateTable::Paste() { PasteText(QApplication::clipboard()->text()); }

// FModified is set even on an already empty table, so clearing always counts as an edit.
void TDateTable::Clear() {
  FFilling = true;
  ASG_Dates->setRowCount(0);
  FFilling = false;
  FModified = true;
  emit Edited();
}

}  // namespace verda::ui
