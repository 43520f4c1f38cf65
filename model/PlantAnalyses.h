// Stand-alone analyses of one plant parameter set: regrowth of a perennial pasture after grazing
// to chosen residuals in a constant environment, and the mean stage dates of a crop over a climate
// record.
#pragma once

#include <string>
#include <vector>

#include "model/KWPlant.h"

namespace verda {

class TClimate;

// The constant day of the regrowth analysis and the starting residuals (t dry weight per ha).
struct TRegrowthInputs {
  Single Radiation = 20;  // MJ m-2 d-1
  Single DayLength = 12;  // hours
  Single Tmin = 8;        // C
  Single Tmax = 18;       // C
  Single CO2 = 380;       // ppm
  std::vector<Single> Residuals{1.0f, 1.5f, 2.0f, 2.5f};
  Integer Days = 30;
};

// One curve per residual, points 0..Days: shoot dry weight (t/ha), the day's shoot growth and the
// mean growth since regrowth began (kg dry weight per ha per day), and the live leaf area index.
// Point 0 repeats point 1.
struct TRegrowthCurve {
  Single Residual = 0;
  std::vector<Single> DryWeight, GrowthRate, MeanGrowthRate, LAI;
};

struct TRegrowthResult {
  bool Available = false;  // false for annual species
  std::string Message;
  std::vector<TRegrowthCurve> Curves;
};

inline constexpr const char* RegrowthAnnualMessage = "Analysis not available for annual species";

// The constant environment of the regrowth analysis (a clear day).
TPlant_env RegrowthEnvironment(const TRegrowthInputs& in);
TRegrowthResult RunRegrowthAnalysis(const TKWPlant& plant, const TRegrowthInputs& in);

// The day of the canopy photosynthesis illustration: a clear day of constant photon flux (the
// mean while the sun is up), mean temperature (minimum and maximum 5 C either side) and CO2, and a
// sward of the given shoot dry weight; its roots keep the set's initial root to shoot ratio.
struct TCanopyDayInputs {
  Single PPF = 500;         // umol m-2 s-1
  Single DayLength = 12;    // hours
  Single Tmean = 15;        // C
  Single CO2 = 380;         // ppm
  Single DryWeight = 2;     // t d.wt/ha of shoot
};

// The day's canopy carbon balance (kg C m-2 d-1) and the sward's live leaf area index.
struct TCanopyDay {
  Single LAI_live = 0;
  Single Pg = 0, Pn = 0, Rm = 0, Rg = 0, Rd = 0;
};

// One day of a private copy of the plant as a single-species sward with water and nitrogen not
// limiting (the daily step's canopy photosynthesis, respiration and growth).
TCanopyDay CanopyDayAnalysis(const TKWPlant& plant, const TCanopyDayInputs& in);

// A crop stage reached in some years: mean days from sowing and that mean as a calendar date.
struct TCropStage {
  std::string Name;
  Integer Years = 0;  // years in which the stage was reached
  double MeanDaysAfterSowing = 0;
  Integer MeanDay = 0, MeanMonth = 0;
};

// One year's crop: its sowing date and the days from sowing to each stage (-1 when not reached).
struct TCropSeason {
  TDateTime Sown = 0;
  std::vector<Integer> DaysAfterSowing;  // parallel to TCropPhenologyResult::Stages
};

struct TCropPhenologyResult {
  bool ClimateAvailable = false;
  Integer Years = 0;  // years sown
  std::vector<TCropStage> Stages;
  std::vector<TCropSeason> Seasons;  // the years behind the means, in order
  std::vector<std::string> Warnings;
};

inline constexpr const char* CropCycleIncompleteMessage = "Crop cycle did not complete for some years";
inline constexpr const char* StageDatesMissingMessage = "Some average dates have not been calculated";

// Sows a copy of the crop on the given day and month of every year of the climate record and runs
// its phenology day by day with the record's temperatures, the soil at field capacity. The
// climate's current day is restored afterwards.
TCropPhenologyResult RunCropPhenologyAnalysis(const TKWPlant& crop, TClimate& climate, Integer sowDay,
                                              Integer sowMonth);

}  // namespace verda
