// The plant editor's pages: every plant parameter set through its control as a user would, saved,
// and read back by a fresh editor equal to the float the control gave; untouched parameters keep
// every digit.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <cmath>

#include "EditorTestHelp.h"
#include "io/ParamSetFilesLibrary.h"
#include "TestData.h"
#include "io/AnalysisDefaults.h"
#include "io/SILOReader.h"
#include "model/Climate.h"
#include "model/KWUtils.h"
#include "ui/editors/FrmPlant.h"
#include "ui/editors/PhenologyPage.h"
#include "ui/editors/RegrowthPage.h"
#include "ui/widgets/GraphWidget.h"
#include "ui/widgets/ISpinEdit.h"
#include "ui/widgets/SSpinEdit.h"

namespace verda::ui::test {

namespace {

class FrmPlantTest : public EditorTest {};

// Unlike ShowPageOf, a missing caption yields nullptr without failing.
QTreeWidgetItem* PageItem(TFrmPlant& e, const char* page) {
  const auto found = e.PageTree()->findItems(QString::fromUtf8(page), Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.first();
}

// Sets every shown control of the editor to a new value through keys and clicks; returns the
// indexes of the fields set.
std::vector<std::size_t> EditEveryField(TFrmPlant& e) {
  std::vector<std::size_t> edited;
  const auto& fields = PlantFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    QWidget* c = e.FieldControl(i);
    // Controls hidden for the plant kind are skipped, so only the fields a user can reach are
    // edited and returned.
    if (c->isHidden()) continue;
    // The field's page is clicked first so that its control can take focus.
    ClickItem(e.PageTree(), PageItem(e, fields[i].Page));
    const TPlantField& f = fields[i];
    if (auto* s = qobject_cast<TSSpinEdit*>(c)) {
      // This aims at 37% of the range, or at 41% if the control already sits within one Increment
      // of that, so the typed value differs from the shown one.
      double v = f.Min + (f.Max - f.Min) * 0.37;
      if (std::abs(v - s->Value()) < f.Increment) v = f.Min + (f.Max - f.Min) * 0.41;
      TypeInto(s, QString::number(v, 'f', s->Decimals()));
    } else if (auto* n = qobject_cast<TISpinEdit*>(c)) {
      // A whole field takes 10% of its range plus one, or one more if that equals the current
      // value.
      Integer v = static_cast<Integer>(f.Min + (f.Max - f.Min) * 0.1) + 1;
      if (v == n->Value()) ++v;
      TypeInto(n, QString::number(v));
    } else if (auto* b = qobject_cast<QCheckBox*>(c)) {
      // A click inside the box near its left edge toggles it.
      QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(4, b->height() / 2));
    } else if (auto* m = qobject_cast<QComboBox*>(c)) {
      m->setFocus(Qt::MouseFocusReason);
      QTest::keyClick(m, m->currentIndex() == 11 ? Qt::Key_Up : Qt::Key_Down);
    }
    edited.push_back(i);
  }
  return edited;
}

TEST_F(FrmPlantTest, EveryParameterGoesThroughItsControlIntoTheSavedSet) {
  struct TCase {
    Integer kind;
    int entry;  // system set
    const char* name;
  };
  // Two pasture system sets, entries 6 and 7, and two crop system sets, entries 0 and 4.
  for (const TCase& c : {TCase{pkPasture, 6, "Perennial"}, TCase{pkPasture, 7, "Annual"}, TCase{pkCrop, 0, "Wheat"},
                         TCase{pkCrop, 4, "Turnip"}}) {
    SCOPED_TRACE(c.name);
    TFrmPlant e(*options, c.kind);
    e.Prepare();
    e.show();
    e.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
    ClickItem(e.SetList(), e.SetItem(0, c.entry));
    TPlantRecords before = RecordsOf(e.Plant());
    const auto edited = EditEveryField(e);
    // More than 20 of the fields must be visible for each of these sets.
    EXPECT_GT(edited.size(), 20u);
    TPlantRecords after = RecordsOf(e.Plant());
    for (std::size_t i : edited) {
      const TPlantField& f = PlantFields()[i];
      const void* a = f.At(before);
      const void* b = f.At(after);
      // Each field's At points into the records. The pointer is read as Single for Float, as bool
      // for Check, and as Integer otherwise.
      const bool same = f.Type == TFieldType::Float  ? *static_cast<const Single*>(a) == *static_cast<const Single*>(b)
                        : f.Type == TFieldType::Check ? *static_cast<const bool*>(a) == *static_cast<const bool*>(b)
                                                      : *static_cast<const Integer*>(a) == *static_cast<const Integer*>(b);
      EXPECT_FALSE(same) << f.Caption;
      // Only Float fields are also checked against their control: a shown 12.5 with Factor 10 must
      // store 1.25.
      if (f.Type == TFieldType::Float) {
        // The stored float is the control's value over the unit factor.
        auto* s = static_cast<TSSpinEdit*>(e.FieldControl(i));
        EXPECT_EQ(*static_cast<const Single*>(b), static_cast<Single>(static_cast<double>(s->Value()) / f.Factor))
            << f.Caption;
      }
    }
    prompter.NameNext(QString(c.name) + " edited");
    Click(e, "Save as...");
    ASSERT_FALSE(e.Dirty());

    // A new editor reads the saved set from the library, so both the plant and leaf parameters are
    // compared through the file.
    TFrmPlant fresh(*options, c.kind);
    fresh.Prepare();
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    QTreeWidgetItem* saved = nullptr;
    for (int i = 0; i < fresh.SetList()->topLevelItem(1)->childCount(); ++i)
      if (fresh.SetItem(1, i)->text(0) == QString(c.name) + " edited") saved = fresh.SetItem(1, i);
    ClickItem(fresh.SetList(), saved);
    EXPECT_TRUE(fresh.Plant().Params() == e.Plant().Params());
    EXPECT_TRUE(fresh.Plant().Leaf().Params() == e.Plant().Leaf().Params());
  }
}

TEST_F(FrmPlantTest, AnEditKeepsEveryDigitOfTheParametersNotEdited) {
  TKWPlant awkward(7, pkPasture);
  TPlantParams p = awkward.Params();
  // These values carry more digits than any control shows, so any pass through control text would
  // change them.
  p.k_light = 0.123456789f;
  p.sigma_ref = 1.0f / 3.0f;
  awkward.SetParams(p);
  ASSERT_EQ(SaveSetToLibrary(*options, awkward, "Awkward", NewFileProps(*options)), "");
  TFrmPlant e(*options, pkPasture);
  e.Prepare();
  e.show();
  e.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
  // The first user set is "Awkward", the only set saved to the library here.
  ClickItem(e.SetList(), e.SetItem(1, 0));
  ClickItem(e.PageTree(), PageItem(e, "Height"));
  TSSpinEdit* height = nullptr;
  for (auto* s : e.findChildren<TSSpinEdit*>())
    if (s->accessibleName() == "Maximum height, cm") height = s;
  ASSERT_NE(height, nullptr);
  TypeInto(height, "33");
  EXPECT_TRUE(e.Dirty());
  // The edited field takes the typed value exactly, while the two untouched ones keep every bit.
  EXPECT_EQ(e.Plant().Params().ht_mx, 33.0f);
  EXPECT_EQ(e.Plant().Params().k_light, 0.123456789f);
  EXPECT_EQ(e.Plant().Params().sigma_ref, 1.0f / 3.0f);
}

TEST_F(FrmPlantTest, PagesFollowTheKindOfPlant) {
  TFrmPlant pasture(*options, pkPasture);
  pasture.Prepare();
  // Only Prepare has run, so isHidden reflects the pages the editor hid for the plant kind.
  EXPECT_FALSE(PageItem(pasture, "Initial conditions")->isHidden());
  EXPECT_TRUE(PageItem(pasture, "Crop phenology")->isHidden());
  // The transpiration loops page stays hidden for a pasture here.
  EXPECT_TRUE(PageItem(pasture, "Transpiration loops")->isHidden());  // developers only
  TFrmPlant crop(*options, pkCrop);
  crop.Prepare();
  EXPECT_TRUE(PageItem(crop, "Initial conditions")->isHidden());
  EXPECT_FALSE(PageItem(crop, "Growth characteristics (all years)")->isHidden());
  EXPECT_FALSE(PageItem(crop, "Crop phenology")->isHidden());
  // The compare page is the last top-level item for a crop too.
  EXPECT_EQ(crop.PageTree()->topLevelItem(crop.PageTree()->topLevelItemCount() - 1)->text(0),
            "Compare parameter sets");
}

}  // namespace
}  // namespace verda::ui::test

namespace verda::ui::test {
namespace {

class RegrowthPageTest : public EditorTest {};

TEST_F(RegrowthPageTest, CurvesEqualTheCommandLineAnalysisAndFollowTheIncludeBoxes) {
  TFrmPlant e(*options, pkPasture);
  e.Prepare();
  e.show();
  e.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
  ClickItem(e.SetList(), e.SetItem(0, 6));  // *P ryegrass
  ClickItem(e.PageTree(), PageItem(e, "Regrowth analysis"));
  TRegrowthPage* page = e.Regrowth();
  ASSERT_NE(page, nullptr);
  // The expected curves come from the analysis run directly on TKWPlant(7, pkPasture) with the
  // default regrowth settings.
  const TRegrowthResult expected = RunRegrowthAnalysis(TKWPlant(7, pkPasture), RegrowthDefaults());
  ASSERT_EQ(expected.Curves.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const TKWGraph2& g = page->Graph(i)->Graph();
    // The four graphs each carry four curves.
    ASSERT_EQ(g.NoCurves(), 4);
    for (std::size_t k = 0; k < 4; ++k) {
      const TRegrowthCurve& c = expected.Curves[k];
      // Graph 0 holds dry weight, 1 growth rate, 2 mean growth rate and 3 LAI.
      const auto& v = i == 0 ? c.DryWeight : i == 1 ? c.GrowthRate : i == 2 ? c.MeanGrowthRate : c.LAI;
      for (std::size_t s = 0; s < v.size(); ++s)
        ASSERT_EQ(g.y[static_cast<int>(k) + 1][static_cast<int>(s)], v[s]) << i << " " << k << " " << s;
    }
  }
  EXPECT_EQ(page->Graph(0)->Graph().Title(), "Dry weight");
  // Clicking each of the four Include boxes once removes its curve, so all four graphs end with no
  // curves.
  for (int k = 1; k <= 4; ++k)
    for (auto* b : page->findChildren<QCheckBox*>())
      if (b->text() == QString("Include #%1").arg(k)) QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(4, b->height() / 2));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(page->Graph(i)->Graph().NoCurves(), 0);

  ClickItem(e.SetList(), e.SetItem(0, 7));  // *Ann ryegrass
  bool told = false;
  // The page must show the refusal label once an annual set is chosen.
  for (auto* l : page->findChildren<QLabel*>()) told = told || l->text() == "Analysis not available for annual species";
  EXPECT_TRUE(told);
}

}  // namespace
}  // namespace verda::ui::test

namespace verda::ui::test {
namespace {

class PhenologyPageTest : public EditorTest {};

TEST_F(PhenologyPageTest, MeanStageDatesOverTheDalbyRecordEqualTheAnalysis) {
  const fs::path file = verda::test::SharedDataDir() / "AU_Dalby_fao56.txt";
  // The test is skipped rather than failed when the shared climate record is absent.
  if (!fs::exists(file)) GTEST_SKIP() << "no shared climate data";
  TClimate climate;
  ASSERT_TRUE(LoadSILOClimate(climate, file).Loaded);
  // The climate is passed to the editor, which is what makes Calculate usable.
  TFrmPlant e(*options, pkCrop, &climate);
  e.Prepare();
  e.show();
  e.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
  ClickItem(e.PageTree(), PageItem(e, "Crop phenology analysis"));
  // Two Ok answers are queued for the questions that Calculate raises before it runs.
  for (int i = 0; i < 2; ++i) prompter.AnswerNext(TAnswer::Ok);
  Click(e, "Calculate");
  // The expected table is the analysis run directly on TKWPlant(1, pkCrop) over the same climate
  // with arguments 15 and 3.
  const TCropPhenologyResult expected = RunCropPhenologyAnalysis(TKWPlant(1, pkCrop), climate, 15, 3);
  QTableWidget* t = e.Phenology()->Table();
  ASSERT_EQ(t->rowCount(), static_cast<int>(expected.Stages.size()));
  for (int i = 0; i < t->rowCount(); ++i) {
    const TCropStage& s = expected.Stages[static_cast<std::size_t>(i)];
    EXPECT_EQ(t->item(i, 0)->text().toStdString(), s.Name);
    EXPECT_EQ(t->item(i, 1)->text().toInt(), s.Years);
    // The date column is checked only for stages reached in at least one year.
    if (s.Years > 0) {
      EXPECT_EQ(t->item(i, 2)->text(),
                QString("%1 %2").arg(s.MeanDay).arg(QString::fromLatin1(MonthNames[s.MeanMonth - 1])));
    }
  }
  // Each warning of the analysis must appear as one message, in the same order.
  ASSERT_EQ(prompter.Messages().size(), expected.Warnings.size());
  for (std::size_t i = 0; i < expected.Warnings.size(); ++i)
    EXPECT_EQ(prompter.Messages()[i].Text.toStdString(), expected.Warnings[i]);
}

TEST_F(PhenologyPageTest, WithoutClimateNothingIsCalculated) {
  TFrmPlant e(*options, pkCrop);
  e.Prepare();
  // Without a climate, the Calculate button is disabled from the start.
  EXPECT_FALSE(ButtonOf(e, "Calculate")->isEnabled());
}

}  // namespace
}  // namespace verda::ui::test
