// The sheet writers: greenhouse-gas balance, stock and paddock data and summaries, soil profiles.
#include "io/VerdaExcelExport.h"

#include <algorithm>

namespace verda {

namespace {

// Points every entry of the list at one storage family, so blocks placed afterwards read from that
// family. The lists are shared between exports, so each export rebinds its list before placing
// anything.
void Bind(TexInfoList& list, const TSt_array& family) {
  for (auto& info : list) info->st_array = &family;
}

}  // namespace

// Annual blocks go down from row 3 under the title in row 1. Daily blocks then start again at row
// 3 in a column group further right. pdkNo is handed to PlaceBlock as its last index in both
// groups.
bool TVerdaExcelExport::ExportGHG(Integer pdkNo) {
  TXlsxSheet* sheet = NewSheet("Whole farm GHG balance");
  if (sheet == nullptr) return false;
  Bind(exInfo_GHG, exStorage->St_pdk);
  sheet->PutText(1, 1, "Annual GHG balance");
  TSheetPos at{3, 1};
  bool first = true;
  for (const auto& info : exInfo_GHG)
    if (info->exInclude && info->exKind == exAnnual) {
      PlaceBlock(*sheet, at, *info, 0, 0, 0, pdkNo, first);
      first = false;
    }
  // Moves two columns on from where the annual blocks left the position, giving the daily group
  // its own columns.
  at.Col += 2;
  sheet->PutText(1, at.Col, "Daily GHG data");
  at.Row = 3;
  first = true;
  for (const auto& info : exInfo_GHG)
    if (info->exInclude && info->exKind == exDaily) {
      PlaceBlock(*sheet, at, *info, 0, 0, 0, pdkNo, first);
      first = false;
    }
  FinishSheet(*sheet, at);
  return true;
}

void TVerdaExcelExport::WriteDaily(TXlsxSheet& sheet, TSheetPos& at, const TexInfoList& list, Integer ItemNo,
                                   Integer pdkNo) {
  sheet.PutText(1, 1, "Simulation data");
  // Whatever position the caller passes in is replaced, and the caller gets back the position as
  // the last block left it.
  at = TSheetPos{3, 1};
  for (const auto& info : list) {
    if (!info->exInclude || info->exKind != exDaily) continue;
    // Headings come from the row of txt chosen by pdkNo; animals pass 0. A curve whose heading
    // reads "empty" is skipped, while a curve beyond the last heading is still placed.
    const auto& headings = info->txt[static_cast<std::size_t>(pdkNo)];
    for (std::size_t j = 0; j < info->CrvID.size(); ++j)
      if (j >= headings.size() || headings[j] != "empty")
        PlaceBlock(sheet, at, *info, ItemNo, 0, static_cast<Integer>(j), pdkNo, !at.Placed);
  }
  FinishSheet(sheet, at);
}

void TVerdaExcelExport::WriteSummary(TXlsxSheet& sheet, const TexInfoList& list, Integer ItemNo) {
  sheet.PutText(1, 1, "Annual sums");
  TSheetPos at{3, 1};
  for (const auto& info : list)
    if (info->exInclude && info->exKind == exAnnual) PlaceBlock(sheet, at, *info, ItemNo, 0, 0, 0, !at.Placed);
  struct TStatsPart {
    TexKind Kind;
    const char* Title;
  };
  // Monthly statistics and then day-of-year statistics each get a column group one column on. Each
  // group is titled in row 1 and starts at row 2, one row above the annual sums.
  for (const TStatsPart part : {TStatsPart{exMonthly, "Monthly stats"}, TStatsPart{exDoy, "Daily stats"}}) {
    at.Col += 1;
    sheet.PutText(1, at.Col, part.Title);
    at.Row = 2;
    for (const auto& info : list)
      if (info->exInclude && info->exKind == part.Kind) PlaceBlock(sheet, at, *info, ItemNo, 0, 0, 0, !at.Placed);
  }
  FinishSheet(sheet, at);
}

bool TVerdaExcelExport::ExportAn_data(Integer anNo) {
  TXlsxSheet* sheet = NewSheet(anNo == 0 ? "All animals" : "Animal " + std::to_string(anNo) + ", data");
  if (sheet == nullptr) return false;
  Bind(exInfo_an, exStorage->St_an);
  TSheetPos at;
  // Item 0 stands for all animals; otherwise the animal number is mapped to its storage item.
  // Headings always come from index 0 for animals.
  WriteDaily(*sheet, at, exInfo_an, anNo == 0 ? 0 : exStorage->fnItemNo_an(anNo), 0);
  return true;
}

bool TVerdaExcelExport::ExportAn_summary(Integer anNo) {
  TXlsxSheet* sheet = NewSheet(anNo == 0 ? "Animal, summary" : "Animal " + std::to_string(anNo) + ", summary");
  if (sheet == nullptr) return false;
  Bind(exInfo_an, exStorage->St_an);
  WriteSummary(*sheet, exInfo_an, anNo == 0 ? 0 : exStorage->fnItemNo_an(anNo));
  return true;
}

bool TVerdaExcelExport::ExportPdk_data(Integer pdkNo) {
  TXlsxSheet* sheet = NewSheet(pdkNo == 0 ? "Whole farm" : "Pdk " + std::to_string(pdkNo) + ", data");
  if (sheet == nullptr) return false;
  Bind(exInfo_pdk, exStorage->St_pdk);
  TSheetPos at;
  // pdkNo 0 is the whole farm at item 0. pdkNo also picks the row of headings inside WriteDaily.
  WriteDaily(*sheet, at, exInfo_pdk, pdkNo == 0 ? 0 : exStorage->fnItemNo_pdk(pdkNo), pdkNo);
  return true;
}

bool TVerdaExcelExport::ExportPdk_summary(Integer pdkNo) {
  TXlsxSheet* sheet = NewSheet(pdkNo == 0 ? "Whole farm summary" : "Pdk " + std::to_string(pdkNo) + ", summary");
  if (sheet == nullptr) return false;
  Bind(exInfo_pdk, exStorage->St_pdk);
  WriteSummary(*sheet, exInfo_pdk, pdkNo == 0 ? 0 : exStorage->fnItemNo_pdk(pdkNo));
  return true;
}

bool TVerdaExcelExport::ExportPdk_L_data(Integer vCount, Integer pdkNo) {
  // Both indexes are checked before exInfo_pdk_L and the per-paddock headings are indexed; pdkNo 0
  // means the whole farm.
  if (vCount < 0 || vCount > ex_count_pdk_L || pdkNo < 0 || pdkNo > MaxPaddocks) return false;
  TexInfo& info = *exInfo_pdk_L[static_cast<std::size_t>(vCount)];
  const std::string where = pdkNo == 0 ? ", whole farm" : ", pdk " + std::to_string(pdkNo);
  TXlsxSheet* sheet = NewSheet(info.SheetName + where);
  if (sheet == nullptr) return false;
  // Only this one entry is placed, so it is bound directly instead of binding the whole list.
  info.st_array = &exStorage->St_pdk_L;
  sheet->PutText(1, 1, info.SheetTitle + (pdkNo == 0 ? ", whole farm" : ", paddock " + std::to_string(pdkNo)));
  const Integer unit = pdkNo == 0 ? 0 : exStorage->fnItemNo_pdk(pdkNo);
  TSheetPos at{3, 1};
  // Only layers that are both simulated and stored are written; for example, 12 simulated layers
  // with 10 stored ones give 10 blocks.
  const Integer layers = std::min<Integer>(exKWsim->NoLayers(), StLayerSubs);
  for (Integer i = 1; i <= layers; ++i) {
    // The entry's first heading is overwritten with the layer's name before each block, so it
    // always names the layer being placed. Layer i counts from 1 while slLayers counts from 0.
    info.txt[static_cast<std::size_t>(pdkNo)][0] = slLayers[static_cast<std::size_t>(i - 1)];
    PlaceBlock(*sheet, at, info, unit, i, 0, pdkNo, !at.Placed);
  }
  FinishSheet(*sheet, at);
  return true;
}

}  // namespace verda
