// Grazing and herbage quality: how a grazing animal's selection weights share out the herbage of
// the species, within it (live and dead leaf and stem, leaf half of the live and of the dead) and
// against a companion species of weight 1 with the same herbage; and the digestibility of live
// and dead herbage against its N.
#include "model/KWPlantResponses.h"
#include "ui/editors/plantgraphs/PlantGraphPanels.h"
#include "ui/widgets/GraphWidget.h"

namespace verda::ui {

namespace {

constexpr double Pct = 100;
constexpr double DryMatterPercentPerNC = 45;  // % of dry weight per unit N:C
constexpr double CompanionLive = 0.7;  // live fraction of the herbage in the comparison of species

double Sum(const TGrazeWeights& w) { return w.live_leaf + w.live_sheath + w.dead_leaf + w.dead_sheath; }

TGrazeWeights WeightsOf(const TPlantParams& p, double sp, double live, double W) {
  return GrazeWeights(sp, p.GrazePref_live, p.GrazePref_leaf, W * live / 2, W * live / 2, W * (1 - live) / 2,
                      W * (1 - live) / 2);
}

class TGrazingGraphs : public TPlantGraphPanel {
 public:
  explicit TGrazingGraphs(const TVDGraphOptions* options) : TPlantGraphPanel(options) {
    FWithin = AddGraph("Selection within the species", "Live fraction of the herbage, %",
                       "Share of the selection weight, %");
    FBetween = AddGraph("Selection against a companion species", "Species' share of the herbage, %",
                        "Species' share of weight, %");
  }
  void Draw(const TKWPlant& plant) override {
    const TPlantParams& p = plant.Params();
    const std::vector<double> x = Samples(0, Pct, 51);
    std::vector<TCurve> within = {{"Live leaf", x, {}}, {"Live stem", x, {}}, {"Dead leaf", x, {}}, {"Dead stem", x, {}}};
    TCurve between{"Species", x, {}};
    for (double pct : x) {
      const TGrazeWeights w = WeightsOf(p, p.GrazePref, pct / Pct, 1);
      const double s = Sum(w);
      const double parts[4] = {w.live_leaf, w.live_sheath, w.dead_leaf, w.dead_sheath};
      for (std::size_t k = 0; k < 4; ++k) within[k].y.push_back(s > 0 ? parts[k] / s * Pct : 0);
      const double own = Sum(WeightsOf(p, p.GrazePref, CompanionLive, pct / Pct));
      const double companion = Sum(GrazeWeights(1, 1, 1, (1 - pct / Pct) * CompanionLive / 2,
                                                (1 - pct / Pct) * CompanionLive / 2,
                                                (1 - pct / Pct) * (1 - CompanionLive) / 2,
                                                (1 - pct / Pct) * (1 - CompanionLive) / 2));
      between.y.push_back(own + companion > 0 ? own / (own + companion) * Pct : 0);
    }
    SetCurves(*FWithin, within);
    SetCurves(*FBetween, {between});
  }

 private:
  TGraphWidget *FWithin, *FBetween;
};

class TDigestibilityGraphs : public TPlantGraphPanel {
 public:
  explicit TDigestibilityGraphs(const TVDGraphOptions* options) : TPlantGraphPanel(options) {
    FGraph = AddGraph("Digestibility", "Herbage N, % d.wt", "Digestibility, %");
  }
  void Draw(const TKWPlant& plant) override {
    const TPlantParams& p = plant.Params();
    TCurve live{"Live", Samples(0, 6, 61), {}};
    TCurve dead{"Dead", live.x, {}};
    for (double pct : live.x) {
      const double P = ProteinFraction(pct / DryMatterPercentPerNC, 1);
      live.y.push_back(ForageDigestibility(P, p.fS_live, p.digF_live_GLFw1, p.digP, p.digS) * Pct);
      dead.y.push_back(ForageDigestibility(P, p.fS_dead, p.digF_dead, p.digP, p.digS) * Pct);
    }
    SetCurves(*FGraph, {live, dead});
  }

 private:
  TGraphWidget* FGraph;
};

}  // namespace

TPlantGraphPanel* NewGrazingGraphs(const TVDGraphOptions* options) { return new TGrazingGraphs(options); }
TPlantGraphPanel* NewDigestibilityGraphs(const TVDGraphOptions* options) { return new TDigestibilityGraphs(options); }

}  // namespace verda::ui
