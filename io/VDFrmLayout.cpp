#include "io/VDFrmLayout.h"

namespace verda {

namespace {

std::string IdName(int i, int j) { return "gr_" + std::to_string(i) + "_" + std::to_string(j); }

}  // namespace

void TVDFrmLayout::Init() {
  // Monthly cut growth rate, net growth rate, empty; daily drainage, runoff, evapotranspiration;
  // monthly evapotranspiration, annual evapotranspiration, annual drainage.
  static constexpr Integer ids[3][3] = {{5, 6, 0}, {114, 111, 102}, {101, 100, 112}};
  FName = "Cut trial";
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) Fgr_id[i][j] = ids[i - 1][j - 1];
}

void TVDFrmLayout::ReadFromReg(const TSettingsRegistry& reg) {
  FName = reg.ReadString("Name").value_or("");
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) reg.Read(IdName(i, j), Fgr_id[i][j]);
}

void TVDFrmLayout::SaveToReg(TSettingsRegistry& reg) const {
  reg.WriteString("Name", FName);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) reg.WriteInteger(IdName(i, j), Fgr_id[i][j]);
}

}  // namespace verda
