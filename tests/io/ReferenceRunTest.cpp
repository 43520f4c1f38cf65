// Ten-year reference runs of each management option on the built-in climate, through the run
// controller and the result store: the annual totals of every stored item of every unit must match
// the values kept in tests/data/reference_totals. Changes to the engine that only make it faster
// must leave them alone. With VERDA_WRITE_REFERENCE=1 the runs rewrite the kept values instead.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "TestData.h"
#include "io/SILOReader.h"
#include "model/KWUtils.h"
#include "results/RunController.h"

namespace verda {
namespace {

std::filesystem::path BuiltInClimate() { return test::FixtureDir() / ".." / ".." / "examples" / "AU_Dalby_fao56.txt"; }
std::filesystem::path ReferenceDir() { return test::FixtureDir() / "reference_totals"; }

bool WriteMode() {
  const char* v = std::getenv("VERDA_WRITE_REFERENCE");
  return v != nullptr && std::string(v) == "1";
}

struct TReferenceRun {
  const char* Name;
  Integer Option;
  Integer Paddocks;  // paddocks 1..Paddocks implemented (the single paddock for 0, 1 and 3)
};

// family, item, unit, sub, year -> annual total
using TKey = std::tuple<std::string, Integer, Integer, Integer, Integer>;
using TTotals = std::map<TKey, double>;

// Annual totals exist for sub 0 (the top layer of layer items) of every unit.
void Collect(TTotals& out, const std::string& family, const TSt_array& items) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const TSt_data& d = items[i];
    for (Integer unit = 0; unit < d.Units(); ++unit)
      for (Integer yr = d.Dates().yr_start_full; yr <= d.Dates().yr_end_full; ++yr)
        out[{family, static_cast<Integer>(i), unit, 0, yr}] = d.Getx(unit, 0, yr, 0);
  }
}

// Annual totals of the paddock, animal and climate items and of the top layer's items.
TTotals RunReference(const TReferenceRun& r) {
  auto sim = std::make_unique<TKWsim>(1);
  auto storage = std::make_unique<TStorage>();
  sim->SetManOption(r.Option);
  for (Integer p = 1; p <= MaxPaddocks; ++p) sim->SetImplementPaddock(p, p <= r.Paddocks);
  TRunController run(*sim, *storage);
  run.SetSILOClimate([](TClimate& c) { return ReadSILOFile(c, BuiltInClimate()); });
  run.SetRunDates({EncodeDate(1901, 1, 1), EncodeDate(1910, 12, 31)});
  const TRunResult result = run.RunSimulation();
  EXPECT_TRUE(result.Completed) << result.Message;
  TTotals t;
  if (!result.Completed) return t;
  Collect(t, "pdk", storage->St_pdk);
  Collect(t, "layer", storage->St_pdk_L);
  Collect(t, "an", storage->St_an);
  Collect(t, "clm", storage->St_clm);
  return t;
}

// Only the nonzero totals are kept; a total missing from the file is 0.
void Write(const std::filesystem::path& file, const TTotals& t) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file);
  out << "family,item,unit,sub,year,total\n";
  char buf[64];
  for (const auto& [k, v] : t) {
    if (v == 0) continue;
    std::snprintf(buf, sizeof buf, "%.9g", v);
    out << std::get<0>(k) << ',' << std::get<1>(k) << ',' << std::get<2>(k) << ',' << std::get<3>(k) << ','
        << std::get<4>(k) << ',' << buf << '\n';
  }
}

TTotals Read(const std::filesystem::path& file) {
  TTotals t;
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream s(line);
    std::string family, field;
    std::getline(s, family, ',');
    Integer n[4];
    for (Integer& x : n) {
      std::getline(s, field, ',');
      x = std::stoi(field);
    }
    std::getline(s, field);
    t[{family, n[0], n[1], n[2], n[3]}] = std::stod(field);
  }
  return t;
}

// Largest magnitude of each (family, item) over units, subs and years: near-zero totals of an
// item are compared against a small part of it.
std::map<std::pair<std::string, Integer>, double> ItemScales(const TTotals& t) {
  std::map<std::pair<std::string, Integer>, double> scale;
  for (const auto& [k, v] : t) {
    double& s = scale[{std::get<0>(k), std::get<1>(k)}];
    s = std::max(s, std::fabs(v));
  }
  return scale;
}

class ReferenceRunTest : public testing::TestWithParam<TReferenceRun> {};

TEST_P(ReferenceRunTest, AnnualTotalsMatchTheKeptValues) {
  const TReferenceRun& r = GetParam();
  const std::filesystem::path file = ReferenceDir() / (std::string(r.Name) + ".csv");
  const TTotals now = RunReference(r);
  ASSERT_FALSE(now.empty());
  if (WriteMode()) {
    Write(file, now);
    GTEST_SKIP() << "wrote " << file;
  }
  ASSERT_TRUE(std::filesystem::exists(file)) << file;
  const TTotals kept = Read(file);
  ASSERT_FALSE(kept.empty()) << file;
  const auto scale = ItemScales(kept);
  auto valueIn = [](const TTotals& t, const TKey& k) {
    const auto it = t.find(k);
    return it == t.end() ? 0.0 : it->second;
  };
  int differing = 0;
  for (const TTotals* keys : {&kept, &now})
    for (const auto& entry : *keys) {
      const TKey& k = entry.first;
      if (keys == &now && kept.count(k) != 0) continue;  // compared already
      const double want = valueIn(kept, k);
      const double got = valueIn(now, k);
      const auto s = scale.find({std::get<0>(k), std::get<1>(k)});
      const double floor = 1e-6 * (s == scale.end() ? 0.0 : s->second) + 1e-12;
      const double tol = std::max(1e-5 * std::max(std::fabs(want), std::fabs(got)), floor);
      if (!(std::fabs(got - want) <= tol) && ++differing <= 20)
        ADD_FAILURE() << std::get<0>(k) << " item " << std::get<1>(k) << " unit " << std::get<2>(k) << " sub "
                      << std::get<3>(k) << " year " << std::get<4>(k) << ": kept " << want << ", now " << got;
    }
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Options, ReferenceRunTest,
                         testing::Values(TReferenceRun{"cut", moSP_Cut, 1}, TReferenceRun{"graze", moSP_Graze, 1},
                                         TReferenceRun{"rotation", moMP_Graze, 3},
                                         TReferenceRun{"crop", moSP_Crop, 1}),
                         [](const testing::TestParamInfo<TReferenceRun>& i) { return std::string(i.param.Name); });

}  // namespace
}  // namespace verda
