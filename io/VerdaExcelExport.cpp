// The export engine's workbook: the temporary file beside the output, the "Info" sheet, and the
// placing of blocks side by side on each sheet.
#include "io/VerdaExcelExport.h"

#include <cstdio>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

#include "farm/GHGFactorPresets.h"
#include "io/ProgramVersion.h"

namespace verda {

namespace {

// InfoRows caps the Info listing. The paddock loop and the CO2e line each check the row they will
// reach against it.
constexpr Integer InfoRows = 201, InfoCols = 4;
constexpr double ColumnWidth = 20;

// Local time, written day/month/year: the day unpadded, the month two digits and the year four
// digits, then hours, minutes and seconds.
std::string NowText() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  char text[64];
  std::snprintf(text, sizeof text, "%d/%02d/%04d, %02d:%02d:%02d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, t.tm_hour,
                t.tm_min, t.tm_sec);
  return text;
}

// Gives an empty name when the plant type falls outside its Names list.
std::string PlantName(const TKWPlant& plant) {
  const auto type = static_cast<std::size_t>(plant.PlantType());
  return type < plant.Names().size() ? plant.Names()[type] : std::string();
}

}  // namespace

std::string ExportResultMessage(Integer result) {
  switch (result) {
    case 1:
      return "Can't find Excel...";
    case 2:
      return "Nothing to export...";
    case 3:
      return "There is an error with the export";
    default:
      return {};
  }
}

TVerdaExcelExport::TVerdaExcelExport() = default;

// Returns 2 when no paddock is marked, the simulation has fewer than two paddocks and it is a
// cutting trial, all together. It also returns 2 when there are no allocated results. Otherwise
// any earlier workbook is dropped and a new one is started in a temporary file.
Integer TVerdaExcelExport::InitExport_excel() {
  noPdksExport = 0;
  for (Integer p = 1; p <= MaxPaddocks; ++p)
    if (exPdk[p]) ++noPdksExport;
  if (noPdksExport == 0 && exKWsim->GetNoPaddocks() < 2 && exKWsim->ManOption() == moSP_Cut) return 2;
  // Results of a completed run are what is exported.
  if (exStorage == nullptr || !exStorage->Allocated()) return 2;

  AbandonExport();
  std::error_code ec;
  // An output path without a folder part uses the current directory. A create_directories error is
  // ignored here, and mkstemp then fails and gives 1.
  const auto folder = FOutputFile.has_parent_path() ? FOutputFile.parent_path() : std::filesystem::path(".");
  std::filesystem::create_directories(folder, ec);
  std::string hidden(1, '.');
  hidden += FOutputFile.filename().string();
  // mkstemp replaces the six X's and creates the file. The file is hidden, named after the output
  // and placed beside it, so the final rename stays within one folder.
  hidden += ".XXXXXX";
  std::string name = (folder / hidden).string();
  const int fd = mkstemp(name.data());
  if (fd < 0) return 1;
  ::close(fd);
  FTempFile = name;
  xlBook = std::make_unique<TXlsxWorkbook>();
  if (!xlBook->Create(FTempFile)) {
    AbandonExport();
    return 1;
  }
  if (!WriteInfo()) {
    AbandonExport();
    return 3;
  }
  return 0;
}

// Lines are written every second row into a block of InfoRows rows. Only rows 0 to the last one
// written are then copied out, so no trailing empty rows reach the sheet.
bool TVerdaExcelExport::WriteInfo() {
  TXlsxSheet* sheet = xlBook->AddSheet("Info");
  if (sheet == nullptr) return false;
  TexBlock arrV;
  arrV.Resize(InfoRows, InfoCols);
  const TProgramVersion v = ProgramVersion();
  const std::string name = FrmOptions != nullptr ? FrmOptions->ProgNameFull() : std::string();
  arrV.SetText(0, 0, name + ": (" + std::to_string(v.Parts[0]) + "." + std::to_string(v.Parts[1]) + "." +
                         std::to_string(v.Parts[2]) + ")");
  arrV.SetText(2, 0, "Simulation export: " + NowText());
  arrV.SetText(4, 0, "Simulation file name:  " + std::filesystem::path(FileName).stem().string() +
                         (dirty ? " (unsaved)" : ""));
  Integer row = 6;
  TKWsim& sim = *exKWsim;
  if (!sim.VDOptions().IncludeNutrient) {
    arrV.SetText(row, 0, "Soil organic matter and nutrients not included");
    row += 2;
  }
  switch (sim.ManOption()) {
    case moSP_Cut:
      arrV.SetText(row, 0, "Management:  cutting trial");
      break;
    case moSP_Graze:
      arrV.SetText(row, 0, "Management:  grazing");
      break;
    case moMP_Graze:
      arrV.SetText(row, 0, "Management:  rotational grazing");
      break;
    default:
      break;
  }
  if (sim.ManOption() != moSP_Cut) {
    row += 2;
    const TKWanimal& animal = sim.Animal(1);
    const auto type = static_cast<std::size_t>(animal.AnimalType());
    arrV.SetText(row, 0, "Stock:  " + (type < animal.Names().size() ? animal.Names()[type] : std::string()));
  }
  // Each paddock taking part, by its own number (paddocks in use need not be the first ones).
  for (Integer p = 1; p <= MaxPaddocks && row + 5 < InfoRows; ++p) {
    if (!sim.ImplementPaddock(p)) continue;
    const TKWPaddock& paddock = sim.Paddock(p);
    row += 2;
    arrV.SetText(row, 0, "Paddock " + std::to_string(p));
    std::string species;
    for (Integer sp = 1; sp <= MaxSpecies; ++sp)
      if (paddock.GetSpeciesUsed_ps()[sp]) species += (species.empty() ? "" : ", ") + PlantName(paddock.Plant(sp));
    arrV.SetText(++row, 0, "Plant species:  " + species);
    arrV.SetText(++row, 0, "Soil hyrology type:  " + std::string(paddock.Water().Name()));
    const Integer nu = paddock.Nutrient().NutrientType();
    // A nutrient type outside 0..3 gives an empty name.
    arrV.SetText(++row, 0, "Soil organic matter type:  " + std::string(nu >= 0 && nu < 4 ? TKWnutrient::Names[nu] : ""));
  }
  // The factors the CO2e results were computed with, after the listing so that its rows stay put.
  if (row + 2 < InfoRows) {
    row += 2;
    const TGHGPreset* preset = GHGPresetOf(sim.GHGfactors());
    arrV.SetText(row, 0, "CO2e factors, kg CO2e / kg of gas:  " + GHGFactorsText(sim.GHGfactors()) +
                             (preset != nullptr ? std::string(", ") + preset->Source : std::string()));
  }
  // The block goes to A1 .. D of the last line written.
  TexBlock used;
  used.Resize(row + 1, InfoCols);
  for (Integer r = 0; r <= row; ++r)
    if (arrV.Kind(r, 0) == TexBlock::TKind::Text) used.SetText(r, 0, arrV.Text(r, 0));
  sheet->PutBlock(1, 1, std::move(used));
  return true;
}

// Resets FLastCol so the new sheet's column widths count only its own blocks.
TXlsxSheet* TVerdaExcelExport::NewSheet(const std::string& name) {
  FLastCol = 0;
  return xlBook ? xlBook->AddSheet(name) : nullptr;
}

// Puts the block at 'at' and moves 'at' right. Write2arrV leaves the block's last column empty.
// Annual and daily blocks advance by co_count, so the next block starts on that empty column.
// Monthly and day-of-year blocks advance by co_count + 1, which leaves one blank column between
// blocks. For example, a monthly block at column 1 (co_count 9) sends the next block to column 11.
void TVerdaExcelExport::PlaceBlock(TXlsxSheet& sheet, TSheetPos& at, const TexInfo& info, Integer ItemNo,
                                   Integer SubItemNo, Integer crv, Integer pdkNo, bool IncDate) {
  TexBlock arrV;
  Integer ro_count = 0, co_count = 0;
  info.Write2arrV(ItemNo, SubItemNo, crv, pdkNo, IncDate, arrV, ro_count, co_count);
  // An empty block, from a quantity without stored data, is skipped and neither moves 'at' nor
  // marks it Placed.
  if (arrV.Rows() == 0) return;
  sheet.PutBlock(at.Row, at.Col, std::move(arrV));
  FLastCol = at.Col + co_count;
  at.Col += info.exKind == exMonthly || info.exKind == exDoy ? co_count + 1 : co_count;
  at.Placed = true;
}

void TVerdaExcelExport::FinishSheet(TXlsxSheet& sheet, const TSheetPos& at) {
  // Sets the width of columns 1 to the end of the last block placed, only when the sheet has a
  // block.
  if (at.Placed) sheet.SetColumnWidth(1, FLastCol, ColumnWidth);
}

// Returns false without a workbook. When the close fails, the output file is left as it was.
bool TVerdaExcelExport::FinishExport() {
  if (!xlBook) return false;
  xlBook->Activate(0);
  bool ok = xlBook->Close();
  xlBook.reset();
  if (ok) {
    ::chmod(FTempFile.c_str(), 0644);
    ok = std::rename(FTempFile.c_str(), FOutputFile.c_str()) == 0;
  }
  // On any failure the temporary file is removed.
  if (!ok) std::remove(FTempFile.c_str());
  FTempFile.clear();
  return ok;
}

// Can be called with no export in progress: each step checks first. The output file is never
// touched here.
void TVerdaExcelExport::AbandonExport() {
  if (xlBook) xlBook->Discard();
  xlBook.reset();
  if (!FTempFile.empty()) std::remove(FTempFile.c_str());
  FTempFile.clear();
}

}  // namespace verda
