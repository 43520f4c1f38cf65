// The small option windows and notices, driven with clicks and keys: OK writes back, Cancel
// changes nothing, milk units' boxes exclude each other, the copy notice's box and position, the
// about window's name and version, and the splash's time and place.
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QComboBox>
#include <functional>
#include <tuple>
#include <gtest/gtest.h>

#include "AccessibleNames.h"
#include "farm/GHGFactorPresets.h"
#include "io/ProgramVersion.h"
#include "ui/dialogs/FrmAbout.h"
#include "ui/dialogs/FrmCopyMsg.h"
#include "ui/dialogs/FrmGHGfactors.h"
#include "ui/dialogs/FrmMilkUnits.h"
#include "ui/dialogs/FrmSplash.h"

namespace verda::ui {
namespace {

// Queues act to run on the next pass of the event loop. Call it before execute: execute blocks in
// the dialog's modal loop, and that loop is what runs the queued call once the dialog is up. It
// fails the test if the active modal widget is not a D. The ASSERT ends only the lambda, not the
// test.
template <class D>
void WhenShown(std::function<void(D&)> act) {
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(*dialog);
  });
}

// With no position given, QTest clicks the button's centre.
void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
// A check box answers clicks on its box and its text only: click on the box.
void Click(QCheckBox* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

TEST(SmallDialogsTest, MilkUnitsBoxesExcludeEachOther) {
  TFrmMilkUnits d;
  QCheckBox* litres = d.LitresBox();
  QCheckBox* solids = d.SolidsBox();
  // The start state is set directly rather than by a click, so only the clicks that follow test
  // the exclusion.
  litres->setChecked(true);
  Click(solids);
  EXPECT_TRUE(solids->isChecked());
  EXPECT_FALSE(litres->isChecked());
  Click(litres);
  EXPECT_TRUE(litres->isChecked());
  EXPECT_FALSE(solids->isChecked());
  Click(litres);  // unchecking one leaves both unchecked
  EXPECT_FALSE(litres->isChecked());
  EXPECT_FALSE(solids->isChecked());
}

TEST(SmallDialogsTest, MilkUnitsOkWritesTheFlagAndCancelChangesNothing) {
  // Each case gives the start flag, the box clicked, and whether OK or Cancel closes the dialog.
  // For example, {true, true, true, false} starts with litres checked, and clicking litres
  // unchecks it, leaving both boxes clear. OK then writes false, so the flag follows the litres
  // box alone. {true, false, false, true} clicks solids but cancels, so the flag stays true.
  struct TCase {
    bool start;
    bool clickLitres;  // else solids
    bool ok;
    bool expected;
  } cases[] = {{true, false, true, false}, {false, true, true, true}, {true, false, false, true},
               {false, true, false, false}, {true, true, true, false}};
  for (const TCase& c : cases) {
    TFrmMilkUnits d;
    bool flag = c.start;
    // It starts at the opposite of the expected value, so the check after execute fails if the
    // lambda never ran.
    bool shownLitres = !c.start;
    WhenShown<TFrmMilkUnits>([&c, &shownLitres](TFrmMilkUnits& w) {
      shownLitres = w.LitresBox()->isChecked();
      Click(c.clickLitres ? w.LitresBox() : w.SolidsBox());
      Click(c.ok ? w.OkButton() : w.CancelButton());
    });
    // execute returns true for OK and false for Cancel, and writes the flag only on OK.
    EXPECT_EQ(d.execute(flag), c.ok);
    EXPECT_EQ(shownLitres, c.start) << c.start << c.clickLitres << c.ok;
    EXPECT_EQ(flag, c.expected) << c.start << c.clickLitres << c.ok;
  }
}

void TypeInto(QDoubleSpinBox* box, const QString& text) {
  box->setFocus();
  // Selecting everything first makes the typed keys replace the whole value instead of adding to
  // it.
  box->selectAll();
  QTest::keyClicks(box, text);
}

TEST(SmallDialogsTest, GhgCoefficientsShowMassBasedCaptionsAndWriteBackOnOk) {
  TFrmGHGfactors d;
  QStringList texts;
  // Captions are gathered from every label in the dialog, so the checks below do not depend on
  // layout order.
  for (const QLabel* l : d.findChildren<QLabel*>()) texts << l->text();
  for (const char* t : {"CO2 equivalent for methane, kg CO2e / kg CH4 (100-year GWP)",
                        "CO2 equivalent for nitrous oxide, kg CO2e / kg N2O (100-year GWP)", CH4FactorExplanation,
                        N2OFactorExplanation})
    EXPECT_TRUE(texts.contains(QString(t))) << t;
  EXPECT_FALSE(texts.join(" ").contains("mol"));
  EXPECT_EQ(d.windowTitle(), QString("GHG coefficients"));

  // 21 and 310 are the starting factors. Typing 28 and 265 makes the preset box show AR5, 266
  // turns it to Custom, and typing 265 again returns it to AR5. So OK writes {28, 265}.
  TGHGfactors f{21, 310};
  WhenShown<TFrmGHGfactors>([](TFrmGHGfactors& w) {
    EXPECT_DOUBLE_EQ(w.CH4Edit()->value(), 21);
    EXPECT_DOUBLE_EQ(w.N2OEdit()->value(), 310);
    TypeInto(w.CH4Edit(), "28");
    TypeInto(w.N2OEdit(), "265");
    EXPECT_EQ(w.PresetBox()->currentText(), QString("AR5"));
    TypeInto(w.N2OEdit(), "266");
    EXPECT_EQ(w.PresetBox()->currentText(), QString("Custom"));
    TypeInto(w.N2OEdit(), "265");
    Click(w.OkButton());
  });
  EXPECT_TRUE(d.execute(f));
  EXPECT_EQ(f, (TGHGfactors{28, 265}));

  // The same dialog is reopened and starts from f as the first OK left it. Cancel discards the
  // typed 1 and 2.
  WhenShown<TFrmGHGfactors>([](TFrmGHGfactors& w) {
    TypeInto(w.CH4Edit(), "1");
    TypeInto(w.N2OEdit(), "2");
    Click(w.CancelButton());
  });
  EXPECT_FALSE(d.execute(f));
  EXPECT_EQ(f, (TGHGfactors{28, 265}));
}

// Choosing a report fills both fields with its factors; Cancel after choosing changes nothing.
TEST(SmallDialogsTest, GhgPresetChoiceFillsTheFields) {
  TFrmGHGfactors d;
  TGHGfactors f{21, 310};
  WhenShown<TFrmGHGfactors>([](TFrmGHGfactors& w) {
    EXPECT_EQ(w.PresetBox()->currentText(), QString("AR2"));
    w.PresetBox()->setFocus();
    // From AR2 (21, 310), one Down fills 25 and 298. The next step presses Down twice and lands on
    // 27 and 273, so one entry lies between them.
    for (const auto& [keys, ch4, n2o] : {std::tuple{1, 25.0, 298.0}, std::tuple{2, 27.0, 273.0}}) {
      for (int k = 0; k < keys; ++k) QTest::keyClick(w.PresetBox(), Qt::Key_Down);
      EXPECT_DOUBLE_EQ(w.CH4Edit()->value(), ch4);
      EXPECT_DOUBLE_EQ(w.N2OEdit()->value(), n2o);
    }
    Click(w.OkButton());
  });
  EXPECT_TRUE(d.execute(f));
  EXPECT_EQ(f, (TGHGfactors{27, 273}));
  WhenShown<TFrmGHGfactors>([](TFrmGHGfactors& w) {
    EXPECT_EQ(w.PresetBox()->currentText(), QString("AR6"));
    w.PresetBox()->setFocus();
    // Home goes back to the first entry, AR2, and fills 21; Cancel then leaves f at the factors OK
    // wrote before.
    QTest::keyClick(w.PresetBox(), Qt::Key_Home);
    EXPECT_DOUBLE_EQ(w.CH4Edit()->value(), 21);
    Click(w.CancelButton());
  });
  EXPECT_FALSE(d.execute(f));
  EXPECT_EQ(f, (TGHGfactors{27, 273}));
}

TEST(SmallDialogsTest, CopyNoticeReturnsWhetherToShowItAgain) {
  // Kind picks the caption, and the returned flag says whether to show the notice again. It is
  // true unless the box was ticked, for each combination of kind and tick. The 100, 120 position
  // is not checked here.
  for (const int kind : {1, 2})
    for (const bool check : {false, true}) {
      TFrmCopyMsg d;
      QString caption;
      WhenShown<TFrmCopyMsg>([&caption, check](TFrmCopyMsg& w) {
        caption = w.windowTitle();
        EXPECT_EQ(w.DontShowBox()->text(), QString("  Don't show this message again"));
        if (check) Click(w.DontShowBox());
        Click(w.OkButton());
      });
      EXPECT_EQ(d.execute(100, 120, kind), !check);
      EXPECT_EQ(caption, QString(kind == 1 ? "Paddock copy" : "Feed strategy copy"));
    }
}

TEST(SmallDialogsTest, CopyNoticeStaysOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  struct TCase {
    QPoint asked;
  } cases[] = {{{area.right() - 5, area.bottom() - 5}}, {{area.left() - 300, area.top() - 200}}, {{200, 150}}};
  for (const TCase& c : cases) {
    TFrmCopyMsg d;
    QRect shown;
    WhenShown<TFrmCopyMsg>([&shown](TFrmCopyMsg& w) {
      shown = w.frameGeometry();
      Click(w.OkButton());
    });
    d.execute(c.asked.x(), c.asked.y(), 1);
    EXPECT_TRUE(area.contains(shown)) << c.asked.x() << "," << c.asked.y() << " shown " << shown.x() << ","
                                      << shown.y() << " " << shown.width() << "x" << shown.height() << " area "
                                      << area.width() << "x" << area.height();
    // The exact asked position is required only when a window of the shown size would fit there;
    // otherwise it need only lie inside the area.
    if (area.contains(QRect(c.asked, shown.size()))) {
      EXPECT_EQ(shown.topLeft(), c.asked);
    }
  }
}

TEST(SmallDialogsTest, AboutShowsTheFullNameAndTheProgramsVersion) {
  const TProgramVersion v = ProgramVersion();
  const QString three = QStringLiteral("%1.%2.%3").arg(v.Parts[0]).arg(v.Parts[1]).arg(v.Parts[2]);
  // The program's version text carries more than three parts, yet the about window shows only the
  // first three.
  EXPECT_TRUE(QString::fromStdString(v.Text).startsWith(three + "."));
  for (const char* name : {"Verda", "RVS Vavezed Izuvu"}) {
    TFrmAbout d;
    WhenShown<TFrmAbout>([](TFrmAbout& w) { Click(w.OkButton()); });
    // The labels and title are read after execute returns, from the dialog object, which still
    // exists.
    d.execute(name);
    EXPECT_EQ(d.windowTitle(), QString("About ") + name);
    EXPECT_EQ(d.NameLabel()->text(), QString(name));
    EXPECT_EQ(d.VersionLabel()->text(), "Version " + three);
    EXPECT_FALSE(d.VersionLabel()->text().contains('?'));
    // Names longer than ten characters get the smaller font: "RVS Vavezed Izuvu" has 17 and gets
    // 18 points, while "Verda" has 5 and gets 26.
    EXPECT_EQ(d.NameLabel()->font().pointSize(), QString(name).size() > 10 ? 18 : 26);
  }
}

TEST(SmallDialogsTest, SplashIsCentredOnTheMainWindowAndClosesAfterItsTime) {
  QWidget main;
  main.setGeometry(100, 80, 900, 600);
  main.show();
  // The minimum display time depends on the constructor arguments: the first call gives 3000 ms
  // and the call below gives 500. Only the Verda splash adds a second line.
  EXPECT_EQ(TFrmSplash(1, "RVS Vavezed Izuvu", false).MinimumMs(), 3000);
  TFrmSplash splash(0, "Verda", true);
  EXPECT_EQ(splash.MinimumMs(), 500);
  EXPECT_EQ(splash.Lines(), QStringList({"Verda", "biophysical agricultural simulation model"}));
  EXPECT_EQ(TFrmSplash(2, "Milvera", false).Lines(), QStringList({"Milvera"}));
  splash.ShowOver(main);
  EXPECT_TRUE(splash.isVisible());
  // A gap of up to 2 pixels allows for halving odd sizes when centring.
  EXPECT_LE((splash.frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 2);
  QTest::qWait(100);
  // After 100 ms the splash is still within its 500 ms minimum; it must then close on its own
  // within 5 s.
  EXPECT_TRUE(splash.isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&splash] { return !splash.isVisible(); }, 5000));
}

TEST(SmallDialogsTest, EveryControlCarriesItsCaption) {
  // UnnamedControls lists controls that have no caption, so an empty list means every control
  // carries one.
  EXPECT_EQ(test::UnnamedControls(TFrmMilkUnits()), QStringList());
  EXPECT_EQ(test::UnnamedControls(TFrmGHGfactors()), QStringList());
  EXPECT_EQ(test::UnnamedControls(TFrmCopyMsg()), QStringList());
  EXPECT_EQ(test::UnnamedControls(TFrmAbout()), QStringList());
}

}  // namespace
}  // namespace verda::ui
