// The graph drawing settings of the options: line width, font sizes and copy scale factors per
// device (1 the screen, 2 the clipboard copy), the copy border and the ten curve colours.
#pragma once

#include "model/KWStuff.h"
#include "results/GraphTypes.h"

namespace verda {

// Each per-device array is indexed 1 (screen) and 2 (copy), and the colours are indexed 1 to 10.
// The constructor fills every entry with its default.
class TVDGraphOptions {
 public:
  using TDeviceInts = TBoundArray<Integer, 1, 2>;
  using TDeviceSingles = TBoundArray<Single, 1, 2>;

  TVDGraphOptions();

  // The getters and setters index by device number i, 1 or 2, straight into the arrays.
  Integer GetGrLineWd(int i) const { return FGrLineWd[i]; }
  void SetGrLineWd(int i, Integer value) { FGrLineWd[i] = value; }
  Integer GetGrTitleFontSize(int i) const { return FGrTitleFontSize[i]; }
  void SetGrTitleFontSize(int i, Integer value) { FGrTitleFontSize[i] = value; }
  Integer GetGrLegendFontSize(int i) const { return FGrLegendFontSize[i]; }
  void SetGrLegendFontSize(int i, Integer value) { FGrLegendFontSize[i] = value; }
  Integer GetGrNumberFontSize(int i) const { return FGrNumberFontSize[i]; }
  void SetGrNumberFontSize(int i, Integer value) { FGrNumberFontSize[i] = value; }
  Integer GetGrKeyFontSize(int i) const { return FGrKeyFontSize[i]; }
  void SetGrKeyFontSize(int i, Integer value) { FGrKeyFontSize[i] = value; }
  Single GetGrWidthSf(int i) const { return FGrWidthSf[i]; }
  void SetGrWidthSf(int i, Single value) { FGrWidthSf[i] = value; }
  Single GetGrHeightSf(int i) const { return FGrHeightSf[i]; }
  void SetGrHeightSf(int i, Single value) { FGrHeightSf[i] = value; }
  bool GrCopyIncludeBorder() const { return FGrCopyIncludeBorder; }
  void SetGrCopyIncludeBorder(bool value) { FGrCopyIncludeBorder = value; }

  // Curve colour cn, 1 to 10.
  TColor GetLC(int cn) const { return FLC[cn]; }
  // cn runs 1 to 10, the bounds of FLC.
  void SetLC(int cn, TColor cl) { FLC[cn] = cl; }

  // Compares every field member by member, including all ten colours and both devices of each
  // array.
  friend bool operator==(const TVDGraphOptions&, const TVDGraphOptions&) = default;

 protected:
  // The {} initialisers are replaced by the constructor's defaults. The fields are protected so a
  // derived class can reach them directly.
  TDeviceInts FGrLineWd{};
  TDeviceInts FGrTitleFontSize{};
  TDeviceInts FGrLegendFontSize{};
  TDeviceInts FGrNumberFontSize{};
  TDeviceInts FGrKeyFontSize{};
  TDeviceSingles FGrWidthSf{};
  TDeviceSingles FGrHeightSf{};
  bool FGrCopyIncludeBorder = false;
  // Bounds 1 to 10, matching the cn range of GetLC and SetLC.
  TBoundArray<TColor, 1, 10> FLC{};
};

}  // namespace verda
