// How a management panel hears its controls: leaving a spin edit or pressing its arrows, ticking a
// box or a radio button, choosing in a list; each runs the panel's change handler.
#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>

#include "ui/pages/management/PanelControls.h"

namespace verda::ui {

template <class F>
void OnEdited(TSpinEditBase* e, QObject* context, F f) {
  OnSpinEdit(e, context, f);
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

// Display factors of the feeding rules: supplement amounts kg C/head/day shown as kg DM/head/day,
// pasture masses kg C/ha shown as kg DM/ha.
inline constexpr double KgDMPerHead = 2.2222223;
inline constexpr double KgDMPerHa = 2.2222223;

}  // namespace verda::ui
