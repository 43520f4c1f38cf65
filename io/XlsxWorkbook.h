// A workbook file (xlsx): sheets receive rectangular blocks of cells and single cells anywhere, and
// each finished sheet is streamed row by row into the package, so memory holds one sheet at most.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/KWStuff.h"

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
class TXmlSink;
class TZipWriter;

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
  struct TColumns {
    Integer Last;
    double Width;
  };
  explicit TXlsxSheet(std::string name) : FName(std::move(name)) {}
  // Calls f(row, col, block, r, c) for every cell that shows a number, a date or a non-empty text,
  // row by row and left to right.
  template <typename F>
  void ForEachCell(F f) const;
  // Writes the sheet's part, top row first; false when a cell lies outside the sheet's limits or
  // its text is too long.
  bool Emit(TXmlSink& out, bool selected) const;

  std::string FName;
  std::vector<TPlaced> FBlocks;
  std::map<Integer, TColumns> FColumns;  // by first column
  bool FFailed = false;
};

// The workbook: created at a file name, sheets added in order, then closed (written) or discarded.
class TXlsxWorkbook {
 public:
  TXlsxWorkbook();
  // False when the file cannot be started.
  bool Create(const std::filesystem::path& file);
  ~TXlsxWorkbook();

  // Adds a sheet after the last one; the previous sheet is written out first. Nullptr when the
  // name is refused or an earlier sheet could not be written.
  TXlsxSheet* AddSheet(const std::string& name);
  // The sheet shown when the workbook opens (0 the first, the default); it is chosen before that
  // sheet is written out, that is before the sheet after it is added.
  void Activate(std::size_t index) { FActive = index; }
  // Writes the last sheet and the file; false on any failure.
  bool Close();
  // Frees everything without writing the file.
  void Discard();

 private:
  bool EmitLast();
  void AddPart(const std::string& name, std::string_view text);

  std::unique_ptr<TZipWriter> FZip;
  std::time_t FCreated = 0;
  std::vector<std::unique_ptr<TXlsxSheet>> FSheets;
  std::size_t FEmitted = 0;  // sheets written into the package
  std::size_t FActive = 0;
  bool FFailed = false;
};

}  // namespace verda
