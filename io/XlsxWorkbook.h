// A workbook file written with libxlsxwriter: sheets receive rectangular blocks of cells and single
// cells anywhere, and each finished sheet is streamed row by row, so memory holds one sheet at most.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/KWStuff.h"

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace verda {

// One rectangular block of cells, rows 0..Rows()-1 and columns 0..Cols()-1, all empty at first.
class TexBlock {
 public:
  enum class TKind : std::uint8_t { Empty, Number, Text, Date };

  void Resize(Integer rows, Integer cols);
  Integer Rows() const { return FRows; }
  Integer Cols() const { return FCols; }

  void SetNumber(Integer r, Integer c, double value) { Put(r, c, TKind::Number, value, 0); }
  void SetDate(Integer r, Integer c, TDateTime value) { Put(r, c, TKind::Date, value, 0); }
  void SetText(Integer r, Integer c, std::string value);

  TKind Kind(Integer r, Integer c) const { return At(r, c).Kind; }
  double Number(Integer r, Integer c) const { return At(r, c).Value; }
  const std::string& Text(Integer r, Integer c) const { return FTexts[At(r, c).TextIndex]; }

 private:
  struct TCell {
    double Value = 0;
    std::uint32_t TextIndex = 0;
    TKind Kind = TKind::Empty;
  };
  void Put(Integer r, Integer c, TKind kind, double value, std::uint32_t text);
  const TCell& At(Integer r, Integer c) const {
    return FCells[static_cast<std::size_t>(r) * static_cast<std::size_t>(FCols) + static_cast<std::size_t>(c)];
  }

  Integer FRows = 0, FCols = 0;
  std::vector<TCell> FCells;
  std::vector<std::string> FTexts;
};

class TXlsxWorkbook;

// A sheet being filled. Rows and columns count from 1 as the sheet shows them (A1 is 1, 1). A block
// placed later covers whatever an earlier one put in its range, empty cells included.
class TXlsxSheet {
 public:
  void PutBlock(Integer row, Integer col, TexBlock block);
  void PutText(Integer row, Integer col, std::string text);
  void SetColumnWidth(Integer firstCol, Integer lastCol, double width);
  const std::string& Name() const { return FName; }

 private:
  friend class TXlsxWorkbook;
  struct TPlaced {
    Integer Row, Col;
    TexBlock Block;
  };
  TXlsxSheet(TXlsxWorkbook& book, lxw_worksheet* sheet, std::string name)
      : FBook(book), FSheet(sheet), FName(std::move(name)) {}
  // Writes the cells into the workbook, top row first; false when the library refuses a cell.
  bool Emit();

  TXlsxWorkbook& FBook;
  lxw_worksheet* FSheet;
  std::string FName;
  std::vector<TPlaced> FBlocks;
};

// The workbook: created at a file name, sheets added in order, then closed (written) or discarded.
class TXlsxWorkbook {
 public:
  // False when the library cannot start a workbook for that file.
  bool Create(const std::filesystem::path& file);
  ~TXlsxWorkbook();

  // Adds a sheet after the last one; the previous sheet is written out first. Nullptr when the
  // name is refused or an earlier sheet could not be written.
  TXlsxSheet* AddSheet(const std::string& name);
  // The sheet shown when the workbook opens (0 the first).
  void Activate(std::size_t index) { FActive = index; }
  // Writes the last sheet and the file; false on any failure.
  bool Close();
  // Frees everything without writing the file.
  void Discard();

 private:
  friend class TXlsxSheet;
  bool EmitLast();

  lxw_workbook* FBook = nullptr;
  lxw_format* FDateFormat = nullptr;
  std::vector<std::unique_ptr<TXlsxSheet>> FSheets;
  std::size_t FActive = 0;
  bool FFailed = false;
};

}  // namespace verda
