/*
 * Fills graphs with curves sampled from a soil water component's own functions. Each Draw function
 * resets the graph through the Start helper, sets the number of curves and points, and writes x
 * and y arrays, with curves numbered from 1 and points from 0. The function curves use points
 * 0..100. The drainage function can be drawn as log10, and CutAtFloor then flattens it at -2.
 * DrawProfile takes its initial contents from a second component that is given the edited one
 * through Assign and then initialised.
 */
#include "ui/editors/WaterIllustrations.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace verda::ui {

namespace {

constexpr int NoPts = WaterIllustrationPts;
// The lowest log10 flux drawn, which is 0.01 cm / day.
constexpr double LogFloor = -2;

// Leaves each graph plain: no depth axis, no zero origins and no key. Callers that want any of
// these turn them on after this call.
void Start(TKWGraph2& g, int curves, int points, const char* title, const char* x, const char* y) {
  g.Clear();
  g.SetDepthGraph(false);
  g.SetXZeroOrigin(false);
  g.SetYZeroOrigin(false);
  g.SetNoCurves(curves);
  g.SetNoPts(points);
  g.SetTitle(title);
  g.SetXLegend(x);
  g.SetYLegend(y);
  g.SetShowKey(false);
}

// Points of a log curve below the floor move, along the curve, to where it crosses the floor.
void CutAtFloor(TKWGraph2& g, int cn) {
  // k counts the leading points that lie below the floor. When k is NoPts + 1, the whole curve is
  // below it.
  int k = 0;
  while (k <= NoPts && g.y[cn][k] < LogFloor) ++k;
  if (k == 0) return;
  Single xc = g.x[cn][k - 1];
  if (k <= NoPts) {
    const double y0 = g.y[cn][k - 1], y1 = g.y[cn][k];
    const double x0 = g.x[cn][k - 1], x1 = g.x[cn][k];
    // Interpolates linearly to where the curve crosses the floor. For example, points (20, -3) and
    // (22, -1) give xc = 20 + 2 × 1 / 2 = 21.
    xc = static_cast<Single>(y1 > y0 ? x0 + (x1 - x0) * (LogFloor - y0) / (y1 - y0) : x0);
  }
  for (int i = 0; i < k; ++i) {
    // Only when a crossing was found are the low points moved onto it. A curve that lies wholly
    // below the floor keeps its x values and is only raised to -2.
    if (k <= NoPts) g.x[cn][i] = xc;
    g.y[cn][i] = static_cast<Single>(LogFloor);
  }
}

}  // namespace

void DrawDrainageFunction(TKWGraph2& g, const TKWwater& water, bool logGraph, const TLineColour& lc) {
  Start(g, 3, NoPts, "Drainage function", "Water content, %v",
        logGraph ? "Log [ flux ( cm / day ) ]" : "Flux, cm / day");
  const TWaterParams& p = water.Params();
  // User colour indexes for horizons A, B1 and B2, which are curves 1..3.
  const int colour[3] = {3, 1, 6};
  for (int h = 1; h <= 3; ++h) {
    g.SetLineColor(h, lc(colour[h - 1]));
    for (int i = 0; i <= NoPts; ++i) {
      // Steps evenly from wilting point to saturation. With th_w 0.1 and th_sat 0.5, point 50 is
      // 0.3, which is plotted as 30 %v.
      const double th = p.H_th_w[h] + (static_cast<double>(p.H_th_sat[h]) - p.H_th_w[h]) * i / NoPts;
      double y = 100.0 * TKWwater::fn_q_th(static_cast<Single>(th), p.H_Ksat[h], p.H_th_sat[h], p.H_sigma[h]);
      // Clamping at 1e-10 turns zero flux into -10 rather than -infinity, and CutAtFloor then
      // lifts that to -2.
      if (logGraph) y = std::log10(std::max(1e-10, y));
      g.x[h][i] = static_cast<Single>(100.0 * th);
      g.y[h][i] = static_cast<Single>(y);
    }
    if (logGraph) CutAtFloor(g, h);
  }
}

void DrawProfile(TKWGraph2& g, const TKWwater& water, const TLineColour& lc) {
  TKWwater initial(water.WaterType());
  initial.Assign(&water);
  initial.SetResetICs(0);
  initial.Init();
  const TSoilParams& s = water.SoilParams();
  const TWaterParams& p = water.Params();
  // The points are 0-based and the layers 1-based, so layer L goes to point L - 1, and the last
  // point index is NoSoilLayers - 1.
  Start(g, 5, s.NoSoilLayers - 1, "Soil water profile", "Water content, %v", "Depth, cm");
  g.SetDepthGraph(true);
  g.SetXZeroOrigin(true);
  g.SetYZeroOrigin(true);
  // The order of these curves matches the colours below and the key text.
  const TLayerArrayS* curves[5] = {&initial.Vars().th, &p.th_sat, &p.th_fc, &p.th_w, &p.th_ad};
  const int colour[5] = {5, 1, 3, 4, 6};
  for (int c = 1; c <= 5; ++c) {
    g.SetLineColor(c, lc(colour[c - 1]));
    for (int L = 1; L <= s.NoSoilLayers; ++L) {
      g.x[c][L - 1] = static_cast<Single>(100.0 * (*curves[c - 1])[L]);
      // Depths are negated and shown in cm, so a layer at zm 0.25 is drawn at -25.
      g.y[c][L - 1] = static_cast<Single>(-100.0 * s.zm[L]);
    }
  }
  g.SetKeyText({"Initial", "Saturation", "Field capacity", "Wilting point", "Air dry"});
  g.SetShowKey(true);
}

void DrawRunoff(TKWGraph2& g, const TKWwater& water) {
  Start(g, 5, NoPts, "Runoff", "Surface water, mm", "Runoff speed, cm / sec");
  std::vector<std::string> keys;
  for (int j = 0; j <= 4; ++j) {
    const double cover = 0.25 * j;
    keys.push_back("Cover " + std::to_string(25 * j) + "%");
    for (int i = 0; i <= NoPts; ++i) {
      // Surface water goes from 0 to 0.03 and is plotted ×1000, which gives 0..30 mm. Curve j + 1
      // is drawn at cover 0.25 × j.
      const double m = 0.03 * i / NoPts;
      g.x[j + 1][i] = static_cast<Single>(1000.0 * m);
      const Single speed = water.fnRunoffSpeed(static_cast<Single>(cover), static_cast<Single>(m));
      g.y[j + 1][i] = static_cast<Single>(100.0 * speed);
    }
  }
  g.SetKeyText(keys);
  g.SetShowKey(true);
}

// The half depth arrives in cm. Up to 10.01 cm gives 0.5 m, up to 30.01 cm gives 1 m, and anything
// above gives 2 m.
double EvapDepthRange(double zh_evap_cm) { return zh_evap_cm <= 10.01 ? 0.5 : zh_evap_cm <= 30.01 ? 1.0 : 2.0; }

void DrawEvapDepth(TKWGraph2& g, const TKWwater& water) {
  Start(g, 1, NoPts, "Soil evaporation depth", "Depth, cm", "Relative potential evaporation");
  // zh_evap is converted ×100 for the thresholds. For example, 0.2 gives 20 cm and so a 1 m (100
  // cm) axis.
  const double a = EvapDepthRange(100.0 * water.Params().zh_evap);
  for (int i = 0; i <= NoPts; ++i) {
    const double z = a * i / NoPts;
    g.x[1][i] = static_cast<Single>(100.0 * z);
    g.y[1][i] = water.fn_EvapDepth(static_cast<Single>(z));
  }
}

void DrawLitterEvap(TKWGraph2& g, const TKWwater& water) {
  Start(g, 1, NoPts, "Litter evaporation", "Litter, t d.wt / ha", "Soil evaporation, % of potential");
  for (int i = 0; i <= NoPts; ++i) {
    const double x = 5.0 * i / NoPts;
    g.x[1][i] = static_cast<Single>(x);
    // Divides the displayed t/ha back to the stored unit before calling fn_LitterEvap. For
    // example, 5 t/ha becomes 0.225.
    g.y[1][i] = static_cast<Single>(100.0 * water.fn_LitterEvap(static_cast<Single>(x / 22.222222)));
  }
}

}  // namespace verda::ui
