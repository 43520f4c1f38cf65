// Helpers of the editor tests: a fresh parameter set library per test, clicks on list entries and
// buttons, and typing a value into a control and leaving it, all as a user would.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include <QAbstractSpinBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "ScriptedPrompter.h"
#include "io/EnvGuard.h"
#include "io/VDFrmOptions.h"

namespace verda::ui::test {

namespace fs = std::filesystem;

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("verda-editor-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    data.emplace("XDG_DATA_HOME", (dir / "data").c_str());
    options.emplace(1);
  }
  void TearDown() override {
    options.reset();
    data.reset();
    fs::remove_all(dir);
  }

  fs::path dir;
  std::optional<verda::test::EnvGuard> data;
  std::optional<TVDFrmOptions> options;
  ScriptedPrompter prompter;
};

inline void ClickItem(QTreeWidget* tree, QTreeWidgetItem* item) {
  ASSERT_NE(item, nullptr);
  tree->scrollToItem(item);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
}

inline QPushButton* ButtonOf(const QWidget& window, const QString& caption) {
  for (QPushButton* b : window.findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  ADD_FAILURE() << "no button " << caption.toStdString();
  return nullptr;
}

inline void Click(const QWidget& window, const QString& caption) {
  QPushButton* b = ButtonOf(window, caption);
  if (b != nullptr) QTest::mouseClick(b, Qt::LeftButton);
}

// Replaces the text of a spin edit by typing and leaves it with Tab.
inline void TypeInto(QAbstractSpinBox* box, const QString& text) {
  box->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Tab);
}

}  // namespace verda::ui::test
