// The curves the animal parameter editor draws to judge a parameter set, computed from a copy of
// the working animal: growth, intake responses, a year of lactation and pregnancy, trampling.
#pragma once

#include <string>
#include <vector>

#include "model/KWanimal.h"

namespace verda {

struct TIllustrationCurve {
  std::string Key;
  std::vector<double> Y;
};

// One graph: x values and the curves drawn over them, each named by its key text.
struct TIllustration {
  std::string XLegend, YLegend;
  std::vector<double> X;
  std::vector<TIllustrationCurve> Curves;
};

struct TGrowthSettings {
  Single IntakeScalePct = 100;  // "Intake scale factor, %"
  Integer Days = 0;             // "Total number of days"; 0 takes the editor's default
  bool Mature = false;
  bool ExcessFat = false;
  bool WeightView = false;      // x is live weight instead of the day
  bool ShowComponents = true;
};

struct TGrowthIllustration {
  TIllustration Weight, Fractions, Energy;
  std::string Label10Months, Label16Months;
};

struct TLactationSettings {
  Single ForageProteinPct = 20, ForageNDFPct = 50, ForageNDFDigPct = 60;
};

struct TLactationIllustration {
  TIllustration Foetus, IntakeFat, Milk, CumulativeMilk, Weight, Energy, Intake, FCE;
  double TotalMilk = 0, TotalIntake = 0;
  // Smallest y ranges of the weight view (starting live weight + 1 kg) and of the energy view (ME
  // requirement of the mature animal).
  double WeightRangeMn = 1, EnergyRangeMn = 1;
  double ForageDigestibility = 0;  // total digestibility of the forage eaten, fraction
  std::string LabelTotalMilk, LabelFCE;
};

struct TIntakeIllustration {
  TIllustration Digestibility, PastureMass, Age;
  std::string LabelMatureIntake;
};

// Days the growth illustrations run by default: 365 for a mature animal, else 1500 for a normal
// mature weight of 120 kg or more, else 400.
Integer DefaultGrowthDays(const TAnimalParams& p, bool mature);
TGrowthIllustration GrowthIllustration(const TKWanimal& animal, const TGrowthSettings& settings);
TIntakeIllustration IntakeIllustration(const TKWanimal& animal);
TLactationIllustration LactationIllustration(const TKWanimal& animal, const TLactationSettings& settings);
TIllustration TrampleIllustration(const TKWanimal& animal);

}  // namespace verda
