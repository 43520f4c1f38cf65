// Runs of 111 years of each management option through the run controller and the result store, on
// a record made of the built-in Dalby days: every day's mass balances stay within rounding, no pool
// is overdrawn, and every stored value of every item is a finite number.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "TestData.h"
#include "farm/KWSimChecks.h"
#include "io/SILOReader.h"
#include "model/KWanimal.h"
#include "model/KWUtils.h"
#include "results/RunController.h"

namespace verda {
namespace {

namespace fs = std::filesystem;

constexpr Integer FirstYear = 1901, LastYear = 2011;

// The built-in record (1901-1951) continued to 2011 with its own years: 1952-1999 repeat 1904-1951
// and 2000-2011 repeat 1904-1915, each year taken from one with the same number of days.
fs::path LongRecord(const fs::path& folder) {
  std::ifstream in(test::FixtureDir() / ".." / ".." / "examples" / "AU_Dalby_fao56.txt");
  std::vector<std::string> header;
  std::map<Integer, std::vector<std::string>> years;
  for (std::string line; std::getline(in, line);) {
    const bool data = line.size() > 8 && std::isdigit(static_cast<unsigned char>(line[0])) != 0;
    if (data)
      years[std::stoi(line.substr(0, 4))].push_back(line);
    else if (years.empty())
      header.push_back(line);
  }
  fs::create_directories(folder);
  const fs::path file = folder / "dalby_111_years.txt";
  std::ofstream out(file);
  for (const std::string& line : header) out << line << '\n';
  for (Integer y = FirstYear; y <= LastYear; ++y) {
    const Integer source = y <= 1951 ? y : y <= 1999 ? y - 48 : y - 96;
    const std::string from = std::to_string(source), to = std::to_string(y);
    for (std::string line : years[source]) {
      line.replace(0, 4, to);  // yyyymmdd
      const std::size_t second = line.find("-" + from);  // d-mm-yyyy
      if (second != std::string::npos) line.replace(second + 1, 4, to);
      out << line << '\n';
    }
  }
  return file;
}

struct TLongRun {
  const char* Name;
  Integer Option;
  Integer Paddocks;  // paddocks 1..Paddocks implemented
  bool Dairy;        // one herd of dairy cows instead of the default sheep
};

void PrintTo(const TLongRun& r, std::ostream* os) { *os << r.Name; }

struct TWorst {
  TSimDayBalances Balances{};
  double SmallestPool = 0;
  std::size_t NonFinite = 0;
  std::size_t Days = 0;
};

// Values of every item, unit, layer, year and day of a family of the store that are NaN or infinite.
std::size_t NonFinite(const TSt_array& items) {
  std::size_t bad = 0;
  for (const TSt_data& d : items)
    for (Integer unit = 0; unit < d.Units(); ++unit)
      for (Integer sub = 0; sub < std::max<Integer>(d.Subs(), 1); ++sub)
        for (Integer yr = d.Dates().yr_start; yr <= d.Dates().yr_end; ++yr)
          for (Integer doy = 0; doy < StDaysPerYear; ++doy)
            if (!std::isfinite(d.Getx(unit, sub, yr, doy))) ++bad;
  return bad;
}

TWorst RunLong(const TLongRun& r, const fs::path& climate) {
  auto sim = std::make_unique<TKWsim>(1);
  auto storage = std::make_unique<TStorage>();
  sim->SetManOption(r.Option);
  for (Integer p = 1; p <= MaxPaddocks; ++p) sim->SetImplementPaddock(p, p <= r.Paddocks);
  if (r.Dairy) {
    const TKWanimal dairy(3);
    for (Integer n = 1; n <= MaxAnimalSystems; ++n) sim->Animal(n).Assign(&dairy);
    sim->SetManOption_stock(sim->AnimalCat(), 3);
    for (Integer n = 1; n <= MaxAnimalSystems; ++n) sim->SetImplementAnimalSysNo(sim->AnimalCat(), n, n == 1);
  }
  TRunController run(*sim, *storage);
  run.SetSILOClimate([&](TClimate& c) { return ReadSILOFile(c, climate); });
  run.SetRunDates({EncodeDate(FirstYear, 1, 1), EncodeDate(LastYear, 12, 31)});
  TWorst w;
  w.SmallestPool = std::numeric_limits<double>::infinity();
  run.Hooks.AfterDay = [&](const TKWsim&, Integer) {
    w.Balances.Widen(DayBalances(*sim));
    w.SmallestPool = std::min(w.SmallestPool, SmallestPool(*sim));
    ++w.Days;
  };
  const TRunResult result = run.RunSimulation();
  EXPECT_TRUE(result.Completed) << result.Message;
  if (!result.Completed) return w;
  for (const TSt_array* family : {&storage->St_pdk, &storage->St_pdk_L, &storage->St_an, &storage->St_clm})
    w.NonFinite += NonFinite(*family);
  return w;
}

class LongRunTest : public ::testing::TestWithParam<TLongRun> {};

// The tolerances are those of single-precision rounding of the pools each balance sums.
TEST_P(LongRunTest, HundredAndElevenYearsKeepEveryInvariant) {
  const TLongRun& r = GetParam();
  const fs::path dir = fs::temp_directory_path() /
                       ("verda-longrun-" + std::to_string(::getpid()) + "-" + std::to_string(r.Option) + (r.Dairy ? "d" : ""));
  const TWorst w = RunLong(r, LongRecord(dir));
  fs::remove_all(dir);
  EXPECT_EQ(w.Days, static_cast<std::size_t>(EncodeDate(LastYear, 12, 31) - EncodeDate(FirstYear, 1, 1) + 1));
  EXPECT_LT(w.Balances.PlantC, 1e-6);
  EXPECT_LT(w.Balances.PlantN, 1e-7);
  EXPECT_LT(w.Balances.SoilC, 1e-5);
  EXPECT_LT(w.Balances.SoilN, 1e-6);
  EXPECT_LT(w.Balances.Water, 1e-6);
  const double body = r.Dairy ? 10.0 : 1.0;  // a cow holds ten times the carbon of a sheep
  EXPECT_LT(w.Balances.AnimalC, 1e-5 * body);
  EXPECT_LT(w.Balances.AnimalN, 1e-6 * body);
  EXPECT_LT(w.Balances.PaddockC, 1e-4);
  EXPECT_LT(w.Balances.PaddockN, 1e-5);
  EXPECT_TRUE(std::isfinite(w.SmallestPool));  // the pools were looked at
  EXPECT_GE(w.SmallestPool, 0.0);
  EXPECT_EQ(w.NonFinite, 0u);
}

INSTANTIATE_TEST_SUITE_P(Options, LongRunTest,
                         ::testing::Values(TLongRun{"cut", moSP_Cut, 1, false}, TLongRun{"grazed", moSP_Graze, 1, false},
                                           TLongRun{"crop", moSP_Crop, 1, false},
                                           TLongRun{"rotation", moMP_Graze, 3, false},
                                           TLongRun{"dairy_rotation", moMP_Graze, 3, true}),
                         [](const ::testing::TestParamInfo<TLongRun>& i) { return std::string(i.param.Name); });

}  // namespace
}  // namespace verda
