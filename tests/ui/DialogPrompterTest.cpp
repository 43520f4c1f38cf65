#include "ui/DialogPrompter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace verda::ui {
namespace {

TEST(DialogPrompterTest, LineBreaksOfPlatformMessagesBecomeOneNewLine) {
  EXPECT_EQ(ScreenText("There is a problem with file:\n\r\n\r/a.rvsx"),
            QString("There is a problem with file:\n\n/a.rvsx"));
  EXPECT_EQ(ScreenText("a\r\nb\rc"), QString("a\nb\nc"));
}

// A real message box is shown and answered by pressing its button, as a user would.
TEST(DialogPrompterTest, QuestionReturnsTheButtonPressed) {
  DialogPrompter prompter;
  QString shownText;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shownText = box->text();
    box->button(QMessageBox::No)->click();
  });
  EXPECT_EQ(prompter.Question(TQuestionKind::YesNoCancel, "Save?\n\rNow"), TAnswer::No);
  EXPECT_EQ(shownText, QString("Save?\nNow"));
}

}  // namespace
}  // namespace verda::ui
