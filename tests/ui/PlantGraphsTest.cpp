// The plant editor's graphs: a parameter typed into its control redraws the graph of its page, and
// every point of the curve is the engine's response function at that point; the graphs of a
// pasture and a crop set are all on their pages.
#include <cmath>
#include <functional>
#include <utility>

#include <QAbstractButton>

#include "EditorTestHelp.h"
#include "io/AnalysisDefaults.h"
#include "model/KWPlantResponses.h"
#include "model/PlantAnalyses.h"
#include "ui/editors/FrmPlant.h"
#include "ui/editors/plantgraphs/PlantGraphPanel.h"
#include "ui/widgets/GraphWidget.h"

namespace verda::ui::test {

namespace {

// Checks the plant editor's graph panels against the model's own functions. In the first test,
// each TGraphCase opens its page, optionally picks what the graph is drawn against, records a
// curve, and types a parameter value. The curve must then change, and each of its points must
// equal what the case's expected lambda computes from the editor's current plant at that point.
// The helpers LeafValue, CanopyValue and Even rebuild the inputs a graph uses, so the lambdas can
// call the engine directly. The second test opens a pasture and a crop editor and requires every
// listed page to have non-empty, finite, drawn graphs with titles and legends.
class PlantGraphsTest : public EditorTest {};

using TPoint = std::pair<double, double>;
// The point the engine gives for point j of the curve, drawn at (x, y).
using TExpected = std::function<TPoint(const TKWPlant&, int j, double x, double y)>;

// page must match both the page tree's text and the Page of a PlantFields entry. graph is a
// 0-based index into the panel's Graphs(). curve is 1-based, as TKWGraph2's arrays are indexed
// from 1.
struct TGraphCase {
  const char* page;
  const char* field;  // caption of the parameter's control on that page
  const char* typed;
  const char* choice;  // what the graph is drawn against (a radio button), or null
  int graph;           // of the page's graphs
  int curve;
  TExpected expected;
};

// Factor applied to the expected canopy and uptake values before they are compared with the drawn
// curves.
constexpr double PerHa = 10000;

// Starts from the leaf defaults for C3 or C4 and replaces input `by` with x, in the order PPF,
// temperature, CO2, leaf N%. The first three go to SetEnv and leaf N% is divided by 45, so 4.5%
// gives an fN of 0.1. Curve 1 is gross, 2 is net and 3 is dark respiration.
double LeafValue(const TKWPlant& plant, int by, double x, int curve) {
  const TLeafInputs d = LeafDefaults(!plant.C3());
  double in[4] = {d.PPF, d.T, d.C, d.LeafNPct};
  in[by] = x;
  TPleaf leaf = plant.Leaf();
  leaf.SetEnv({static_cast<Single>(in[0]), static_cast<Single>(in[1]), static_cast<Single>(in[2])});
  leaf.SetfN(static_cast<Single>(in[3] / 45));
  return curve == 1 ? leaf.Get_Pg_leaf() : curve == 2 ? leaf.Get_Pn_leaf() : leaf.Get_Rd_leaf();
}

// The member pointer chooses which day input varies. Curve 1 to 5 indexes Pg, Pn, Rd, Rg and Rm,
// so any other curve number reads outside v.
double CanopyValue(const TKWPlant& plant, Single TCanopyDayInputs::*field, double x, int curve) {
  TCanopyDayInputs in = CanopyDayDefaults();
  in.*field = static_cast<Single>(x);
  const TCanopyDay d = CanopyDayAnalysis(plant, in);
  const Single v[5] = {d.Pg, d.Pn, d.Rd, d.Rg, d.Rm};
  return v[curve - 1] * PerHa;
}

// Splits weight W evenly between leaf and sheath within both the live part and the dead part. With
// live 0.7 and W 1 that gives 0.35, 0.35, 0.15 and 0.15.
TGrazeWeights Even(double sp, const TPlantParams& p, double live, double W) {
  return GrazeWeights(sp, p.GrazePref_live, p.GrazePref_leaf, W * live / 2, W * live / 2, W * (1 - live) / 2,
                      W * (1 - live) / 2);
}
double Sum(const TGrazeWeights& w) { return w.live_leaf + w.live_sheath + w.dead_leaf + w.dead_sheath; }

// Built once on first use. Each lambda gets the index j and the drawn (x, y) of a point and
// returns the point the engine gives. Most keep x and compute y; the cases below that use j or y
// do so because their graph's axis is itself derived.
const std::vector<TGraphCase>& Cases() {
  static const std::vector<TGraphCase> cases = {
      {"Height", "LAI at half maximum height", "3.5", nullptr, 0, 1,
       [](const TKWPlant& p, int, double x, double) { return TPoint{x, p.fn_ht(static_cast<Single>(x))}; }},
      {"Leaf appearance", "Optimum temperature, °C", "25", "Rate", 0, 1,
       [](const TKWPlant& p, int, double x, double) { return TPoint{x, p.fn_LAR_T(static_cast<Single>(x))}; }},
      {"Leaf appearance", "Minimum leaf appearance interval, days", "12", "Interval", 0, 1,
       [](const TKWPlant& p, int, double x, double) { return TPoint{x, 1 / p.fn_LAR_T(static_cast<Single>(x))}; }},
      {"Water stress response of leaf flux", "Scale factor at GLFwater = 0", "2.5", nullptr, 0, 1,
       [](const TKWPlant& p, int, double x, double) {
         return TPoint{x, p.fn_LAR_GLFwater(static_cast<Single>(x))};
       }},
      {"Root distribution", "Depth of 50 % of roots, m", "0.3", nullptr, 0, 1,
       [](const TKWPlant& p, int, double, double y) {
         // Depth is drawn downward as y, so the root value comes from -y, and y is kept.
         return TPoint{RootDistn(p.Params(), p.Params().Wr_depth_mx, -y), y};
       }},
      {"Plant response to defoliation", "Minimum effective LAI after defoliation", "1.2", nullptr, 0, 1,
       [](const TKWPlant& p, int j, double, double) {
         TCanopyDayInputs in = CanopyDayDefaults();
         // Point j is taken to be drawn at the j-th dry weight from Samples(0.02, 3, 51). The
         // graph's x, the live LAI, is derived from that weight.
         in.DryWeight = static_cast<Single>(Samples(0.02, 3, 51)[static_cast<std::size_t>(j)]);
         const TCanopyDay d = CanopyDayAnalysis(p, in);
         return TPoint{d.LAI_live, d.Pg * PerHa};
       }},
      {"Leaf gross photosynthesis", "Light-saturated rate at reference, µmol CO2/m2/s", "25", "PPF", 0, 1,
       [](const TKWPlant& p, int, double x, double) { return TPoint{x, LeafValue(p, 0, x, 1)}; }},
      {"Leaf gross photosynthesis", "Optimum temperature at ambient CO2, °C", "27", "Temperature", 0, 2,
       [](const TKWPlant& p, int, double x, double) { return TPoint{x, LeafValue(p, 1, x, 2)}; }},
      {"Leaf gross photosynthesis", "CO2 factor at 760 ppm", "1.3", "CO2", 0, 1,
       [](const TKWPlant& p, int, double x, double) { return TPoint{x, LeafValue(p, 2, x, 1)}; }},
      {"Leaf gross photosynthesis", "Dark respiration at reference, µmol CO2/m2/s", "3", "Leaf N", 0, 3,
       [](const TKWPlant& p, int, double x, double) { return TPoint{x, LeafValue(p, 3, x, 3)}; }},
      {"Leaf gross photosynthesis", "CO2 factor at saturating CO2", "2", nullptr, 1, 1,
       [](const TKWPlant& p, int, double x, double) {
         TPleaf leaf = p.Leaf();
         // The first two environment values are fixed at 750 and 22, and x is the third, CO2 in
         // LeafValue's order.
         leaf.SetEnv({750, 22, static_cast<Single>(x)});
         return TPoint{x, leaf.fC()};
       }},
      {"Respiration parameters", "Maintenance coefficient at reference temperature, %/day", "4", "PPF", 0, 5,
       [](const TKWPlant& p, int, double x, double) { return TPoint{x, CanopyValue(p, &TCanopyDayInputs::PPF, x, 5)}; }},
      {"Respiration parameters", "Growth efficiency of cell wall synthesis", "0.7", "Mean temperature", 0, 4,
       [](const TKWPlant& p, int, double x, double) {
         return TPoint{x, CanopyValue(p, &TCanopyDayInputs::Tmean, x, 4)};
       }},
      {"Respiration parameters", "Reference temperature, °C", "15", "CO2", 0, 2,
       [](const TKWPlant& p, int, double x, double) { return TPoint{x, CanopyValue(p, &TCanopyDayInputs::CO2, x, 2)}; }},
      {"Respiration parameters", "Growth efficiency of protein synthesis", "0.4", "Dry weight", 0, 3,
       [](const TKWPlant& p, int, double x, double) {
         return TPoint{x, CanopyValue(p, &TCanopyDayInputs::DryWeight, x, 3)};
       }},
      {"Light interception and attenuation", "Light extinction coefficient", "0.8", nullptr, 0, 2,
       [](const TKWPlant& p, int, double x, double) {
         return TPoint{x, 1 - TKWPlant::CalcLIkL(p.Params().k_light, static_cast<Single>(x))};
       }},
      {"Nitrogen uptake", "Nitrate uptake coefficient, (g N/t root d.wt)/ppm/day", "300", nullptr, 0, 1,
       [](const TKWPlant& p, int, double x, double) {
         // Only the nitrate coefficient comes from the plant; the other arguments are fixed.
         return TPoint{x, PotentialNuUptake(p.Params().lam_nu[csNO3], x, 1 / 22.222222222222222, 1) * PerHa};
       }},
      {"Potential nitrogen remobilization", "Potential N remobilisation from senescing tissue, %", "70", nullptr, 0, 2,
       [](const TKWPlant& p, int, double x, double) {
         // x is multiplied by 10 before it is passed as the first argument.
         return TPoint{x, RemobilisedNu(static_cast<Single>(x * 10), p.Params().fNu_remob[elN])};
       }},
      {"Low temperature stress", "Minimum temperature at which stress begins, °C", "8", nullptr, 0, 1,
       [](const TKWPlant& p, int, double x, double) { return TPoint{x, LowTempStressStep(p.Params(), 1, x, x + 5)}; }},
      {"Low temperature stress", "Degree-days for recovery, °C d", "50", nullptr, 1, 1,
       [](const TKWPlant& p, int j, double x, double) {
         const TPlantParams& pp = p.Params();
         double s = 0;
         // The recovery curve is the stress state after j steps from 0 at the plant's
         // Temp_mn_high, so point 0 is 0.
         for (int d = 1; d <= j; ++d) s = LowTempStressStep(pp, s, pp.Temp_mn_high, pp.Temp_mn_high + 5.0);
         return TPoint{x, s};
       }},
      {"High temperature stress", "Maximum temperature of full stress, °C", "40", nullptr, 0, 1,
       [](const TKWPlant& p, int, double x, double) { return TPoint{x, HighTempStressStep(p.Params(), 1, x, 15)}; }},
      {"High temperature stress", "Degree-days for recovery, °C d", "60", nullptr, 1, 1,
       [](const TKWPlant& p, int j, double x, double) {
         const TPlantParams& pp = p.Params();
         double s = 0;
         for (int d = 1; d <= j; ++d) s = HighTempStressStep(pp, s, pp.Temp_mx_low, 15);
         return TPoint{x, s};
       }},
      {"Transpiration", "Transpiration factor at saturation", "0.2", nullptr, 0, 1,
       [](const TKWPlant& p, int, double x, double) {
         const TPlantParams& pp = p.Params();
         const Single thR = TranspDeclineStart(0.1f, 0.3f, pp.th_r_coeff);
         return TPoint{x, TranspFactor(x / 100, 0.1f, thR, 0.3f, 0.45f, pp.th_sat_coeff)};
       }},
      {"Grazing", "Selection weight of leaf over stem", "2", nullptr, 0, 1,
       [](const TKWPlant& p, int, double x, double) {
         // x is the live percentage of a unit weight; y is live leaf's share of all the weights,
         // in percent, or 0 when they sum to 0.
         const TGrazeWeights w = Even(p.Params().GrazePref, p.Params(), x / 100, 1);
         return TPoint{x, Sum(w) > 0 ? w.live_leaf / Sum(w) * 100 : 0};
       }},
      {"Grazing", "Selection weight of the species", "2", nullptr, 1, 1,
       [](const TKWPlant& p, int, double x, double) {
         // The species makes up x% of the sward with 70% of it live. The other species takes the
         // rest with the same split and selection weights of 1. y is the species' share of the
         // total weight, in percent.
         const double own = Sum(Even(p.Params().GrazePref, p.Params(), 0.7, x / 100));
         const double other = Sum(GrazeWeights(1, 1, 1, (1 - x / 100) * 0.35, (1 - x / 100) * 0.35,
                                               (1 - x / 100) * 0.15, (1 - x / 100) * 0.15));
         return TPoint{x, own + other > 0 ? own / (own + other) * 100 : 0};
       }},
      {"Digestibility", "Digestibility of dead fibre, %", "30", nullptr, 0, 2,
       [](const TKWPlant& p, int, double x, double) {
         const TPlantParams& pp = p.Params();
         return TPoint{x, ForageDigestibility(ProteinFraction(x / 45, 1), pp.fS_dead, pp.digF_dead, pp.digP, pp.digS) *
                              100};
       }},
  };
  return cases;
}

QTreeWidgetItem* PageItem(TFrmPlant& e, const char* page) {
  // Searches nested items too, and returns null when the page is absent.
  const auto found = e.PageTree()->findItems(QString::fromUtf8(page), Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.first();
}

// Finds the field's index in PlantFields by page and caption, then asks the editor for its control
// at that same index. Returns null when no field matches or the control is not a spin box.
QAbstractSpinBox* FieldBox(TFrmPlant& e, const char* page, const char* caption) {
  const auto& fields = PlantFields();
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (std::string_view(fields[i].Page) == page && std::string_view(fields[i].Caption) == caption)
      return qobject_cast<QAbstractSpinBox*>(e.FieldControl(i));
  return nullptr;
}

// Gives NoPts + 1 points, since j runs from 0 to NoPts inclusive. A curve number above NoCurves
// gives an empty vector, which then fails the size check.
std::vector<TPoint> Points(const TKWGraph2& g, int cn) {
  std::vector<TPoint> points;
  if (cn > g.NoCurves()) return points;
  for (int j = 0; j <= g.NoPts(); ++j) points.emplace_back(g.x[cn][j], g.y[cn][j]);
  return points;
}

// Relative tolerance of 1e-5 when |b| is above 1, absolute tolerance otherwise. For b = 200 the
// allowed difference is 0.002.
bool Near(double a, double b) { return std::abs(a - b) <= 1e-5 * std::max(1.0, std::abs(b)); }

TEST_F(PlantGraphsTest, AParameterTypedIntoItsControlRedrawsItsGraphWithTheEngineFunction) {
  // One editor serves every case, so earlier typed values stay in the plant. Each expectation uses
  // e.Plant() as it stands after its own typing.
  TFrmPlant e(*options, pkPasture);
  e.Prepare();
  e.show();
  e.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
  for (const TGraphCase& c : Cases()) {
    SCOPED_TRACE(std::string(c.page) + ": " + c.field);
    ClickItem(e.PageTree(), PageItem(e, c.page));
    TPlantGraphPanel* panel = e.GraphPanel(QString::fromUtf8(c.page));
    ASSERT_NE(panel, nullptr);
    if (c.choice != nullptr) {
      QAbstractButton* choice = nullptr;
      for (auto* b : panel->findChildren<QAbstractButton*>())
        if (b->text() == c.choice) choice = b;
      ASSERT_NE(choice, nullptr);
      // Clicks 6 pixels in from the left, where the radio indicator is, so the button checks.
      QTest::mouseClick(choice, Qt::LeftButton, Qt::NoModifier, QPoint(6, choice->height() / 2));
      ASSERT_TRUE(choice->isChecked());
    }
    // The graph is read by reference, so the points taken after typing show the redraw in place.
    const TKWGraph2& g = panel->Graphs().at(static_cast<std::size_t>(c.graph))->Graph();
    const std::vector<TPoint> before = Points(g, c.curve);
    QAbstractSpinBox* box = FieldBox(e, c.page, c.field);
    ASSERT_NE(box, nullptr);
    TypeInto(box, c.typed);
    EXPECT_TRUE(e.Dirty());
    const std::vector<TPoint> after = Points(g, c.curve);
    ASSERT_GE(after.size(), 20u);  // a curve, not a few points
    // Without this check, a curve left unchanged could still match the engine if the typed value
    // had no effect.
    EXPECT_NE(before, after) << "not redrawn";
    for (std::size_t j = 0; j < after.size(); ++j) {
      const auto [x, y] = after[j];
      const TPoint want = c.expected(e.Plant(), static_cast<int>(j), x, y);
      EXPECT_TRUE(Near(x, want.first) && Near(y, want.second))
          << "point " << j << " (" << x << ", " << y << ") engine (" << want.first << ", " << want.second << ")";
    }
  }
}

TEST_F(PlantGraphsTest, EveryGraphIsOnItsPageForAPastureAndACropSet) {
  const char* pages[] = {"Height",
                         "Leaf appearance",
                         "Water stress response of leaf flux",
                         "Root distribution",
                         "Plant response to defoliation",
                         "Leaf gross photosynthesis",
                         "Respiration parameters",
                         "Light interception and attenuation",
                         "Nitrogen uptake",
                         "Potential nitrogen remobilization",
                         "Low temperature stress",
                         "High temperature stress",
                         "Transpiration",
                         "Grazing",
                         "Digestibility"};
  for (Integer kind : {pkPasture, pkCrop}) {
    SCOPED_TRACE(kind == pkCrop ? "crop" : "pasture");
    TFrmPlant e(*options, kind);
    e.Prepare();
    e.show();
    // Waiting for exposure suffices, since nothing is typed in this test.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    for (const char* page : pages) {
      SCOPED_TRACE(page);
      ASSERT_NE(PageItem(e, page), nullptr);
      EXPECT_FALSE(PageItem(e, page)->isHidden());
      TPlantGraphPanel* panel = e.GraphPanel(QString::fromUtf8(page));
      ASSERT_NE(panel, nullptr);
      ASSERT_FALSE(panel->Graphs().empty());
      for (TGraphWidget* w : panel->Graphs()) {
        const TKWGraph2& g = w->Graph();
        EXPECT_FALSE(g.Title().empty());
        EXPECT_FALSE(g.XLegend().empty());
        EXPECT_FALSE(g.YLegend().empty());
        EXPECT_GE(g.NoCurves(), 1);
        EXPECT_GE(g.NoPts(), 10);
        // A curve lying entirely on the x axis counts as not drawn.
        bool drawn = false;  // some curve off the axis
        for (int k = 1; k <= g.NoCurves(); ++k)
          for (int j = 0; j <= g.NoPts(); ++j) {
            EXPECT_TRUE(std::isfinite(g.y[k][j]) && std::isfinite(g.x[k][j]));
            drawn = drawn || g.y[k][j] != 0;
          }
        EXPECT_TRUE(drawn) << g.Title();
        // Drawing the widget must leave no error text.
        w->Drawing();
        EXPECT_TRUE(w->ErrorText().isEmpty()) << w->ErrorText().toStdString();
      }
    }
    // "Initial conditions" must have no graph panel.
    EXPECT_EQ(e.GraphPanel("Initial conditions"), nullptr);
  }
}

}  // namespace
}  // namespace verda::ui::test
