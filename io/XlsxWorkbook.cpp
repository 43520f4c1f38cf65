#include "io/XlsxWorkbook.h"

#include <algorithm>
#include <clocale>
#include <locale.h>

#include <xlsxwriter.h>

namespace verda {

namespace {

// The library prints numbers with the C library's printf, so under a locale with a decimal comma
// (a window's toolkit sets the user's) the workbook would hold "0,5". Its writing runs under the C
// number locale for the calling thread.
class TCNumbers {
 public:
  TCNumbers() {
    locale_t base = duplocale(uselocale(static_cast<locale_t>(nullptr)));
    if (base == static_cast<locale_t>(nullptr)) return;
    FC = newlocale(LC_NUMERIC_MASK, "C", base);
    if (FC == static_cast<locale_t>(nullptr)) {
      freelocale(base);
      return;
    }
    FOld = uselocale(FC);
  }
  ~TCNumbers() {
    if (FC == static_cast<locale_t>(nullptr)) return;
    uselocale(FOld);
    freelocale(FC);
  }
  TCNumbers(const TCNumbers&) = delete;
  TCNumbers& operator=(const TCNumbers&) = delete;

 private:
  locale_t FC = static_cast<locale_t>(nullptr);
  locale_t FOld = static_cast<locale_t>(nullptr);
};

}  // namespace

void TexBlock::Resize(Integer rows, Integer cols) {
  FRows = rows;
  FCols = cols;
  FCells.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), TCell{});
  FTexts.assign(1, std::string());
}

void TexBlock::SetText(Integer r, Integer c, std::string value) {
  FTexts.push_back(std::move(value));
  Put(r, c, TKind::Text, 0, static_cast<std::uint32_t>(FTexts.size() - 1));
}

void TexBlock::Put(Integer r, Integer c, TKind kind, double value, std::uint32_t text) {
  TCell& cell = FCells[static_cast<std::size_t>(r) * static_cast<std::size_t>(FCols) + static_cast<std::size_t>(c)];
  cell.Kind = kind;
  cell.Value = value;
  cell.TextIndex = text;
}

void TXlsxSheet::PutBlock(Integer row, Integer col, TexBlock block) {
  if (block.Rows() > 0 && block.Cols() > 0) FBlocks.push_back({row, col, std::move(block)});
}

void TXlsxSheet::PutText(Integer row, Integer col, std::string text) {
  TexBlock cell;
  cell.Resize(1, 1);
  cell.SetText(0, 0, std::move(text));
  PutBlock(row, col, std::move(cell));
}

void TXlsxSheet::SetColumnWidth(Integer firstCol, Integer lastCol, double width) {
  if (worksheet_set_column(FSheet, static_cast<lxw_col_t>(firstCol - 1), static_cast<lxw_col_t>(lastCol - 1), width,
                           nullptr) != LXW_NO_ERROR)
    FBook.FFailed = true;
}

bool TXlsxSheet::Emit() {
  const TCNumbers numbers;
  Integer lastRow = 0, lastCol = 0;
  for (const TPlaced& b : FBlocks) {
    lastRow = std::max(lastRow, b.Row + b.Block.Rows() - 1);
    lastCol = std::max(lastCol, b.Col + b.Block.Cols() - 1);
  }
  // For each column of the current row: the block (index + 1, 0 for none) whose cell shows there;
  // a later block replaces an earlier one.
  std::vector<std::size_t> owner(static_cast<std::size_t>(lastCol) + 1, 0);
  bool ok = true;
  for (Integer row = 1; row <= lastRow && ok; ++row) {
    Integer lo = lastCol + 1, hi = 0;
    for (std::size_t i = 0; i < FBlocks.size(); ++i) {
      const TPlaced& b = FBlocks[i];
      if (row < b.Row || row >= b.Row + b.Block.Rows()) continue;
      for (Integer c = 0; c < b.Block.Cols(); ++c) owner[static_cast<std::size_t>(b.Col + c)] = i + 1;
      lo = std::min(lo, b.Col);
      hi = std::max(hi, b.Col + b.Block.Cols() - 1);
    }
    for (Integer col = lo; col <= hi && ok; ++col) {
      const std::size_t who = owner[static_cast<std::size_t>(col)];
      if (who == 0) continue;
      owner[static_cast<std::size_t>(col)] = 0;
      const TPlaced& b = FBlocks[who - 1];
      const Integer r = row - b.Row, c = col - b.Col;
      const auto xr = static_cast<lxw_row_t>(row - 1);
      const auto xc = static_cast<lxw_col_t>(col - 1);
      lxw_error e = LXW_NO_ERROR;
      switch (b.Block.Kind(r, c)) {
        case TexBlock::TKind::Empty:
          break;
        case TexBlock::TKind::Number:
          e = worksheet_write_number(FSheet, xr, xc, b.Block.Number(r, c), nullptr);
          break;
        case TexBlock::TKind::Date:
          e = worksheet_write_number(FSheet, xr, xc, b.Block.Number(r, c), FBook.FDateFormat);
          break;
        case TexBlock::TKind::Text:
          e = worksheet_write_string(FSheet, xr, xc, b.Block.Text(r, c).c_str(), nullptr);
          break;
      }
      ok = e == LXW_NO_ERROR;
    }
  }
  FBlocks.clear();
  FBlocks.shrink_to_fit();
  return ok;
}

bool TXlsxWorkbook::Create(const std::filesystem::path& file) {
  Discard();
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  FBook = workbook_new_opt(file.c_str(), &options);
  if (FBook == nullptr) return false;
  FDateFormat = workbook_add_format(FBook);
  if (FDateFormat == nullptr) {
    Discard();
    return false;
  }
  format_set_num_format(FDateFormat, "d/mm/yyyy");
  FFailed = false;
  FActive = 0;
  return true;
}

TXlsxWorkbook::~TXlsxWorkbook() { Discard(); }

bool TXlsxWorkbook::EmitLast() {
  if (!FSheets.empty() && !FSheets.back()->Emit()) FFailed = true;
  return !FFailed;
}

TXlsxSheet* TXlsxWorkbook::AddSheet(const std::string& name) {
  if (FBook == nullptr || !EmitLast()) return nullptr;
  if (workbook_validate_sheet_name(FBook, name.c_str()) != LXW_NO_ERROR) return nullptr;
  lxw_worksheet* sheet = workbook_add_worksheet(FBook, name.c_str());
  if (sheet == nullptr) return nullptr;
  FSheets.push_back(std::unique_ptr<TXlsxSheet>(new TXlsxSheet(*this, sheet, name)));
  return FSheets.back().get();
}

bool TXlsxWorkbook::Close() {
  if (FBook == nullptr) return false;
  const TCNumbers numbers;
  bool ok = EmitLast();
  if (ok && FActive < FSheets.size()) worksheet_activate(FSheets[FActive]->FSheet);
  if (!ok) {
    Discard();
    return false;
  }
  ok = workbook_close(FBook) == LXW_NO_ERROR;
  FBook = nullptr;
  FDateFormat = nullptr;
  FSheets.clear();
  return ok;
}

void TXlsxWorkbook::Discard() {
  if (FBook != nullptr) lxw_workbook_free(FBook);
  FBook = nullptr;
  FDateFormat = nullptr;
  FSheets.clear();
}

}  // namespace verda
