// What the management panels share: the display factor of pasture masses, radio buttons named
// after the option field they set, a day spin edit beside a month selector, paddock check lists,
// (a spin edit's leaving and arrows reach a handler through OnSpinEdit of the spin edits).
#pragma once

#include <QString>

#include "model/KWStuff.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"

class QButtonGroup;
class QComboBox;
class QListWidget;
class QRadioButton;
class QStackedWidget;
class QWidget;

namespace verda::ui {

// Pasture masses are kg C m-2 in the model and tonnes of dry matter per ha on screen.
inline constexpr double tDMha = 22.222221;
// Fertilizer amounts are kg N m-2 in the model and kg N/ha on screen.
inline constexpr double kgha = 10000;

// A radio button of the group with the option value as its id, named RB_<field>_<id>.
QRadioButton* AddRadio(QButtonGroup* group, int id, const QString& caption, const QString& field);

// A day spin edit (1..31) and a month selector side by side, named "<caption> day" and
// "<caption> month".
QWidget* NewDayMonth(const QString& caption, TISpinEdit*& day, QComboBox*& month);

// The control with its unit beside it, in a row of their own.
QWidget* WithUnit(QWidget* control, const QString& unit);

// The stack takes the size of the page it shows, not of its largest page.
void SizeToShownPage(QStackedWidget* stack);

// A check list of the thirty paddocks, item i being paddock i + 1.
QListWidget* NewPaddockList(const QString& caption);
bool PaddockChecked(const QListWidget* list, int pdk);
void SetPaddockChecked(QListWidget* list, int pdk, bool checked);

}  // namespace verda::ui
