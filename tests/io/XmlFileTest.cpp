// A character reference to NUL is found wherever it stands, in decimal or hexadecimal, and nothing
// else is taken for one.
#include "io/XmlFile.h"

#include <gtest/gtest.h>

namespace verda {
namespace {

TEST(XmlFileTest, NulReferencesAreFoundByLine) {
  const struct {
    const char* Text;
    int Line;
  } cases[] = {
      {"<Name>P rye&#0;grass</Name>", 1},
      {"<a/>\n<Name>x&#x0000;</Name>", 2},
      {"<a/>\n\n<Name>&#X0;</Name>", 3},
      {"<Name>&#10;&#x20;&amp;</Name>", 0},
      {"<Name>&#0</Name>", 0},
      {"<Name>&#;&#x;</Name>", 0},
      {"<Name>&#00a;</Name>", 0},
      {"<Name>&#0;", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(LineOfNulReference(c.Text), c.Line) << c.Text;
}

}  // namespace
}  // namespace verda
