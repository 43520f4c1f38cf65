// Answers the copy notice of the paddock and feed-plan copies when it shows: counts it, checks its
// caption when one is given and ticks "Don't show this message again" when asked.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "ui/dialogs/FrmCopyMsg.h"

namespace verda::ui {

inline void AnswerCopyNotice(bool dontShow, int& shown, const char* caption = nullptr) {
  QTimer::singleShot(0, [dontShow, &shown, caption] {
    auto* d = qobject_cast<TFrmCopyMsg*>(QApplication::activeModalWidget());
    if (d == nullptr) return;
    ++shown;
    if (caption != nullptr) {
      EXPECT_EQ(d->windowTitle(), caption);
    }
    if (dontShow) d->DontShowBox()->setChecked(true);
    QTest::mouseClick(d->OkButton(), Qt::LeftButton);
  });
}

}  // namespace verda::ui
