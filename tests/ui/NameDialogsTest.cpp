// The windows that ask for a name, driven with keys as a user would: the character filter, Enter
// and Esc, "Invalid name", and Cancel leaving the name unchanged.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "AccessibleNames.h"
#include "ScriptedPrompter.h"
#include "ui/DialogPrompter.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/FrmImportModule.h"
#include "ui/dialogs/FrmLayoutSave.h"
#include "ui/dialogs/FrmParamsSave.h"

namespace verda::ui {
namespace {

// Runs act on the name window once it is shown modally.
void WhenShown(std::function<void(TNameDialog&)> act) {
  // The single-shot timer is queued before execute is called, so it fires inside the dialog's
  // modal loop, when the dialog is the active modal widget; a failed ASSERT returns from this
  // lambda only.
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<TNameDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(*dialog);
  });
}

// Clears with Delete and then types key by key, so the name filter sees each character as a user's
// typing.
void TypeOver(TNameDialog& d, const QString& text) {
  d.NameEdit()->selectAll();
  QTest::keyClick(d.NameEdit(), Qt::Key_Delete);
  QTest::keyClicks(d.NameEdit(), text);
}

// The filter drops each character typed outside the allowed set, e.g. "*Clover_#1!" keeps
// "Clover1" and "..\\..\\x" keeps "....x"; the last case shows every allowed character is kept.
TEST(NameDialogsTest, TypedNamesKeepOnlyLettersDigitsSpaceAndFullStop) {
  // Never shown: typing into the edit works without the dialog being open.
  TFrmParamsSave dialog;
  struct TCase {
    QString typed, kept;
  } cases[] = {
      {"Rye grass 2.1", "Rye grass 2.1"},
      {"a/b\\c", "abc"},
      {"..\\..\\x", "....x"},
      {"*Clover_#1!", "Clover1"},
      {QStringLiteral("\u00dcber-name"), "bername"},
      {QString::fromLatin1(NameCharacters), QString::fromLatin1(NameCharacters)},
  };
  for (const TCase& c : cases) {
    dialog.NameEdit()->clear();
    QTest::keyClicks(dialog.NameEdit(), c.typed);
    EXPECT_EQ(dialog.NameEdit()->text(), c.kept) << c.typed.toStdString();
  }
}

TEST(NameDialogsTest, SaveParameterSetEnterGivesTheTypedName) {
  test::ScriptedPrompter prompter;
  TVDFrmOptions options(1);
  // The offered name is shown in the edit and replaced on Enter by the typed one.
  QString name = "*Perennial ryegrass";
  WhenShown([](TNameDialog& d) {
    EXPECT_EQ(d.windowTitle(), QString("Save parameter set"));
    EXPECT_EQ(d.NameEdit()->text(), QString("*Perennial ryegrass"));
    EXPECT_EQ(d.focusWidget(), d.NameEdit());
    TypeOver(d, "My ryegrass");
    QTest::keyClick(d.NameEdit(), Qt::Key_Return);
  });
  TFrmParamsSave dialog;
  EXPECT_TRUE(dialog.execute(options, name));
  EXPECT_EQ(name, QString("My ryegrass"));
  // Enter leaves EscPressed clear, unlike Esc below.
  EXPECT_FALSE(options.EscPressed());
}

TEST(NameDialogsTest, SaveParameterSetEmptyNameIsRefusedAndTheWindowStaysOpen) {
  test::ScriptedPrompter prompter;
  TVDFrmOptions options(1);
  QString name = "Old";
  // Both an empty and an all-spaces name are refused, each with one "Invalid name" error, and the
  // window stays open until a valid name is given.
  WhenShown([&prompter](TNameDialog& d) {
    for (const QString& blank : {QString(), QString("   ")}) {
      TypeOver(d, blank);
      QTest::mouseClick(d.OkButton(), Qt::LeftButton);
      EXPECT_TRUE(d.isVisible());
    }
    ASSERT_EQ(prompter.Messages().size(), 2u);
    EXPECT_EQ(prompter.Messages()[0].Text, QString("Invalid name"));
    EXPECT_EQ(prompter.Messages()[0].Kind, TMessageKind::Error);
    TypeOver(d, "New");
    QTest::mouseClick(d.OkButton(), Qt::LeftButton);
  });
  TFrmParamsSave dialog;
  EXPECT_TRUE(dialog.execute(options, name));
  EXPECT_EQ(name, QString("New"));
}

// Esc returns false, keeps the name, and sets EscPressed; Cancel below returns false the same way
// but leaves EscPressed clear.
TEST(NameDialogsTest, SaveParameterSetEscapeCancelsAndSetsEscPressed) {
  TVDFrmOptions options(1);
  QString name = "Kept";
  WhenShown([](TNameDialog& d) {
    TypeOver(d, "Changed");
    QTest::keyClick(d.NameEdit(), Qt::Key_Escape);
  });
  TFrmParamsSave dialog;
  EXPECT_FALSE(dialog.execute(options, name));
  EXPECT_EQ(name, QString("Kept"));
  EXPECT_TRUE(options.EscPressed());
}

TEST(NameDialogsTest, SaveParameterSetCancelButtonChangesNothing) {
  TVDFrmOptions options(1);
  QString name = "Kept";
  WhenShown([](TNameDialog& d) {
    TypeOver(d, "Changed");
    QTest::mouseClick(d.CancelButton(), Qt::LeftButton);
  });
  TFrmParamsSave dialog;
  EXPECT_FALSE(dialog.execute(options, name));
  EXPECT_EQ(name, QString("Kept"));
  EXPECT_FALSE(options.EscPressed());
}

// Enter and Esc act when released: a press alone leaves the window open.
TEST(NameDialogsTest, LayoutNameActsOnEnterAndEscRelease) {
  // One dialog per caption, executed twice; the second execute is offered the name kept by the
  // first.
  for (const QString& caption : {QString(CaptionSaveLayout), QString(CaptionSaveExportProfile)}) {
    TFrmLayoutSave dialog(caption);
    QString name = "Cut trial";
    WhenShown([caption](TNameDialog& d) {
      EXPECT_EQ(d.windowTitle(), caption);
      EXPECT_TRUE(d.findChild<QLabel*>() != nullptr);
      TypeOver(d, "Dry/summer");
      // After the press alone the window must still be open; only the release accepts.
      QTest::keyPress(d.NameEdit(), Qt::Key_Return);
      EXPECT_TRUE(d.isVisible());
      QTest::keyRelease(d.NameEdit(), Qt::Key_Return);
    });
    EXPECT_TRUE(dialog.execute(name));
    // The slash is filtered as it is typed, so the saved name is "Drysummer".
    EXPECT_EQ(name, QString("Drysummer"));

    WhenShown([](TNameDialog& d) {
      TypeOver(d, "Other");
      QTest::keyPress(d.NameEdit(), Qt::Key_Escape);
      EXPECT_TRUE(d.isVisible());
      QTest::keyRelease(d.NameEdit(), Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog.execute(name));
    EXPECT_EQ(name, QString("Drysummer"));
  }
}

// The labels show the file's base name and the properties, with the model shown as name then
// version in brackets.
TEST(NameDialogsTest, ImportModuleShowsTheFileAndItsPropertiesAndReturnsTheName) {
  test::ScriptedPrompter prompter;
  TFileProps props{"RVS", "5.7.0.200", "Jo Bloggs", "3/04/2026; 10.15.2"};
  QString name = "Lucerne";
  WhenShown([&prompter](TNameDialog& d) {
    EXPECT_EQ(d.windowTitle(), QString("Import module"));
    QStringList texts;
    for (const QLabel* l : d.findChildren<QLabel*>()) texts << l->text();
    for (const char* t : {"Lucerne.plx", "Author:", "Jo Bloggs", "Model:", "RVS (5.7.0.200)", "Last saved:",
                          "3/04/2026; 10.15.2", MsgNameExists, MsgOverwriteIfKept, MsgChooseName, "Parameter set name:"})
      EXPECT_TRUE(texts.contains(QString(t))) << t;
    // An empty name on Enter gives one error and keeps the window open.
    TypeOver(d, "");
    QTest::keyClick(d.NameEdit(), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].Text, QString("Invalid name"));
    TypeOver(d, "Lucerne 2");
    QTest::keyClick(d.NameEdit(), Qt::Key_Return);
  });
  TFrmImportModule dialog;
  EXPECT_TRUE(dialog.execute("/home/jo/sets/Lucerne.plx", name, props));
  EXPECT_EQ(name, QString("Lucerne 2"));

  TVDFrmOptions options(1);
  // With options passed, Esc also sets EscPressed.
  WhenShown([](TNameDialog& d) { QTest::keyClick(d.NameEdit(), Qt::Key_Escape); });
  EXPECT_FALSE(dialog.execute("Lucerne.plx", name, props, &options));
  EXPECT_EQ(name, QString("Lucerne 2"));
  EXPECT_TRUE(options.EscPressed());
}

// The program's prompter shows the matching real window for each kind of name request.
TEST(NameDialogsTest, DialogPrompterAsksThroughTheMatchingWindow) {
  // The program's own prompter, not the scripted one, so each request opens the real window.
  DialogPrompter prompter;
  TVDFrmOptions options(1);
  TFileProps props{"RVS", "5.7.0.200", "Jo", "1/01/2026; 1.2.3"};
  struct TCase {
    TNameKind kind;
    const char* caption;
  } cases[] = {{TNameKind::ParamSet, "Save parameter set"},
               {TNameKind::Layout, "Save layout"},
               {TNameKind::ExportProfile, "Save export profile"},
               {TNameKind::ImportModule, "Import module"}};
  for (const TCase& c : cases) {
    QString caption;
    WhenShown([&caption](TNameDialog& d) {
      caption = d.windowTitle();
      TypeOver(d, "Typed");
      QTest::mouseClick(d.OkButton(), Qt::LeftButton);
    });
    TNameRequest request{c.kind, "Offered", &options, "a.plx", &props};
    // OK gives back the typed name, whatever name was offered.
    EXPECT_EQ(prompter.AskName(request), std::optional<QString>("Typed"));
    EXPECT_EQ(caption, QString(c.caption));
  }
  WhenShown([](TNameDialog& d) { QTest::mouseClick(d.CancelButton(), Qt::LeftButton); });
  // A request with only the kind set; Cancel gives no name.
  TNameRequest layout;
  layout.Kind = TNameKind::Layout;
  EXPECT_EQ(prompter.AskName(layout), std::nullopt);
}

TEST(NameDialogsTest, EveryControlCarriesItsCaption) {
  // Each dialog is built fresh and never shown.
  EXPECT_EQ(test::UnnamedControls(TFrmParamsSave()), QStringList());
  EXPECT_EQ(test::UnnamedControls(TFrmLayoutSave()), QStringList());
  EXPECT_EQ(test::UnnamedControls(TFrmImportModule()), QStringList());
}

}  // namespace
}  // namespace verda::ui
