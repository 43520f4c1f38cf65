// How a management panel hears its controls: leaving a spin edit or pressing its arrows, ticking a
// box or a radio button, choosing in a list; each runs the panel's change handler.
#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>

#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui {

template <class F>
void OnEdited(TSSpinEdit* e, QObject* context, F f) {
  for (auto sig : {&TSSpinEdit::OnExit, &TSSpinEdit::OnUpClick, &TSSpinEdit::OnDownClick})
    QObject::connect(e, sig, context, f);
}

template <class F>
void OnEdited(TISpinEdit* e, QObject* context, F f) {
  for (auto sig : {&TISpinEdit::OnExit, &TISpinEdit::OnUpClick, &TISpinEdit::OnDownClick})
    QObject::connect(e, sig, context, f);
}

template <class F>
void OnEdited(QAbstractButton* b, QObject* context, F f) {
  QObject::connect(b, &QAbstractButton::clicked, context, f);
}

template <class F>
void OnEdited(QButtonGroup* g, QObject* context, F f) {
  QObject::connect(g, &QButtonGroup::idClicked, context, f);
}

template <class F>
void OnEdited(QComboBox* b, QObject* context, F f) {
  QObject::connect(b, &QComboBox::activated, context, f);
}

// Display factors of the management settings: pasture masses kg C m-2 shown as t DM/ha, supplement
// amounts kg C/head/day shown as kg DM/head/day, pasture masses kg C/ha shown as kg DM/ha.
inline constexpr double TonnesDMPerHa = 22.222221;
inline constexpr double KgDMPerHead = 2.2222223;
inline constexpr double KgDMPerHa = 2.2222223;

}  // namespace verda::ui
