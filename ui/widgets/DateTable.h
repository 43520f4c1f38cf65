// A table of dated entries (cut dates, graze dates with head counts, fertilizer dates with nitrate
// and ammonium, irrigation dates with amounts): Paste replaces its rows with the clipboard's
// tab-separated text, keeping the rows that begin with a date; Clear empties it.
#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "model/KWStuff.h"

class QPushButton;
class QTableWidget;

namespace verda::ui {

// One row: its date and the values of the further columns, in display units.
struct TDateRow {
  TDateTime Date = 0;
  std::vector<double> Values;
};

// A further column: its heading and the decimals its values are shown with.
struct TDateColumn {
  QString Heading;
  int Decimals = 0;
};

class TDateTable : public QWidget {
  Q_OBJECT

 public:
  // The most dated rows the simulation takes from a table.
  static constexpr int MaxRows = 4000;

  // caption names the table; the first column is "Date", columns follow it.
  TDateTable(const QString& caption, const std::vector<TDateColumn>& columns, QWidget* parent = nullptr);

  // Shows the rows without raising Edited.
  void SetRows(const std::vector<TDateRow>& rows);
  // The rows whose first cell reads as a date, in table order, at most MaxRows; a value cell that
  // does not read as a number gives 0.
  std::vector<TDateRow> Rows() const;
  int RowCount() const;
  // The user pasted, cleared or edited a cell since the rows were last shown.
  bool Modified() const { return FModified; }

  // Replaces the rows with text (one row per line, cells separated by tabs), then drops, from the
  // last row to the first, every row whose first cell is not a date. Beyond MaxRows dated rows the
  // rest are dropped and the user is told. Raises Edited.
  void PasteText(const QString& text);

  QTableWidget* Grid() const { return ASG_Dates; }
  QPushButton* PasteButton() const { return Btn_Paste; }
  QPushButton* ClearButton() const { return Btn_Clear; }

  // A date in the user's regional short format (two- or four-digit year), or as d/mm/yyyy or
  // yyyy-mm-dd, which files and other programs write whatever the region.
  static std::optional<TDateTime> ReadDate(const QString& text);
  // The date as the table shows it: the regional short format with a four-digit year.
  static QString DateText(TDateTime date);

 signals:
  // The user pasted, cleared or edited a cell.
  void Edited();

 private:
  void Paste();
  void Clear();
  void SetCell(int row, int col, const QString& text);

  std::vector<TDateColumn> FColumns;
  bool FFilling = false;
  bool FModified = false;
  QTableWidget* ASG_Dates = nullptr;
  QPushButton* Btn_Paste = nullptr;
  QPushButton* Btn_Clear = nullptr;
};

}  // namespace verda::ui
