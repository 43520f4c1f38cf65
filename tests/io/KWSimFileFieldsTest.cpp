// Every field of every record of the simulation file survives a save and a reopen: each record's
// field list is walked once to move every field away from its value, the farm is saved and opened
// again, and each record read back equals the one saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SimFileFixture.h"
#include "io/KWSimFileHandling.h"
#include "io/KWSimFileAnimalRecords.h"
#include "io/KWSimFileRecords.h"
#include "io/KWSimFileScheduleRecords.h"

namespace verda {
namespace {

namespace fs = std::filesystem;
using namespace simfile;

// Walks a field list as a reader does and changes every field it meets: numbers move by at least
// one, switches flip, dated lists get three entries. Whole numbers stay within 1..12, so that any
// pair of them is a day and month of every year.
class TPerturber {
 public:
  // Marks the visitor as a reader, matching the class comment's walk "as a reader does".
  static constexpr bool Reading = true;
  // Answers yes for every field name, so the walk takes each field as present.
  bool Has(int) const { return true; }
  // FStep cycles through 0..6, so the increment runs from 1.0 to 1.75 in steps of 0.125; e.g. the
  // first call adds 1.0 and the second adds 1.125.
  void S(const char*, Single& x) { x = x + 1.0f + 0.125f * static_cast<Single>(FStep++ % 7); }
  // Never returns its input for n >= 0: 12 becomes 1 and 5 becomes 6. So every value stays in
  // 1..12 and is usable as a day or a month.
  void I(const char*, Integer& n) { n = n % 12 + 1; }
  void B(const char*, bool& b) { b = !b; }
  // Moves the date forward by 1 to 5 days. It shares FStep with S, so dates and numbers vary
  // together through the walk.
  void D(const char*, TDateTime& d) { d = d + 1 + FStep++ % 5; }
  void Str(const char*, std::string& text) { text += "x"; }
  // Array fields are changed element by element through the same rules as scalars; the name
  // argument is ignored.
  template <typename A>
  void L(const char*, const char*, A& a) {
    for (auto& x : a.v) S("", x);
  }
  template <typename A>
  void IA(const char*, const char*, A& a) {
    for (auto& n : a.v) I("", n);
  }
  template <typename A>
  void BA(const char*, const char*, A& a) {
    for (auto& b : a.v) B("", b);
  }
  // Indexed lists are 1-based, and at(i) must return a reference into the record so the change
  // lands in it.
  template <typename At>
  void IList(const std::string&, const char*, Integer count, At at) {
    for (Integer i = 1; i <= count; ++i) I("", at(i));
  }
  template <typename At>
  void SList(const std::string&, const char*, Integer count, At at) {
    for (Integer i = 1; i <= count; ++i) S("", at(i));
  }
  template <typename At>
  void BList(const std::string&, const char*, Integer count, At at) {
    for (Integer i = 1; i <= count; ++i) B("", at(i));
  }
  // Always changes the count: 3 becomes 2, and anything else becomes 3. The third argument is
  // ignored.
  void Count(const char*, Integer& count, Integer) { count = count == 3 ? 2 : 3; }
  // Fills the first count entries with weekly dates after 1 January 1950; e.g. entry 2 is that
  // date plus 14 days.
  void Days(const char*, TScheduleDateArray& dates, Integer count) {
    for (Integer i = 1; i <= count; ++i) dates[i] = EncodeDate(1950, 1, 1) + 7 * i;
  }
  // Nested field lists are walked by this same perturber, so FStep keeps counting across child
  // records.
  template <typename F>
  void Child(const std::string&, F&& fields) {
    fields(*this);
  }

 private:
  // Step counter shared by S and D. It makes successive fields change by different amounts.
  int FStep = 0;
};

// The record with every field its list names changed; the change is checked to have happened.
template <typename R, typename Fields>
R Changed(R record, Fields fields) {
  // Kept so the check below can show that the field list touched at least one field; this needs
  // the record type to have operator==.
  const R before = record;
  TPerturber p;
  fields(p, record);
  EXPECT_FALSE(record == before);
  return record;
}

class KWSimFileFieldsTest : public test::SimFileFixture {
 protected:
  KWSimFileFieldsTest() : SimFileFixture("verda_simfields_") {}
};

TEST_F(KWSimFileFieldsTest, EveryFieldOfEveryRecordSurvivesASaveAndAReopen) {
  TKWsim saved(1);
  TKWsim& s = saved;
  // Each record is read, changed through its own field list and set back, so the saved simulation
  // differs from the defaults in every listed field.
  s.Climate().SetParams(Changed(s.Climate().Params(), [](auto& v, auto& r) { ClimateParamsFields(v, r); }));
  s.SetVDOptions(Changed(s.VDOptions(), [](auto& v, auto& r) { VDOptionsFields(v, r); }));
  s.SetDates(Changed(s.Dates(), [](auto& v, auto& r) { SimDatesFields(v, r); }));
  s.SetGHGfactors(Changed(s.GHGfactors(), [](auto& v, auto& r) { GHGfactorsFields(v, r); }));
  s.SetSP_CutParams(Changed(s.SP_CutParams(), [](auto& v, auto& r) { SPCutFields(v, r); }));
  s.SetSP_GrazeParams(Changed(s.SP_GrazeParams(), [](auto& v, auto& r) { SPGrazeFields(v, r); }));
  s.SetSP_CropParams(Changed(s.SP_CropParams(), [](auto& v, auto& r) { SPCropFields(v, r); }));
  for (Integer n = 1; n <= MaxMPPhases; ++n)
    s.SetMP_GrazeParams_array(n, Changed(s.MP_GrazeParams_array(n), [](auto& v, auto& r) { MPPhaseFields(v, r); }));
  s.SetMP_CutParams(Changed(s.MP_CutParams(), [](auto& v, auto& r) { MPCutFields(v, r); }));
  for (Integer n = 1; n <= 2; ++n)
    s.SetCropGrazeParams(n, Changed(s.CropGrazeParams(n), [](auto& v, auto& r) { CropGrazeFields(v, r); }));
  s.SetFireParams(Changed(s.FireParams(), [](auto& v, auto& r) { FireFields(v, r); }));
  for (Integer k = 1; k <= MaxSchedules; ++k) {
    s.Fertilizer(k).SetParams(Changed(s.Fertilizer(k).Params(), [](auto& v, auto& r) { FertFields(v, r); }));
    s.Irrigation(k).SetParams(Changed(s.Irrigation(k).Params(), [](auto& v, auto& r) { IrrigFields(v, r); }));
    s.NitrifInhib(k).SetParams(Changed(s.NitrifInhib(k).Params(), [](auto& v, auto& r) { InhibFields(v, r); }));
  }
  // The three supplement records share one field list, which takes an extra name argument; an
  // empty string is passed for it.
  const auto supp = [](auto& v, auto& r) { SuppFields(v, "", r); };
  s.SetConc(Changed(s.Conc(), supp));
  s.SetMR(Changed(s.MR(), supp));
  s.SetForage(Changed(s.Forage(), supp));
  TAnimalSystemRecords& a = s.AnimalSystemsRef();
  for (Integer c = 1; c <= MaxAnimalCats; ++c) {
    // Category c holds four feed plans, and each one is changed separately.
    for (auto* plan : {&a.FeedMan_Lact, &a.FeedMan_Preg, &a.FeedMan_Growing, &a.FeedMan_Mature})
      (*plan)[c] = Changed((*plan)[c], [](auto& v, auto& r) { FeedPlanFields(v, r); });
    a.FeedMan_Wt[c] = Changed(a.FeedMan_Wt[c], [](auto& v, auto& r) { FeedWtFields(v, r); });
    // Dam and weaner field lists also take the animal category, so c is captured.
    a.DamParams[c] = Changed(a.DamParams[c], [c](auto& v, auto& r) { DamFields(v, c, r); });
    a.WeanerParams[c] = Changed(a.WeanerParams[c], [c](auto& v, auto& r) { WeanerFields(v, c, r); });
    // The replacement record of category c is changed as one whole array. It is then stored one
    // animal system at a time through the setter, indices 1..MaxAnimalSystems.
    const auto reps = Changed(a.DamReplacementParams[c], [c](auto& v, auto& r) { ReplacementFields(v, c, r); });
    for (Integer n = 1; n <= MaxAnimalSystems; ++n) s.SetDamReplacementParams(c, n, reps[n]);
  }
  for (Integer p = 1; p <= MaxPaddocks; ++p)
    s.Paddock(p).SetParams(Changed(s.Paddock(p).Params(), [](auto& v, auto& r) { PaddockParamsFields(v, r); }));

  // The file is written in the fixture's directory; options is the fixture's shared options
  // object.
  const fs::path file = dir / "every.rvsx";
  ASSERT_TRUE(SaveSimulation(file, saved, *options, {}).Ok);
  TKWsim opened(1);
  TClimateSource source;
  const TSimFileResult r = OpenSimulation(file, opened, *options, source, false);
  // On failure, the first message (if there is one) is printed.
  ASSERT_TRUE(r.Ok) << (r.Messages.empty() ? "" : r.Messages.front());

  // A const view, so the comparisons below go through the const getters.
  const TKWsim& o = opened;
  EXPECT_EQ(o.Climate().Params(), s.Climate().Params());
  EXPECT_EQ(o.VDOptions(), s.VDOptions());
  EXPECT_EQ(o.Dates(), s.Dates());
  EXPECT_EQ(o.GHGfactors(), s.GHGfactors());
  EXPECT_EQ(o.SP_CutParams(), s.SP_CutParams());
  EXPECT_EQ(o.SP_GrazeParams(), s.SP_GrazeParams());
  EXPECT_EQ(o.SP_CropParams(), s.SP_CropParams());
  for (Integer n = 1; n <= MaxMPPhases; ++n) EXPECT_EQ(o.MP_GrazeParams_array(n), s.MP_GrazeParams_array(n)) << n;
  EXPECT_EQ(o.MP_CutParams(), s.MP_CutParams());
  for (Integer n = 1; n <= 2; ++n) EXPECT_EQ(o.CropGrazeParams(n), s.CropGrazeParams(n)) << n;
  EXPECT_EQ(o.FireParams(), s.FireParams());
  for (Integer k = 1; k <= MaxSchedules; ++k) {
    EXPECT_EQ(opened.Fertilizer(k).Params(), saved.Fertilizer(k).Params()) << k;
    EXPECT_EQ(opened.Irrigation(k).Params(), saved.Irrigation(k).Params()) << k;
    EXPECT_EQ(opened.NitrifInhib(k).Params(), saved.NitrifInhib(k).Params()) << k;
  }
  EXPECT_EQ(o.Conc(), s.Conc());
  EXPECT_EQ(o.MR(), s.MR());
  EXPECT_EQ(o.Forage(), s.Forage());
  // One comparison covers the whole animal-system record: feed plans, dam, weaner and replacement
  // parameters.
  EXPECT_EQ(o.AnimalSystems(), s.AnimalSystems());
  for (Integer p = 1; p <= MaxPaddocks; ++p) EXPECT_EQ(o.Paddock(p).Params(), s.Paddock(p).Params()) << p;
}

// The worksheet of a workbook climate source and its columns, every one changed.
TEST_F(KWSimFileFieldsTest, EveryFieldOfTheWorksheetClimateSurvives) {
  TClimateSource saved;
  // UseSILO false with FileLoaded true describes a loaded workbook source, so the Excel sheet
  // record is the part that is stored.
  saved.UseSILO = false;
  saved.FileLoaded = true;
  saved.FileName = "Site.xlsx";
  saved.Excel = Changed(saved.Excel, [](auto& v, auto& r) { ExcelClimateFields(v, r); });
  pugi::xml_document doc;
  // The climate source is saved into a pugixml node and read back from that same in-memory node,
  // with no file in between.
  ASSERT_TRUE(SaveClimateFileToXML(doc.append_child("ClimateFile"), saved));
  TClimateSource read;
  ASSERT_TRUE(LoadClimateFileFromXML(doc.child("ClimateFile"), read));
  EXPECT_EQ(read.FileName, saved.FileName);
  EXPECT_EQ(read.Excel, saved.Excel);
}

}  // namespace
}  // namespace verda
