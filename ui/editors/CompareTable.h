// The comparison page of the parameter set editors: sets shown side by side, column 1 the primary
// set, any value of another column that differs from column 1 in blue.
#pragma once

#include <functional>
#include <vector>

#include <QString>
#include <QWidget>

class QPushButton;
class QTableWidget;

namespace verda::ui {

class TISpinEdit;

// One row of the comparison table: its caption and the set's value as shown. A heading row shows
// its caption in italics and no value; a row with neither caption nor value stays empty.
struct TCompareRow {
  QString Caption;
  QString Value;
  bool Heading = false;
};

class TCompareTable : public QWidget {
  Q_OBJECT

 public:
  // rows gives the current set's name (first) and its rows when "Display" is pressed.
  using TRowsOfSet = std::function<std::pair<QString, std::vector<TCompareRow>>()>;
  explicit TCompareTable(TRowsOfSet rows, QWidget* parent = nullptr);

  int asg_loaded() const { return Fasg_loaded; }
  int asg_colcount() const { return Fasg_loaded + 1; }
  QTableWidget* Grid() const { return ASG_Compare; }
  // Fills the label column before any set is shown; Clear then keeps it.
  void ShowLabels(const std::vector<TCompareRow>& rows);
  // Row 0 numbers the sets, row 1 names them; the parameters follow.
  static constexpr int FirstValueRow = 2;

 private:
  void Display();
  void Remove();
  void Primary();
  void Copy() const;
  void Clear();
  void Recolour();
  void Renumber();

  void SetLabels(const std::vector<TCompareRow>& rows);

  TRowsOfSet FRows;
  bool FKeepLabels = false;
  int Fasg_loaded = 0;
  QTableWidget* ASG_Compare = nullptr;
  TISpinEdit* ISE_RemoveASG = nullptr;
  TISpinEdit* ISE_PrimaryASG = nullptr;
  QPushButton* Btn_Remove = nullptr;
  QPushButton* Btn_Primary = nullptr;
};

}  // namespace verda::ui
