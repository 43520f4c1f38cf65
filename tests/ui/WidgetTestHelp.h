// Helpers of the widget tests: a shown, active window to put controls in, and a press on one of a
// spin edit's arrow buttons where the style draws it.
#pragma once

#include <QAbstractSpinBox>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace verda::ui::test {

// A top-level window laid out as a column, shown and made active so focus moves as with a user.
class TTestWindow : public QWidget {
 public:
  TTestWindow() { new QVBoxLayout(this); }
  template <class W>
  W* Add(W* w) {
    layout()->addWidget(w);
    return w;
  }
  bool ShowActive() {
    show();
    activateWindow();
    return QTest::qWaitForWindowActive(this);
  }
};

inline QPoint ArrowCentre(QAbstractSpinBox* box, bool up) {
  QStyleOptionSpinBox opt;
  opt.initFrom(box);
  opt.rect = box->rect();
  opt.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame |
                    QStyle::SC_SpinBoxEditField;
  opt.buttonSymbols = box->buttonSymbols();
  opt.frame = box->hasFrame();
  opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  return box->style()
      ->subControlRect(QStyle::CC_SpinBox, &opt, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, box)
      .center();
}

inline void ClickArrow(QAbstractSpinBox* box, bool up) {
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, ArrowCentre(box, up));
}

}  // namespace verda::ui::test
