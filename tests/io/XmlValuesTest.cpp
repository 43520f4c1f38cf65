/*
 * Tests the XML value helpers. It checks the text form and read-back of singles, integers,
 * booleans, dates and lists, typed child elements on pugixml nodes, pool element arrays, and file
 * properties with version parsing. Each write helper is read back through its matching read
 * helper. The tests also show that missing elements leave targets unchanged and that malformed
 * text throws EConvertError.
 */
#include "io/XmlValues.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/KWUtils.h"

namespace verda {
namespace {

TEST(XmlValuesTest, SinglesUseFifteenSignificantDigitsAndReadBackExactly) {
  struct Case {
    float v;
    const char* text;
  } cases[] = {{0.1f, "0.100000001490116"}, {25, "25"}, {1e-6f, "9.99999997475243E-7"},
               {-2.5f, "-2.5"},            {0, "0"},  {1200, "1200"}, {0.0001f, "0.0000999999974737875"}};
  // Each text must also read back to exactly the same float, so 15 significant digits are enough
  // for a single.
  for (const auto& c : cases) {
    EXPECT_EQ(SingleToText(c.v), c.text);
    EXPECT_EQ(static_cast<float>(TextToFloat(SingleToText(c.v))), c.v);
  }
  // A double argument gives 1E-6 rather than the digits of the nearest single shown above.
  EXPECT_EQ(SingleToText(1e-6), "1E-6");
  EXPECT_EQ(TextToFloat("2,5"), 2.5);  // a comma is read as the decimal separator too
  // Trailing characters after the number and empty text both throw EConvertError.
  EXPECT_THROW(TextToFloat("2.5x"), EConvertError);
  EXPECT_THROW(TextToInteger(""), EConvertError);
}

TEST(XmlValuesTest, TypedElementsRoundTrip) {
  pugi::xml_document doc;
  pugi::xml_node p = doc.append_child("Params");
  XMLWriteString(p, "Name", "Dalby");
  XMLWriteSingle(p, "x", 0.1f);
  XMLWriteInteger(p, "n", -3);
  XMLWriteBoolean(p, "b", true);
  XMLWriteDate(p, "d", EncodeDate(1901, 3, 7));
  // Dates are written as day, two-digit month and year.
  EXPECT_STREQ(p.child("d").text().get(), "7/03/1901");
  // Each element carries a Type attribute naming its kind.
  EXPECT_STREQ(p.child("b").attribute("Type").value(), "Boolean");
  std::string s;
  float x = 0;
  std::int32_t n = 0;
  bool b = false;
  TDateTime d = 0;
  XMLReadString(p, "Name", s);
  XMLReadSingle(p, "x", x);
  XMLReadInteger(p, "n", n);
  XMLReadBoolean(p, "b", b);
  XMLReadDate(p, "d", d);
  EXPECT_EQ(s, "Dalby");
  EXPECT_EQ(x, 0.1f);
  EXPECT_EQ(n, -3);
  EXPECT_TRUE(b);
  EXPECT_EQ(d, EncodeDate(1901, 3, 7));
  // Missing children and absent parents leave targets as they were.
  n = 42;
  XMLReadInteger(p, "missing", n);
  XMLReadInteger(pugi::xml_node(), "n", n);
  EXPECT_EQ(n, 42);
  // The ISO form is also accepted, and an impossible day such as 31 February throws.
  EXPECT_EQ(TextToDate("1901-03-07"), EncodeDate(1901, 3, 7));
  EXPECT_THROW(TextToDate("31/02/1901"), EConvertError);
}

TEST(XmlValuesTest, ListsFollowTheReadingRule) {
  pugi::xml_document doc;
  pugi::xml_node p = doc.append_child("P");
  const std::int32_t three[3] = {1, 2, 3};
  XMLWriteIntArray(p, "L", "TIntArray", three, 3);
  // Every entry, the last included, is followed by "; ".
  EXPECT_STREQ(p.child("L").text().get(), "1; 2; 3; ");
  std::int32_t five[5] = {9, 9, 9, 9, 9};
  // Only the first three of the five targets are overwritten; the rest keep 9.
  XMLReadIntArray(p, "L", five, 5);
  EXPECT_EQ(five[2], 3);
  EXPECT_EQ(five[3], 9);
  std::int32_t two[2] = {0, 0};
  XMLReadIntArray(p, "L", two, 2);  // surplus entries ignored
  EXPECT_EQ(two[1], 2);
  XMLWriteIntArray(p, "Empty", "TDates", nullptr, 0);
  std::int32_t none[1] = {7};
  // An empty list leaves the target untouched.
  XMLReadIntArray(p, "Empty", none, 1);
  EXPECT_EQ(none[0], 7);
  const bool flags[2] = {true, false};
  XMLWriteBoolArray(p, "F", "TBools", flags, 2);
  EXPECT_STREQ(p.child("F").text().get(), "true; false; ");
  bool back[2] = {false, true};
  XMLReadBoolArray(p, "F", back, 2);
  EXPECT_TRUE(back[0]);
  EXPECT_FALSE(back[1]);
  p.append_child("Bad").text().set("1; x; ");
  std::int32_t bad[2] = {0, 0};
  // One non-numeric entry makes the whole read throw.
  EXPECT_THROW(XMLReadIntArray(p, "Bad", bad, 2), EConvertError);
}

TEST(XmlValuesTest, PoolElementArrays) {
  pugi::xml_document doc;
  pugi::xml_node p = doc.append_child("P");
  TOMPoolElArrayS a{};
  a[Slow][elN] = 0.25f;
  a[Inert][elC] = 3;
  XMLWritePoolElArray(p, "WOrg", "TOMPoolElArrayS", a);
  TOMPoolElArrayS b{};
  b.Fill(7.0f);
  XMLReadPoolElArray(p, "WOrg", b);
  EXPECT_EQ(a, b);
  // With PoolSlow gone, its entries end up 0 rather than the 7 filled in before the read.
  p.child("WOrg").remove_child("PoolSlow");
  b.Fill(7.0f);
  XMLReadPoolElArray(p, "WOrg", b);
  EXPECT_EQ(b[Slow][elN], 0);  // all set to zero first, then each present pool read
}

TEST(XmlValuesTest, PropertiesAndVersion) {
  pugi::xml_document doc;
  pugi::xml_node props = doc.append_child("Properties");
  TFileProps fp{"RVS", "5.6.3.165", "Ann", "7/3/2016; 14.5.9"};
  WriteFileProps(props, fp, "DEvizivedavi");
  TFileProps back;
  std::string name;
  ASSERT_TRUE(ReadFileProps(props, back, name));
  EXPECT_EQ(back.vst, "5.6.3.165");
  EXPECT_EQ(back.dtStr, "7/3/2016; 14.5.9");
  EXPECT_EQ(name, "DEvizivedavi");
  int ma = -1, mi = -1, re = -1, bu = -1;
  EXPECT_TRUE(ParseVersion("5.6.3.165", ma, mi, re, bu));
  // 5*1000000 + 6*10000 + 3*1000 + 165 = 5063165.
  EXPECT_EQ(ma * 1000000 + mi * 10000 + re * 1000 + bu, 5063165);
  // Fewer than four parts returns false and leaves the build at 0.
  EXPECT_FALSE(ParseVersion("5.6", ma, mi, re, bu));
  EXPECT_EQ(bu, 0);
  EXPECT_FALSE(ParseVersion("5.6.x.7", ma, mi, re, bu));
}

}  // namespace
}  // namespace verda
