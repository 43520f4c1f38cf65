// Helpers of the widget tests: a shown, active window to put controls in, and a press on one of a
// spin edit's arrow buttons where the style draws it.
#pragma once

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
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

// Types text into the box as a user would (select all, type) and leaves it with Tab.
template <class Spin>
void TypeAndLeave(Spin* box, const QString& text) {
  box->setFocus();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Tab);
}

// A check box answers clicks on its box and its text only: click on the box.
inline void ClickBox(QCheckBox* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

}  // namespace verda::ui::test
