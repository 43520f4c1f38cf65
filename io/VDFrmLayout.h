// One saved results layout: a name and the graph id of each cell of the main window's 3 x 3 grid
// of result graphs (0 is the empty graph).
#pragma once

#include <string>

#include "io/SettingsRegistry.h"
#include "model/KWStuff.h"

namespace verda {

class TVDFrmLayout {
 public:
  using TGridIds = TBoundArray<TBoundArray<Integer, 1, 3>, 1, 3>;

  TVDFrmLayout() { Init(); }

  // The "Cut trial" layout.
  void Init();
  void Assign(const TVDFrmLayout& source) { *this = source; }

  const std::string& Name() const { return FName; }
  void SetName(const std::string& value) { FName = value; }
  Integer Getgr_id(int i, int j) const { return Fgr_id[i][j]; }
  void Setgr_id(Integer value, int i, int j) { Fgr_id[i][j] = value; }

  // On an already opened layout key: "Name" and the nine ids "gr_1_1" .. "gr_3_3". A missing or
  // unreadable name reads as empty; an id is read only when its value can be read.
  void ReadFromReg(const TSettingsRegistry& reg);
  void SaveToReg(TSettingsRegistry& reg) const;

  friend bool operator==(const TVDFrmLayout&, const TVDFrmLayout&) = default;

 private:
  std::string FName;
  TGridIds Fgr_id{};
};

}  // namespace verda
