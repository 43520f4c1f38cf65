// The species graphs: one curve per implemented pasture species of the displayed paddock, after
// the paddock's total where the graph has one.
#include "farm/KWSim.h"
#include "results/VDGrStuff.h"

namespace verda {

namespace {

constexpr Integer PastureSlots = 5;

struct TSpeciesGraph {
  Integer Id;
  const char* Entry;       // legend, title and menu text of the graph
  const char* YLeg;
  Single sf;
  const char* TotalTitle;  // nullptr: no total curve
  Integer TotalItem;
  Integer FirstItem;       // item of species slot 1; slot sp reads FirstItem + sp - 1
  const char* Prefix;      // title of a species curve: Prefix + name
};

constexpr TSpeciesGraph SpeciesGraphs[] = {
    {grSpDryWeight, "Dry weight", "Dry weight, t / ha", 1, "Total dry weight", 0, 22, "Dry weight: "},
    {grSpShare, "Dry weight percent", "Dry weight, %", 100, nullptr, 0, 30, "Percent: "},
    {grSpGrowth, "Growth rate", "Growth rate, ( kg dwt / ha ) / d", 1, "Growth rate", 15, 46, "Growth rate: "},
    {grSpNconc, "N%", "N concentration, %", 1, "N%, total d.wt", 78, 82, "N%: "},
    {grSpGLF_N, "GLF N", "GLF N", 1, "GLF N", 90, 91, "GLF N: "}};

}  // namespace

void TGrStuff::FillSpeciesGraphs(const TGrCurveList& species) {
  for (const TSpeciesGraph& g : SpeciesGraphs) {
    TGrData& d = Def(g.Id, g.Entry, gkDaily, TGraphType::Line, g.YLeg, g.sf);
    d.ImplementCurve.Fill(false);
    auto add = [&d](Integer item, const std::string& legend, const std::string& title, Integer colour) {
      const Integer k = ++d.NoCrvs;
      d.CrvID[k] = item;
      d.LC[k] = colour;
      d.ImplementCurve[k] = true;
      d.ShowCurve[k] = true;
      d.CurveLegend.push_back(legend);
      d.CurveTitle.push_back(title);
      d.CurveText_mnu.push_back(legend);
    };
    if (g.TotalTitle != nullptr) add(g.TotalItem, "Total", g.TotalTitle, 1);
    for (const auto& [slot, name] : species) add(g.FirstItem + slot - 1, name, g.Prefix + name, slot + 1);
  }
}

void TGrStuff::UpdateSpeciesGraphs(Integer pdkNo) {
  TGrCurveList species;
  if (FKWsim != nullptr && pdkNo >= 1 && pdkNo <= MaxPaddocks) {
    TKWPaddock& paddock = FKWsim->Paddock(pdkNo);
    const std::vector<std::string>& names = paddock.GetSpNames();
    for (Integer slot = 1; slot <= PastureSlots; ++slot)
      if (paddock.Implement_ps(slot))
        species.emplace_back(slot, slot < static_cast<Integer>(names.size()) ? names[static_cast<std::size_t>(slot)]
                                                                               : std::string());
  }
  FillSpeciesGraphs(species);
}

}  // namespace verda
