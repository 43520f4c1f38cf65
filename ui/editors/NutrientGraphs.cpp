/*
 * Fills TKWGraph2 plots for the nutrient editor's illustration pages, either from a TKWnutrient's
 * response functions or from a precomputed urine patch illustration. Each Draw function first
 * calls Start, which clears the graph and sets its titles, counts and key. It then writes points
 * straight into g.x and g.y, with curves numbered from 1. The point count given to Start is the
 * last index written, one less than the number of points. Depth graphs plot each layer's mid-depth
 * as a negative value in cm, so the surface is at the top.
 */
#include "ui/editors/NutrientGraphs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/KWNutrientIllustration.h"

namespace verda::ui {

namespace {

constexpr int N = NuGraphPoints;

// keys is passed to SetKeyText even when it is empty, and an empty list turns the key off.
void Start(TKWGraph2& g, const std::string& title, const std::string& xLegend, const std::string& yLegend, int curves,
           int points, std::vector<std::string> keys = {}) {
  g.Clear();
  g.SetTitle(title);
  g.SetXLegend(xLegend);
  g.SetYLegend(yLegend);
  g.SetNoCurves(curves);
  g.SetNoPts(points);
  g.SetShowKey(!keys.empty());
  g.SetKeyText(keys);
}

// A response y(x) for x from 0 to xMax in N steps, as curve k.
template <class F>
void Curve(TKWGraph2& g, int k, double xMax, F y) {
  // Writes indices 0 through N inclusive, so the curve ends exactly at xMax; if N were 4 and xMax
  // 8, the x values would be 0, 2, 4, 6 and 8.
  for (int i = 0; i <= N; ++i) {
    const double x = xMax * i / N;
    g.x[k][i] = static_cast<Single>(x);
    g.y[k][i] = y(static_cast<Single>(x));
  }
}

// A depth graph over the layers in use: point L - 1 of curve k is (value(L), -mid-depth in cm).
template <class F>
void DepthCurve(TKWGraph2& g, int k, const TSoilParams& sp, F value) {
  // Layers are numbered from 1, so layer L lands at index L - 1; zm is in metres, so a mid-depth
  // of 0.15 plots at y = -15.
  for (int L = 1; L <= sp.NoSoilLayers; ++L) {
    g.x[k][L - 1] = value(L);
    g.y[k][L - 1] = -100 * sp.zm[L];
  }
}

void DepthGraph(TKWGraph2& g) {
  g.SetDepthGraph(true);
  g.SetXZeroOrigin(true);
  g.SetYZeroOrigin(true);
}

}  // namespace

void DrawCarbonProfile(TKWGraph2& g, const TKWnutrient& nu) {
  const TSoilParams& sp = nu.SoilParams();
  Start(g, "Carbon fraction", "Soil carbon, %", "Depth, cm", 4, sp.NoSoilLayers - 1,
        {"Total", "Labile", "Slow", "Inert"});
  DepthGraph(g);
  // Curve 1 sums the three pools at each layer's mid-depth and scales the ppm total by 1e-4 to
  // percent carbon, so 12000 ppm plots as 1.2 %.
  DepthCurve(g, 1, sp, [&](int L) {
    double sum = 0;
    for (TOMPool p : {Fast, Slow, Inert}) sum += nu.fn_Cppm0(p, sp.zm[L]);
    return static_cast<Single>(sum * 1e-4);
  });
  // The pools follow as curves 2 to 4, in the same order as the key entries Labile, Slow and
  // Inert.
  int k = 2;
  for (TOMPool p : {Fast, Slow, Inert})
    DepthCurve(g, k++, sp, [&](int L) { return static_cast<Single>(nu.fn_Cppm0(p, sp.zm[L]) * 1e-4); });
}

void DrawInorganicProfile(TKWGraph2& g, const TKWnutrient& nu) {
  const TSoilParams& sp = nu.SoilParams();
  Start(g, "Inorganic nitrogen", "mg N / kg soil", "Depth, cm", 2, sp.NoSoilLayers - 1, {"NO3", "NH4"});
  DepthGraph(g);
  DepthCurve(g, 1, sp, [&](int L) { return nu.fn_InitNuDistn(csNO3, sp.zm[L]); });
  DepthCurve(g, 2, sp, [&](int L) { return nu.fn_InitNuDistn(csNH4, sp.zm[L]); });
}

// The concentration axes reach four times the half-maximum concentration.
void DrawNitrification(TKWGraph2& g, const TKWnutrient& nu) {
  Start(g, "Maximum nitrificaton rate", "NH4, mg N / kg soil", "( mg N / kg soil ) / day", 1, N);
  // K_Nitr below 1 is raised to 1, so a zero parameter still gives an axis running to 4 mg N / kg.
  Curve(g, 1, 4.0 * std::max<Single>(nu.Params().K_Nitr, 1), [&](Single c) { return nu.fn_nitr(c); });
}

void DrawDenitrification(TKWGraph2& g, const TKWnutrient& nu) {
  Start(g, "Maximum denitrificaton rate", "NO3, mg N / kg soil", "( mg N / kg soil ) / day", 1, N);
  Curve(g, 1, 4.0 * std::max<Single>(nu.Params().K_DeNitr, 1), [&](Single c) { return nu.fn_denitr(c); });
}

void DrawDenitrificationScale(TKWGraph2& g, const TKWnutrient& nu) {
  Start(g, "Denitrification scale factor", "Water-filled pore space, %", "Scale factor", 2, N, {"Total", "N2O"});
  // The x axis is percent WFPS but the functions take a fraction, hence the division by 100; curve
  // 2 multiplies the total scale by fn_water_denitrN2O.
  Curve(g, 1, 100, [&](Single wfps) { return nu.fn_water_denitr(wfps / 100); });
  Curve(g, 2, 100, [&](Single wfps) {
    return nu.fn_water_denitr(wfps / 100) * nu.fn_water_denitrN2O(wfps / 100);
  });
}

// Solution concentrations up to ten times the one that fills half the adsorption maximum.
void DrawAdsorption(TKWGraph2& g, const TKWnutrient& nu, bool sorbedVsSolution) {
  const TNuParams& p = nu.Params();
  // When NuAd_al is not positive, half falls back to 1; a max of 200 with a ratio of 50 gives half
  // = 4 and an axis running to 40 mg / L.
  const double half = p.NuAd_al[csNH4] > 0 ? p.NuAd_mx[csNH4] / p.NuAd_al[csNH4] : 1.0;
  // A half of zero or below also falls back to 1, so cMax is always positive.
  const double cMax = 10 * (half > 0 ? half : 1.0);
  const std::string solution = "Solution NH4, mg / L";
  const std::string sorbed = "Sorbed NH4, mg / kg soil";
  Start(g, "Adsorption", sorbedVsSolution ? solution : sorbed, sorbedVsSolution ? sorbed : solution, 1, N);
  Curve(g, 1, cMax, [&](Single c) { return nu.fnNuSorbd_vs_sol(csNH4, c); });
  // The curve is always computed as sorbed against solution; for the inverse view, x and y are
  // swapped point by point to match the legends chosen above.
  if (!sorbedVsSolution)
    for (int i = 0; i <= N; ++i) std::swap(g.x[1][i], g.y[1][i]);
}

void DrawTemperatureEffect(TKWGraph2& g, const TKWnutrient& nu) {
  Start(g, "Temperature effect", "Temperature, °C", "Effect ( 0 - 1 scale )", 1, N);
  for (int i = 0; i <= N; ++i) {
    // Temperatures run from -10 to 40 °C in N steps.
    const Single t = static_cast<Single>(-10.0 + 50.0 * i / N);
    g.x[1][i] = t;
    g.y[1][i] = nu.fn_temp(t);
  }
}

void DrawWaterEffect(TKWGraph2& g, const TKWnutrient& nu) {
  const TIllustrationWater& w = IllustrationWater;
  Start(g, "Soil water effect", "Soil water content, %v", "Effect ( 0 - 1 scale )", 1, N);
  for (int i = 0; i <= N; ++i) {
    // Water content runs from 0 to the illustration soil's saturation; it is plotted as percent
    // but passed to fn_water_th as a fraction, along with that soil's thW and thFC.
    const Single th = static_cast<Single>(static_cast<double>(w.thSat) * i / N);
    g.x[1][i] = 100 * th;
    g.y[1][i] = nu.fn_water_th(th, w.thW, w.thFC);
  }
}

void DrawUrineDistribution(TKWGraph2& g, const TUrinePatchIllustration& u, Single urineDepth) {
  // The shown depth is twice the urine depth but at least 0.5. n counts the layers up to and
  // including the first whose depth reaches it. With urineDepth 0.3 the shown depth is 0.6, and
  // with layer depths 0.2, 0.5 and 0.8 the loop stops at n = 3.
  const double shown = std::max(0.5, 2.0 * urineDepth);
  int n = 0;
  while (n < static_cast<int>(u.LayerDepth.size()) && (n == 0 || u.LayerDepth[static_cast<std::size_t>(n - 1)] < shown))
    ++n;
  Start(g, "Urine N in a new patch", "mg N / kg soil", "Depth, cm", 1, std::max(0, n - 1));
  DepthGraph(g);
  for (int i = 0; i < n; ++i) {
    g.x[1][i] = u.LayerPpm[static_cast<std::size_t>(i)];
    g.y[1][i] = -100 * u.LayerDepth[static_cast<std::size_t>(i)];
  }
}

void DrawUrinePatchArea(TKWGraph2& g, const TUrinePatchIllustration& u) {
  // At most MaxGraphPoint + 1 days are plotted; an empty Days list gives n = -1, the count passed
  // to Start is clamped to 0, and the loop writes nothing.
  const int n = std::min(static_cast<int>(u.Days.size()) - 1, MaxGraphPoint);
  Start(g, "Urine patch area", "Days", "% of paddock", 1, std::max(0, n));
  for (int i = 0; i <= n; ++i) {
    g.x[1][i] = static_cast<Single>(u.Days[static_cast<std::size_t>(i)].Day);
    g.y[1][i] = u.Days[static_cast<std::size_t>(i)].AreaPct;
  }
}

void DrawUrinePatchN(TKWGraph2& g, const TUrinePatchIllustration& u) {
  const int n = std::min(static_cast<int>(u.Days.size()) - 1, MaxGraphPoint);
  Start(g, "Urine N in the patches", "Days", "kg N / ha of patch", 1, std::max(0, n));
  for (int i = 0; i <= n; ++i) {
    g.x[1][i] = static_cast<Single>(u.Days[static_cast<std::size_t>(i)].Day);
    g.y[1][i] = u.Days[static_cast<std::size_t>(i)].PatchN;
  }
}

void DrawUrinePaddockN(TKWGraph2& g, const TUrinePatchIllustration& u) {
  const int n = std::min(static_cast<int>(u.Days.size()) - 1, MaxGraphPoint);
  Start(g, "Urine N over the paddock", "Days", "kg N / ha of paddock", 1, std::max(0, n));
  for (int i = 0; i <= n; ++i) {
    g.x[1][i] = static_cast<Single>(u.Days[static_cast<std::size_t>(i)].Day);
    g.y[1][i] = u.Days[static_cast<std::size_t>(i)].PaddockN;
  }
}

}  // namespace verda::ui
