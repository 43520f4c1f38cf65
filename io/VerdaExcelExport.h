// The spreadsheet export engine: the lists of exportable quantities and the writers that put the
// results of the last run into a workbook file, an "Info" sheet first and then one sheet per group.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "farm/KWSim.h"
#include "io/VDFrmOptions.h"
#include "io/XlsxWorkbook.h"
#include "results/KWSimStorage.h"

namespace verda {

// Kinds of exported quantity.
enum TexKind : Integer { exAnnual = 0, exMonthly = 1, exDaily = 2, exDoy = 4 };

// One exportable quantity: its stored item(s), curve headings per paddock, scale and kind.
class TexInfo {
 public:
  TexInfo();

  // Item of each curve: entry 0 the paddock (animal, whole farm), 1..8 the species slots.
  std::vector<Integer> CrvID;
  // Heading lists for the whole farm (0) and paddocks 1..30: entry j heads curve j.
  std::array<std::vector<std::string>, MaxPaddocks + 1> txt;
  Single sf = 1;
  Integer exKind = exAnnual;
  const TSt_array* st_array = nullptr;
  std::string SheetTitle, SheetName;
  bool exInclude = true;

  // Builds the block of one curve (rows 0..ro_count, columns 0..co_count, the last row and column
  // left empty) for store unit ItemNo and layer SubItemNo, headed from list pdkNo.
  void Write2arrV(Integer ItemNo, Integer SubItemNo, Integer crvID_index, Integer pdkNo, bool IncDate,
                  TexBlock& arrV, Integer& ro_count, Integer& co_count) const;
};

using TexInfoList = std::vector<std::unique_ptr<TexInfo>>;

class TVerdaExcelExport {
 public:
  TVerdaExcelExport();

  // What each export reads: the options, the simulation file, the simulation and its results.
  void SetFrmOptions(const TVDFrmOptions* value) { FrmOptions = value; }
  void SetFileName(const std::string& value, bool modified) {
    FileName = value;
    dirty = modified;
  }
  void SetKWsim(TKWsim* value) { exKWsim = value; }
  void SetStorage(const TStorage* value) { exStorage = value; }
  const TStorage* Storage() const { return exStorage; }
  TKWsim* KWsim() const { return exKWsim; }
  // The workbook file written; it is replaced only when the whole export succeeds.
  void SetOutputFile(const std::filesystem::path& value) { FOutputFile = value; }
  const std::filesystem::path& OutputFile() const { return FOutputFile; }

  // Builds the quantity lists from the simulation and the marked animal groups.
  void InitExport();
  void InitExportGHG();
  void InitExportAn();
  void InitExportPdk();
  void InitExportPdk_L();

  // 0 started with the "Info" sheet written, 1 no workbook could be started, 2 nothing to export,
  // 3 the "Info" sheet failed.
  Integer InitExport_excel();
  // Each appends one sheet; false when it could not be written.
  bool ExportGHG(Integer pdkNo);
  bool ExportAn_data(Integer anNo);
  bool ExportAn_summary(Integer anNo);
  bool ExportPdk_data(Integer pdkNo);
  bool ExportPdk_summary(Integer pdkNo);
  bool ExportPdk_L_data(Integer vCount, Integer pdkNo);
  // Makes "Info" the sheet shown, writes the workbook and puts it in place of the output file.
  bool FinishExport();
  // Drops a partly written workbook; the output file is untouched.
  void AbandonExport();

  TexInfoList exInfo_an, exInfo_pdk, exInfo_pdk_L, exInfo_GHG;
  Integer ex_count_an = -1, ex_count_pdk = -1, ex_count_pdk_L = -1, ex_count_GHG = -1;
  Integer ex_id_pdk_water = 0, ex_id_pdk_NO3 = 1, ex_id_pdk_NH4 = 2;
  Integer ex_L_pdkNo = 1;
  bool ex_L_Data_include = true;
  TBoundArray<bool, 1, MaxPaddocks> exPdk{};
  TBoundArray<bool, 1, MaxAnimalSystems> exAn{};
  Integer noPdksExport = 0;
  std::vector<std::string> slLayers;

 private:
  struct TSheetPos {
    Integer Row = 1, Col = 1;
    bool Placed = false;  // at least one block on the sheet
  };
  bool WriteInfo();
  TXlsxSheet* NewSheet(const std::string& name);
  void PlaceBlock(TXlsxSheet& sheet, TSheetPos& at, const TexInfo& info, Integer ItemNo, Integer SubItemNo,
                  Integer crv, Integer pdkNo, bool IncDate);
  void FinishSheet(TXlsxSheet& sheet, const TSheetPos& at);
  void WriteSummary(TXlsxSheet& sheet, const TexInfoList& list, Integer ItemNo);
  void WriteDaily(TXlsxSheet& sheet, TSheetPos& at, const TexInfoList& list, Integer ItemNo, Integer pdkNo);

  const TVDFrmOptions* FrmOptions = nullptr;
  std::string FileName;
  bool dirty = false;
  TKWsim* exKWsim = nullptr;
  const TStorage* exStorage = nullptr;
  std::filesystem::path FOutputFile;
  std::filesystem::path FTempFile;
  std::unique_ptr<TXlsxWorkbook> xlBook;
  Integer FLastCol = 0;  // the end of the last block placed on the sheet being written
};

// The messages of the results of an export (empty for 0).
std::string ExportResultMessage(Integer result);

}  // namespace verda
