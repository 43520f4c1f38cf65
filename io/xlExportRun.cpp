// The export dialog's opening choices and its Export command.
#include <algorithm>

#include "io/xlExport.h"

namespace verda {

namespace {

// True when at least one quantity of the list is marked for export; an empty list gives false, so
// its section is skipped.
bool AnySelected(const TexInfoList& list) {
  return std::any_of(list.begin(), list.end(), [](const auto& info) { return info->exInclude; });
}

}  // namespace

// A group counts only when the management option is not moSP_Cut and the simulation uses animal
// system n of the current animal category; under moSP_Cut every group is off.
bool TxlExport::AnimalEnabled(Integer n) const {
  const TKWsim& sim = *xlExport.KWsim();
  return sim.ManOption() != moSP_Cut && sim.ImplementAnimalSysNo(sim.AnimalCat(), n);
}

// Paddock and group marks are cleared first, so nothing from an earlier opening of the dialog
// stays marked.
void TxlExport::Prepare() {
  TVerdaExcelExport& e = xlExport;
  TKWsim& sim = *e.KWsim();
  for (Integer p = 1; p <= MaxPaddocks; ++p) e.exPdk[p] = false;
  if (sim.Single_pdk_sim()) {
    e.exPdk[sim.Single_pdk()] = true;
  } else {
    // Several paddocks: only the lowest-numbered paddock in use is marked, and the break stops
    // after it.
    for (Integer p = 1; p <= MaxPaddocks; ++p)
      if (PaddockEnabled(p)) {
        e.exPdk[p] = true;
        break;
      }
  }
  for (Integer n = 1; n <= MaxAnimalSystems; ++n) e.exAn[n] = false;
  anCount = 0;
  Integer last = 0;
  for (Integer n = 1; n <= MaxAnimalSystems; ++n)
    if (AnimalEnabled(n)) {
      ++anCount;
      e.exAn[n] = true;
      last = n;
    }
  // SingleAnNo holds the group number only when exactly one group is in use; with none or several
  // it is 0.
  SingleAn = anCount == 1;
  SingleAnNo = SingleAn ? last : 0;
  // InitExport runs before the selections are read, because ApplySelection writes flags into the
  // quantity lists it builds.
  e.InitExport();
  ReadSelectionList();
  ApplySelection(ex_current);
}

Integer TxlExport::RunExport() {
  TVerdaExcelExport& e = xlExport;
  TKWsim& sim = *e.KWsim();
  Report("Initialising...");
  // A nonzero start code (1 or 2) is passed straight back; no section is written and AbandonExport
  // is not called.
  const Integer started = e.InitExport_excel();
  if (started != 0) return started;

  bool ok = true;
  if (AnySelected(e.exInfo_GHG)) {
    Report("Exporting GHG data...");
    if (Pause) Pause(500);
    ok = e.ExportGHG(0);
  }
  if (ok && sim.ManOption() != moSP_Cut && anCount > 0 && AnySelected(e.exInfo_an)) {
    Report("Exporting stock data...");
    // Group 0 holds the averages over groups; it is written only when several groups are in use
    // and averages are asked for.
    if (anCount > 1 && sim.IncludeAnAverages()) ok = e.ExportAn_data(0) && e.ExportAn_summary(0);
    for (Integer n = 1; n <= MaxAnimalSystems && ok; ++n)
      if (e.exAn[n]) ok = e.ExportAn_data(n) && e.ExportAn_summary(n);
  }
  if (ok && AnySelected(e.exInfo_pdk)) {
    // The whole-farm sheets (paddock 0) are written only when the farm has two or more paddocks.
    if (sim.GetNoPaddocks() >= 2) {
      Report("Exporting whole farm data...");
      ok = e.ExportPdk_data(0) && e.ExportPdk_summary(0);
    }
    for (Integer p = 1; p <= MaxPaddocks && ok; ++p)
      if (e.exPdk[p]) {
        Report("Exporting paddock " + std::to_string(p) + " data...");
        ok = e.ExportPdk_data(p) && e.ExportPdk_summary(p);
      }
  }
  if (ok) {
    if (sim.Single_pdk_sim()) e.ex_L_pdkNo = sim.Single_pdk();
    // A paddock that was not stored has no profile of its own: the first exported paddock's
    // profile is written instead of the whole farm's under that paddock's name.
    if (e.Storage()->fnItemNo_pdk(e.ex_L_pdkNo) == 0)
      for (Integer p = MaxPaddocks; p >= 1; --p)
        if (e.exPdk[p] && e.Storage()->fnItemNo_pdk(p) != 0) e.ex_L_pdkNo = p;
    Report("Exporting soil profile data");
    // The loop bound is inclusive: profile quantities run from 0 to ex_count_pdk_L. Each write
    // also needs ok, so the first failure stops the remaining ones.
    for (Integer q = 0; q <= e.ex_count_pdk_L && ok; ++q) {
      if (!e.exInfo_pdk_L[static_cast<std::size_t>(q)]->exInclude) continue;
      if (sim.Single_pdk_sim()) {
        ok = e.ExportPdk_L_data(q, e.ex_L_pdkNo);
      } else {
        // With several paddocks the whole-farm profile is always written; the chosen paddock's own
        // profile is added only when asked for and stored.
        const bool own = e.ex_L_Data_include && e.Storage()->fnItemNo_pdk(e.ex_L_pdkNo) != 0;
        ok = e.ExportPdk_L_data(q, 0) && (!own || e.ExportPdk_L_data(q, e.ex_L_pdkNo));
      }
    }
  }
  // FinishExport runs only after every section has succeeded. Any failure, including one inside
  // FinishExport, abandons the workbook and returns 3.
  if (ok) ok = e.FinishExport();
  if (!ok) {
    e.AbandonExport();
    return 3;
  }
  return 0;
}

}  // namespace verda
