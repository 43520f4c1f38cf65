// Temperature stress of photosynthesis: the factor a day's minimum (or maximum) temperature
// multiplies an unstressed canopy's photosynthesis by, and the recovery of a fully stressed canopy
// over the following mild days.
#include <algorithm>
#include <cmath>

#include <QString>

#include "model/KWPlantResponses.h"
#include "ui/editors/plantgraphs/PlantGraphPanels.h"
#include "ui/widgets/GraphWidget.h"

namespace verda::ui {

namespace {

// Recovery is drawn until a few days after the factor is back at 1, over at least 20 days and at
// most 100.
constexpr int MinRecoveryDays = 20, MaxRecoveryDays = 100;
constexpr double RecoveryMean = 5;  // mean temperature of a mild day above its minimum, C
constexpr double HighRecoveryMean = 15;  // mean temperature of a mild day after heat, C

int RecoveryDays(double perDay) {
  if (perDay <= 0) return MaxRecoveryDays;
  return std::clamp(static_cast<int>(std::ceil(1 / perDay)) + 5, MinRecoveryDays, MaxRecoveryDays);
}

std::string Text(const QString& s) { return s.toStdString(); }

class TLowTempGraphs : public TPlantGraphPanel {
 public:
  explicit TLowTempGraphs(const TVDGraphOptions* options) : TPlantGraphPanel(options) {
    FDay = AddGraph("Low temperature stress", "Minimum temperature, °C", "Photosynthesis factor");
    FRecovery = AddGraph("Recovery from low temperature stress", "Days", "Photosynthesis factor");
  }
  void Draw(const TKWPlant& plant) override {
    const TPlantParams& p = plant.Params();
    TCurve day{"Factor", Samples(p.Temp_mn_low - 5.0, p.Temp_mn_high + 5.0, 61), {}};
    for (double Tmn : day.x) day.y.push_back(LowTempStressStep(p, 1, Tmn, Tmn + RecoveryMean));
    SetCurves(*FDay, {day});
    const double Tmn = p.Temp_mn_high, Tmean = Tmn + RecoveryMean;
    FRecovery->Graph().SetXLegend(
        Text(QString("Days with minimum %1 °C, mean %2 °C").arg(Tmn, 0, 'f', 1).arg(Tmean, 0, 'f', 1)));
    TCurve rec{"Factor", {0}, {0}};
    const int n = RecoveryDays(p.Low_temp_crit_Tsum > 0 ? Tmean / p.Low_temp_crit_Tsum : 1);
    for (int d = 1; d <= n; ++d) {
      rec.x.push_back(d);
      rec.y.push_back(LowTempStressStep(p, rec.y.back(), Tmn, Tmean));
    }
    SetCurves(*FRecovery, {rec});
  }

 private:
  TGraphWidget *FDay, *FRecovery;
};

class THighTempGraphs : public TPlantGraphPanel {
 public:
  explicit THighTempGraphs(const TVDGraphOptions* options) : TPlantGraphPanel(options) {
    FDay = AddGraph("High temperature stress", "Maximum temperature, °C", "Photosynthesis factor");
    FRecovery = AddGraph("Recovery from high temperature stress", "Days", "Photosynthesis factor");
  }
  void Draw(const TKWPlant& plant) override {
    const TPlantParams& p = plant.Params();
    TCurve day{"Factor", Samples(p.Temp_mx_low - 5.0, p.Temp_mx_high + 5.0, 61), {}};
    for (double Tmx : day.x) day.y.push_back(HighTempStressStep(p, 1, Tmx, HighRecoveryMean));
    SetCurves(*FDay, {day});
    const double Tmx = p.Temp_mx_low, Tmean = HighRecoveryMean;
    FRecovery->Graph().SetXLegend(
        Text(QString("Days with maximum %1 °C, mean %2 °C").arg(Tmx, 0, 'f', 1).arg(Tmean, 0, 'f', 1)));
    TCurve rec{"Factor", {0}, {0}};
    const int n = RecoveryDays(p.High_temp_crit_Tsum > 0 ? (25 - Tmean) / p.High_temp_crit_Tsum : 1);
    for (int d = 1; d <= n; ++d) {
      rec.x.push_back(d);
      rec.y.push_back(HighTempStressStep(p, rec.y.back(), Tmx, Tmean));
    }
    SetCurves(*FRecovery, {rec});
  }

 private:
  TGraphWidget *FDay, *FRecovery;
};

}  // namespace

TPlantGraphPanel* NewLowTempGraphs(const TVDGraphOptions* options) { return new TLowTempGraphs(options); }
TPlantGraphPanel* NewHighTempGraphs(const TVDGraphOptions* options) { return new THighTempGraphs(options); }

}  // namespace verda::ui
