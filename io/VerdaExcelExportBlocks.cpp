// One quantity's block of cells: annual totals, monthly or day-of-year statistics, or daily values.
#include "io/VerdaExcelExport.h"

#include "model/KWMath.h"
#include "model/KWUtils.h"

namespace verda {

namespace {

// Headings of the eight statistics columns. Heading i goes with StatIndex[i].
const char* const StatLabels[8] = {"Mean", "Median", "Max", "90%", "75%", "25%", "10%", "Min"};
// The statistics of the columns: mean, median (50th), maximum, 90th, 75th, 25th, 10th, minimum.
constexpr Integer StatIndex[8] = {0, 5, 1, 3, 4, 6, 7, 9};
// Indexed by month minus 1.
const char* const MonthLabels[12] = {"Jan", "Feb", "March", "April", "May", "June",
                                     "July", "Aug", "Sept", "Oct", "Nov", "Dec"};

}  // namespace

// Starts with one curve (item 0) and one "blank" heading in every list, so CrvID[0] and txt[p][0]
// always exist for Add to overwrite.
TexInfo::TexInfo() : CrvID(1, 0) {
  for (auto& headings : txt) headings.assign(1, "blank");
}

// The counts and the block are reset first, so a quantity without st_array yields an empty block,
// which PlaceBlock skips. The stored data is picked by CrvID[crvID_index], and every number is
// multiplied by sf.
void TexInfo::Write2arrV(Integer ItemNo, Integer SubItemNo, Integer crvID_index, Integer pdkNo, bool IncDate,
                         TexBlock& arrV, Integer& ro_count, Integer& co_count) const {
  ro_count = 0;
  co_count = 0;
  arrV.Resize(0, 0);
  if (st_array == nullptr) return;
  const TSt_data& data = (*st_array)[static_cast<std::size_t>(CrvID[static_cast<std::size_t>(crvID_index)])];
  const TStorage_dates& d = data.Dates();
  const double scale = sf;
  auto value = [&](Single v) { return double(v) * scale; };
  switch (exKind) {
    case exAnnual: {
      // One heading row plus one row per full year. For example, three full years give ro_count 4:
      // the heading in row 0, the years in rows 1 to 3, and row 4 left empty.
      ro_count = d.yr_end_full - d.yr_start_full + 2;
      co_count = IncDate ? 2 : 1;
      arrV.Resize(ro_count + 1, co_count + 1);
      // The heading sits over the value column, which is column 1 when a year column comes first.
      arrV.SetText(0, IncDate ? 1 : 0, txt[0][0]);
      for (Integer r = 1; r < ro_count; ++r) {
        const Integer y = d.yr_start_full + r - 1;
        const double total = value(data.Getx(ItemNo, SubItemNo, y, 0));
        if (IncDate) {
          arrV.SetText(r, 0, std::to_string(y));
          arrV.SetNumber(r, 1, total);
        } else {
          arrV.SetNumber(r, 0, total);
        }
      }
      break;
    }
    case exMonthly: {
      // Row 0 holds the heading and row 1 the statistic labels. Rows 2 to 13 hold the months, and
      // row 14 is left empty. Column 0 holds the labels, columns 1 to 8 the statistics, and column
      // 9 is left empty.
      ro_count = 14;
      co_count = 9;
      arrV.Resize(ro_count + 1, co_count + 1);
      arrV.SetText(0, 0, txt[0][0]);
      for (Integer i = 0; i < 8; ++i) arrV.SetText(1, i + 1, StatLabels[i]);
      for (Integer m = 1; m <= 12; ++m) {
        arrV.SetText(m + 1, 0, MonthLabels[m - 1]);
        for (Integer i = 0; i < 8; ++i)
          arrV.SetNumber(m + 1, i + 1, value(data.GetStats_mn(ItemNo, 0, m, StatIndex[i])));
      }
      break;
    }
    case exDaily: {
      const auto first = static_cast<Integer>(Trunc(d.dt_start));
      // Whole days from first to the day of dt_end, inclusive, plus the heading row. For example,
      // 365 days give ro_count 366, with values in rows 1 to 365.
      ro_count = static_cast<Integer>(Trunc(d.dt_end)) - first + 2;
      co_count = IncDate ? 5 : 1;
      arrV.Resize(ro_count + 1, co_count + 1);
      const std::string& heading = txt[static_cast<std::size_t>(pdkNo)][static_cast<std::size_t>(crvID_index)];
      if (IncDate) {
        arrV.SetText(0, 0, "Date");
        arrV.SetText(0, 1, "Year");
        arrV.SetText(0, 2, "Month");
        arrV.SetText(0, 3, "Day");
        arrV.SetText(0, 4, heading);
      } else {
        arrV.SetText(0, 0, heading);
      }
      // The calendar date and day of the year step along with the rows.
      TDateParts p = DecodeDate(first);
      // The date parts and day of year are stepped per row rather than decoded again. The day of
      // year resets to 1 only when the year rolls over.
      Integer doy = DayOfYear(first);
      for (Integer r = 1; r < ro_count; ++r) {
        const double v = value(data.Getx(ItemNo, SubItemNo, p.Year, doy));
        if (IncDate) {
          // The date cell takes the day serial first + r - 1, the same day as the row's year,
          // month and day.
          arrV.SetDate(r, 0, first + r - 1);
          arrV.SetNumber(r, 1, p.Year);
          arrV.SetNumber(r, 2, p.Month);
          arrV.SetNumber(r, 3, p.Day);
          arrV.SetNumber(r, 4, v);
        } else {
          arrV.SetNumber(r, 0, v);
        }
        ++doy;
        if (++p.Day > DaysOfMonth(p.Year, p.Month)) {
          p.Day = 1;
          if (++p.Month > 12) {
            p.Month = 1;
            ++p.Year;
            doy = 1;
          }
        }
      }
      break;
    }
    case exDoy: {
      // Rows 2 to 366 hold days 1 to 365, and row 367 is left empty. No day 366 is listed.
      ro_count = 367;
      co_count = 9;
      arrV.Resize(ro_count + 1, co_count + 1);
      arrV.SetText(0, 0, txt[0][0]);
      arrV.SetText(1, 0, "Day of year");
      for (Integer i = 0; i < 8; ++i) arrV.SetText(1, i + 1, StatLabels[i]);
      for (Integer doy = 1; doy <= 365; ++doy) {
        arrV.SetNumber(doy + 1, 0, doy);
        for (Integer i = 0; i < 8; ++i)
          arrV.SetNumber(doy + 1, i + 1, value(data.GetStats_doy(ItemNo, 0, doy, StatIndex[i])));
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace verda
