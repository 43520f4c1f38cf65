// The example simulations of examples/ as a user runs them: the dairy rotation loads and, over a
// year at Dalby, moves its herd through the paddocks instead of holding it on paddock 1.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "cli/CliRunner.h"

namespace verda::test {
namespace {

// Days of the year on which a paddock carried stock, from a paddock CSV of `run --csv`.
std::set<std::string> StockedDays(const std::string& csv) {
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);
  int column = -1, n = 0;
  std::istringstream header(line);
  for (std::string name; std::getline(header, name, ','); ++n)
    if (name == "stocking_density_head_ha") column = n;
  EXPECT_GE(column, 0) << "no stocking density in the paddock CSV";
  std::set<std::string> days;
  while (std::getline(in, line)) {
    std::istringstream row(line);
    std::string date, field;
    std::getline(row, date, ',');
    for (int i = 1; i <= column; ++i) std::getline(row, field, ',');
    if (column > 0 && std::stod(field) > 0) days.insert(date);
  }
  return days;
}

TEST(CliExampleTest, DairyRotationGrazesTheFarmOverAYear) {
  const TCliFolder f;
  f.Copy(ExamplesDir() / "AU_Dalby_fao56.txt", "AU_Dalby_fao56.txt");
  f.Copy(ExamplesDir() / "dairy-rotation.rvsx", "dairy-rotation.rvsx");
  const TCliResult r =
      f.Run({"run", "dairy-rotation.rvsx", "--start", "1901-01-01", "--end", "1901-12-31", "--quiet", "--csv", "out"});
  ASSERT_EQ(r.Exit, 0) << r.Text();
  EXPECT_NE(r.Out.find("1901"), std::string::npos) << r.Text();
  int grazed = 0;
  for (int p = 1; p <= 30; ++p) {
    const std::set<std::string> days = StockedDays(f.Read("out/paddock_" + std::to_string(p) + ".csv"));
    if (!days.empty()) ++grazed;
    if (p == 1) {
      EXPECT_LT(days.size(), 200u) << "the herd stays on the holding paddock";
    }
  }
  EXPECT_EQ(grazed, 30);
}

}  // namespace
}  // namespace verda::test
