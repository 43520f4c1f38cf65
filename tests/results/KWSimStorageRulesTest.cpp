// The classification of every stored item as a flux or a level, and the annual and whole-farm
// values each rule forms.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/KWUtils.h"
#include "results/KWSimStorage.h"

namespace verda {
namespace {

// Item numbers first..last of a family.
std::vector<Integer> Range(Integer first, Integer last) {
  std::vector<Integer> v;
  for (Integer i = first; i <= last; ++i) v.push_back(i);
  return v;
}

// The levels of each family and their annual statistic; every other item is a flux summed over the
// days of the year.
TEST(KWSimStorageRulesTest, EveryItemIsAFluxOrALevel) {
  struct TFamily {
    const char* Name;
    const std::vector<TStItemInfo>& Info;
    std::map<std::string, std::vector<Integer>> Levels;  // annual statistic -> items
  };
  std::vector<Integer> pdkMeans = Range(stpWtot, stphsp);
  for (const Integer i : {stpGLF_water, stpgam_dead}) pdkMeans.push_back(i);
  for (const Integer i : Range(stpWtot_sp, stpWroot_sp + 7)) pdkMeans.push_back(i);
  for (const Integer i : Range(stpLAI_tot_sp, stpDig_dead)) pdkMeans.push_back(i);
  for (const Integer i : Range(stpWaterRootZone, stpWaterTopLayer)) pdkMeans.push_back(i);
  for (const Integer i : Range(stpWDung, stpC2N_30 + 4)) pdkMeans.push_back(i);
  for (const Integer i : {stpfa_patch, stpSD}) pdkMeans.push_back(i);
  const TFamily families[] = {
      {"paddock", PdkItemInfo(),
       {{"mean", pdkMeans},
        {"mean of the harvests weighted by grain yield", {stpHI, stpGrainProtein}},
        {"value at the end of the year", {stpHL_30F, stpHL_30S}}}},
      {"layer", LayerItemInfo(false), {{"none", Range(0, stlCountNoPatches - 1)}}},
      {"layer with patches", LayerItemInfo(true), {{"none", Range(0, stlCountPatches - 1)}}},
      {"animal", AnItemInfo(),
       {{"mean", {staNo}}, {"mean weighted by head", {staDig_pas, staW, staW_P, staW_F, staW_H, staSD, staFCE}}}},
      {"climate", ClmItemInfo(), {{"mean", {stcTmx, stcTmean, stcTmn}}}},
  };
  for (const TFamily& f : families) {
    std::map<Integer, std::string> level;
    for (const auto& [statistic, items] : f.Levels)
      for (const Integer i : items) level[i] = statistic;
    for (std::size_t i = 0; i < f.Info.size(); ++i) {
      SCOPED_TRACE(std::string(f.Name) + " item " + std::to_string(i) + " " + f.Info[i].Name);
      const auto found = level.find(static_cast<Integer>(i));
      if (found == level.end()) {
        EXPECT_EQ(f.Info[i].Kind, TStKind::Flux);
        EXPECT_EQ(f.Info[i].Annual, "sum");
        EXPECT_EQ(f.Info[i].Totals.Annual, TStAnnual::Sum);
      } else {
        EXPECT_EQ(f.Info[i].Kind, TStKind::Level);
        EXPECT_EQ(f.Info[i].Annual, found->second);
        EXPECT_NE(f.Info[i].Totals.Annual, TStAnnual::Sum);
      }
    }
  }
  // The whole herd: a total head count, every other item weighted by the day's head counts.
  EXPECT_EQ(AnItemInfo()[staNo].Totals.Across, TStAcross::Total);
  for (Integer i = staNo + 1; i < staCount; ++i) EXPECT_EQ(AnItemInfo()[i].WeightItem, staNo) << i;
}

// A run from 1 July: the mean of a level counts only the days of the year inside the run, and a
// flux sums them; a year-end level is the value of the year's last day in the run; the day counts
// of the partial years follow the dates.
TEST(KWSimStorageRulesTest, MeansOfLevelsCountTheDaysOfTheRun) {
  TStorage s;
  s.IncludePdk[1] = true;
  ASSERT_TRUE(s.InitFor(EncodeDate(2000, 7, 1), EncodeDate(2001, 12, 31), true, false));
  for (TDateTime x = EncodeDate(2000, 7, 1); x <= EncodeDate(2001, 12, 31); x += 1) {
    const Integer y = YearOfDate(x), doy = DayOfYear(x);
    s.St_pdk[stpWtot].Setx(1, 0, y, doy, y == 2000 ? 2.0f : static_cast<Single>(doy % 2 + 1));
    s.St_pdk[stpHL_30F].Setx(1, 0, y, doy, static_cast<Single>(doy));
    s.St_pdk[stpET].Setx(1, 0, y, doy, 1.0f);
    s.St_clm[stcTmx].Setx(0, 0, y, doy, 30.0f);
  }
  s.CalcTotals(std::vector<Single>{0, 1}, 1);
  Integer first = 0;
  EXPECT_EQ(DaysInRun(s.Dates(), 2000, first), 184);
  EXPECT_EQ(first, DayOfYear(EncodeDate(2000, 7, 1)));
  EXPECT_EQ(DaysInRun(s.Dates(), 2001, first), 365);
  EXPECT_FLOAT_EQ(s.St_pdk[stpWtot].Getx(1, 0, 2000, 0), 2.0f);
  EXPECT_FLOAT_EQ(s.St_pdk[stpWtot].Getx(1, 0, 2001, 0), (183.0f * 2 + 182.0f) / 365);
  EXPECT_FLOAT_EQ(s.St_pdk[stpWtot].Getx(0, 0, 2001, 0), (183.0f * 2 + 182.0f) / 365);
  EXPECT_FLOAT_EQ(s.St_pdk[stpHL_30F].Getx(1, 0, 2000, 0), 366.0f);
  EXPECT_FLOAT_EQ(s.St_pdk[stpHL_30F].Getx(0, 0, 2001, 0), 365.0f);
  EXPECT_FLOAT_EQ(s.St_pdk[stpET].Getx(1, 0, 2000, 0), 184.0f);
  EXPECT_FLOAT_EQ(s.St_clm[stcTmx].Getx(0, 0, 2000, 0), 30.0f);
}

// Two harvests in a year and a second paddock without a crop: the grain yield is the sum of the
// harvests, the harvest index and protein their grain-weighted means; the whole farm of two equal
// paddocks has half the grain per hectare but the crop's own harvest index and protein.
TEST(KWSimStorageRulesTest, HarvestIndexAndProteinAtHarvest) {
  TStorage s;
  s.IncludePdk[1] = s.IncludePdk[2] = true;
  ASSERT_TRUE(s.InitFor(EncodeDate(2004, 1, 1), EncodeDate(2004, 12, 31), false, false));
  auto harvest = [&](Integer doy, Single grain, Single hi, Single protein) {
    s.St_pdk[stpGrainYield].Setx(1, 0, 2004, doy, grain);
    s.St_pdk[stpHI].Setx(1, 0, 2004, doy, hi);
    s.St_pdk[stpGrainProtein].Setx(1, 0, 2004, doy, protein);
  };
  harvest(120, 3.0f, 0.4f, 0.10f);
  harvest(300, 1.0f, 0.2f, 0.14f);
  s.CalcTotals(std::vector<Single>{0, 0.5f, 0.5f}, 1);
  EXPECT_FLOAT_EQ(s.St_pdk[stpGrainYield].Getx(1, 0, 2004, 0), 4.0f);
  EXPECT_FLOAT_EQ(s.St_pdk[stpHI].Getx(1, 0, 2004, 0), 0.35f);
  EXPECT_FLOAT_EQ(s.St_pdk[stpGrainProtein].Getx(1, 0, 2004, 0), 0.11f);
  EXPECT_FLOAT_EQ(s.St_pdk[stpGrainYield].Getx(0, 0, 2004, 0), 2.0f);
  EXPECT_FLOAT_EQ(s.St_pdk[stpHI].Getx(0, 0, 2004, 0), 0.35f);
  EXPECT_FLOAT_EQ(s.St_pdk[stpHI].Getx(0, 0, 2004, 120), 0.4f);
  EXPECT_FLOAT_EQ(s.St_pdk[stpGrainProtein].Getx(0, 0, 2004, 0), 0.11f);
  EXPECT_EQ(s.St_pdk[stpHI].Getx(2, 0, 2004, 0), 0.0f);  // no harvest
}

}  // namespace
}  // namespace verda
