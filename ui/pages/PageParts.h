// What the farm pages share: a caption label beside a control named after it, spin edits set up
// with their range, step and caption, and a group box holding a form of such rows.
#pragma once

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QString>

#include "ui/dialogs/DialogParts.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui {

// A single-precision spin edit over min..max stepped by increment, named after its caption.
TSSpinEdit* NewSSE(const QString& caption, Single min, Single max, Single increment, QWidget* parent = nullptr);
// An integer spin edit over min..max, named after its caption.
TISpinEdit* NewISE(const QString& caption, Integer min, Integer max, QWidget* parent = nullptr);

// Adds a row "caption [control] unit" to a form; the unit label is left out when empty.
void AddRow(QFormLayout* form, const QString& caption, QWidget* control, const QString& unit = {});

// A group box with a form layout inside; the form is returned through form.
QGroupBox* NewFormGroup(const QString& title, QFormLayout*& form, QWidget* parent = nullptr);

}  // namespace verda::ui
