// Shared vocabulary of every model component: element, mineral-species and pool enumerations,
// the fixed-range array types, the model switches TVDOptions and the soil profile TSoilParams.
#pragma once

#include <cstdint>

#include "model/KWArray.h"

namespace verda {

using Single = float;
using Integer = std::int32_t;
using Word = std::uint16_t;
using TDateTime = double;  // days since 30 December 1899

enum TElement : int { elC, elN, elP, elS, elK };
enum TChemSpecies : int { csNO3, csNH4, csPO4, csSO4, csK };
enum TOMPool : int { Fast, Slow, Inert };

constexpr int MaxSoilLayers = 32;
constexpr int MaxHorizons = 3;
constexpr int MaxZones = 3;
constexpr int MaxSpecies = 8;
constexpr int MaxPaddocks = 30;

template <typename T> using TElArray = TBoundArray<T, elC, elK>;
template <typename T> using TCSArray = TBoundArray<T, csNO3, csK>;
template <typename T> using TPoolArray = TBoundArray<T, Fast, Inert>;
template <typename T> using TLayers = TBoundArray<T, 1, MaxSoilLayers>;

using TElArrayS = TElArray<Single>;
using TElArrayB = TElArray<bool>;
using TCSArrayS = TCSArray<Single>;
using TOMPoolArrayS = TPoolArray<Single>;
using TOMPoolElArrayS = TPoolArray<TElArrayS>;
using TLayerArrayS = TBoundArray<Single, 0, MaxSoilLayers>;
using TElLayerArrayS = TElArray<TLayers<Single>>;
using TPoolLayerArrayS = TPoolArray<TLayers<Single>>;
using TPoolElLayerArrayS = TPoolArray<TElArray<TLayers<Single>>>;
using TCSPatchLayerArrayS = TBoundArray<TCSArray<TLayers<Single>>, 0, 2>;
using TCSPatchArrayS = TBoundArray<TCSArrayS, 0, 2>;
using TElPatchArrayS = TBoundArray<TElArrayS, 0, 2>;
using THorizonArrayS = TBoundArray<Single, 1, MaxHorizons>;
using TSubDayArrayS = TBoundArray<Single, 1, 24>;
using TpsArrayBool = TBoundArray<bool, 1, MaxSpecies>;
using TElArraySps = TElArray<TBoundArray<Single, 1, MaxSpecies>>;
using TPdkArrayS = TBoundArray<Single, 0, MaxSpecies>;
using TPdkElArrayS = TElArray<TPdkArrayS>;
using TPdkLayerArrayS = TBoundArray<TLayerArrayS, 0, MaxSpecies>;
using TPdkArrayB = TBoundArray<bool, 1, MaxPaddocks>;

// Element of each mineral species, and the species an element enters the mineral pool as.
inline constexpr TCSArray<TElement> CS2El{{elN, elN, elP, elS, elK}};
inline constexpr TBoundArray<TChemSpecies, elN, elK> El2CS{{csNH4, csPO4, csSO4, csK}};

// Model switches shared by every component; each component keeps its own copy.
struct TVDOptions {
  TElArrayB ElActive{};
  bool IncludeSoilWater = false;
  bool IncludeNutrient = false;
  bool IncludePatches = false;
  Integer SimLoops = 0;
  friend bool operator==(const TVDOptions&, const TVDOptions&) = default;
};

// Soil profile of one paddock: layer geometry derived from the layer thicknesses and horizons.
struct TSoilParams {
  TLayerArrayS dz{};
  TLayerArrayS zt{};
  TLayerArrayS zm{};
  TLayerArrayS zb{};
  Integer NoSoilLayers = 0;
  Single SoilDepth = 0;
  TLayerArrayS BD{};
  TLayerArrayS fClay{};
  TLayerArrayS ppm2kgm2{};
  Integer Horizons = 0;
  THorizonArrayS HorizonDepths{};
  TBoundArray<Integer, 1, 5> LT10{};
  TBoundArray<Integer, 1, 5> LB10{};
  THorizonArrayS H_BD{};
  THorizonArrayS H_fClay{};
  friend bool operator==(const TSoilParams&, const TSoilParams&) = default;
};

}  // namespace verda
