// Moves a value between a record field and a control, in the direction the flag gives (true: field
// to control; false: control to field), with a unit factor f of display units per stored unit; and
// the window's display formats: values in captions, whole numbers, grid cells, month lists.
#pragma once

#include <string>

#include "model/KWStuff.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QTreeWidget;

namespace verda::ui {

class TISpinEdit;
class TSSpinEdit;

void TranDate(TDateTime& value, QDateEdit* control, bool toControl);
// A date picker in the user's short date format, its year always shown with four digits (runs
// span centuries).
void UseShortDateFormat(QDateEdit* control);
// Round(f * value) shown; read back limited to the control's limits when MinValue < MaxValue, then
// Round(value / f).
void TranInt(Integer& value, TISpinEdit* control, bool toControl, double f = 1);
// A Single shown as a whole number: Round(value * f); read back limited as TranInt, then value / f.
void TranSingle(Single& value, TISpinEdit* control, bool toControl, double f = 1);
// value * f shown; read back limited when MaxValue > MinValue, then value / f.
void TranFloat(Single& value, TSSpinEdit* control, bool toControl, double f = 1);
void TranText(std::string& value, QLineEdit* control, bool toControl);
void TranChecked(bool& value, QAbstractButton* control, bool toControl);
// The selected index of a list (-1: none).
void TranIndex(Integer& value, QComboBox* control, bool toControl);
void TranIndex(Integer& value, QListWidget* control, bool toControl);
// The item index of a radio group: the id of its checked button (buttons added with ids 0, 1, ...;
// -1: none checked).
void TranRadio(Integer& value, QButtonGroup* group, bool toControl);
// A month 1..12 in a month combo box: item index = month - 1.
void TranMonth(Integer& value, QComboBox* control, bool toControl);

// Fills a combo box with the twelve month names and selects the first.
void FillMonths(QComboBox* control);

// The caption shows value * f in the format its size calls for (FormatValue).
void FormatValue(QLabel* caption, double value, double f);
// The caption shows value * f as a whole number.
void FormatWhole(QLabel* caption, double value, double f);
// Cell (row, col) shows value * f with 2 or 4 decimals, right-aligned.
void SetCell(QTableWidget* grid, int row, int col, double value, double f, int decimals);

// Shows the selected node of a page tree bold and every other node plain; Connect keeps it so.
void BoldSelectedNode(QTreeWidget* tree);
void ConnectBoldSelection(QTreeWidget* tree);

}  // namespace verda::ui
