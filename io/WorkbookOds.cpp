// Reads an OpenDocument spreadsheet (ods) through liborcus: its import interfaces collect every
// worksheet's cells at once, with date cells as date serial numbers and formula cells as the
// number results the file keeps. The XML parts are checked first, since liborcus reads past the
// end of a damaged part, and the formula results it passes over are taken from the content part.
#include <orcus/orcus_ods.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <orcus/spreadsheet/styles.hpp>
#include <orcus/string_pool.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>
#include <pugixml.hpp>

#include "io/WorkbookSources.h"
#include "io/WorkbookValues.h"

namespace verda {

namespace {

namespace ss = orcus::spreadsheet;

// Keeps every string orcus hands over, in arrival order and without merging duplicates, so each
// returned index is a position in FStrings. Rich-text formatting is discarded.
class TOdsStrings final : public ss::iface::import_shared_strings {
 public:
  const std::string& Get(std::size_t index) const {
    static const std::string none;
    // An id outside the table gives an empty text instead of failing.
    return index < FStrings.size() ? FStrings[index] : none;
  }
  std::size_t append(std::string_view s) override {
    FStrings.emplace_back(s);
    return FStrings.size() - 1;
  }
  std::size_t add(std::string_view s) override { return append(s); }
  void set_segment_font(std::size_t) override {}
  void set_segment_bold(bool) override {}
  void set_segment_italic(bool) override {}
  void set_segment_font_name(std::string_view) override {}
  void set_segment_font_size(double) override {}
  void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
  // The segments of a rich string are joined into one plain string.
  void append_segment(std::string_view s) override { FSegments += s; }
  // Stores the joined string and clears the buffer so the next rich string starts empty.
  std::size_t commit_segments() override {
    const std::size_t index = append(FSegments);
    FSegments.clear();
    return index;
  }

 private:
  std::vector<std::string> FStrings;
  std::string FSegments;
};

// The result a formula cell keeps in the file.
class TOdsFormula final : public ss::iface::import_formula {
 public:
  explicit TOdsFormula(TWorksheet& sheet) : FSheet(sheet) {}
  // Each formula starts from an empty cell, so a result kept for the previous formula cannot carry
  // over.
  void set_position(ss::row_t row, ss::col_t col) override {
    FRow = row;
    FCol = col;
    FCell = TCell{};
  }
  // The formula text is ignored; only the result the file keeps is stored.
  void set_formula(ss::formula_grammar_t, std::string_view) override {}
  void set_shared_formula_index(std::size_t) override {}
  void set_result_string(std::string_view value) override {
    FCell.Kind = TCellKind::Text;
    FCell.Text = value;
  }
  void set_result_value(double value) override {
    FCell.Kind = TCellKind::Number;
    FCell.Number = value;
  }
  void set_result_bool(bool value) override {
    FCell.Kind = TCellKind::Boolean;
    FCell.Number = value ? 1 : 0;
  }
  void set_result_empty() override { FCell = TCell{}; }
  // orcus counts positions from 0 and the sheet counts from 1. A position outside the limits is
  // dropped, and an empty result is ignored by SetCell.
  void commit() override {
    if (FRow >= 0 && FRow < MaxSheetRows && FCol >= 0 && FCol < MaxSheetColumns)
      FSheet.SetCell(FRow + 1, FCol + 1, std::move(FCell));
  }

 private:
  TWorksheet& FSheet;
  ss::row_t FRow = 0;
  ss::col_t FCol = 0;
  TCell FCell;
};

class TOdsSheet final : public ss::iface::import_sheet {
 public:
  // The strings table belongs to the factory, which outlives every sheet it creates.
  TOdsSheet(std::string_view name, const TOdsStrings& strings) : FSheet(std::string(name)), FStrings(strings) {}
  TWorksheet& Sheet() { return FSheet; }

  ss::iface::import_formula* get_formula() override { return &FFormula; }
  // Auto text is stored as text, without trying to read a number from it.
  void set_auto(ss::row_t row, ss::col_t col, std::string_view s) override {
    TCell cell;
    cell.Kind = TCellKind::Text;
    cell.Text = s;
    Put(row, col, std::move(cell));
  }
  void set_string(ss::row_t row, ss::col_t col, ss::string_id_t id) override {
    TCell cell;
    cell.Kind = TCellKind::Text;
    cell.Text = FStrings.Get(id);
    Put(row, col, std::move(cell));
  }
  void set_value(ss::row_t row, ss::col_t col, double value) override {
    TCell cell;
    cell.Kind = TCellKind::Number;
    cell.Number = value;
    Put(row, col, std::move(cell));
  }
  void set_bool(ss::row_t row, ss::col_t col, bool value) override {
    TCell cell;
    cell.Kind = TCellKind::Boolean;
    cell.Number = value ? 1 : 0;
    Put(row, col, std::move(cell));
  }
  void set_date_time(ss::row_t row, ss::col_t col, int year, int month, int day, int hour, int minute,
                     double second) override {
    TCell cell;
    // Date parts become a serial number like other spreadsheet dates. Parts that DateTimeSerial
    // rejects give an error cell reading #VALUE!.
    if (DateTimeSerial(year, month, day, hour, minute, second, cell.Number)) {
      cell.Kind = TCellKind::Date;
    } else {
      cell.Kind = TCellKind::Error;
      cell.Text = "#VALUE!";
    }
    Put(row, col, std::move(cell));
  }
  void set_format(ss::row_t, ss::col_t, std::size_t) override {}
  void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, std::size_t) override {}
  // Repeats the cell at (row, col) into the count rows below, stopping at the last sheet row. For
  // example, row 4 with count 2 copies sheet row 5's cell into rows 6 and 7.
  void fill_down_cells(ss::row_t row, ss::col_t col, ss::row_t count) override {
    if (!Inside(row, col)) return;
    // The source cell is taken by value, so the copy does not refer into rows that SetCell may
    // grow.
    const TCell source = FSheet.Cell(row + 1, col + 1);
    for (ss::row_t i = 1; i <= count && row + i < MaxSheetRows; ++i) FSheet.SetCell(row + 1 + i, col + 1, source);
  }
  // Reports the largest sheet the format allows; Put drops anything outside it.
  ss::range_size_t get_sheet_size() const override { return {MaxSheetRows, MaxSheetColumns}; }

 private:
  // Positions count from 0; the sheet's from 1.
  static bool Inside(ss::row_t row, ss::col_t col) {
    return row >= 0 && row < MaxSheetRows && col >= 0 && col < MaxSheetColumns;
  }
  void Put(ss::row_t row, ss::col_t col, TCell cell) {
    if (Inside(row, col)) FSheet.SetCell(row + 1, col + 1, std::move(cell));
  }

  TWorksheet FSheet;
  const TOdsStrings& FStrings;
  // Declared after FSheet, so it binds to a sheet that is already constructed.
  TOdsFormula FFormula{FSheet};
};

// Collects the sheets; the style tables are kept only because the reader needs somewhere to put them.
class TOdsFactory final : public ss::iface::import_factory {
 public:
  ss::iface::import_shared_strings* get_shared_strings() override { return &FStrings; }
  ss::iface::import_styles* get_styles() override { return &FImportStyles; }
  ss::iface::import_sheet* append_sheet(ss::sheet_t, std::string_view name) override {
    FSheets.push_back(std::make_unique<TOdsSheet>(name, FStrings));
    return FSheets.back().get();
  }
  // Names are matched exactly here, unlike the case-blind TWorkbook::FindSheet.
  ss::iface::import_sheet* get_sheet(std::string_view name) override {
    for (auto& s : FSheets)
      if (s->Sheet().Name() == name) return s.get();
    return nullptr;
  }
  ss::iface::import_sheet* get_sheet(ss::sheet_t index) override {
    return index >= 0 && static_cast<std::size_t>(index) < FSheets.size() ? FSheets[static_cast<std::size_t>(index)].get()
                                                                           : nullptr;
  }
  void finalize() override {}

  // Exposed so the opener can move the finished sheets out.
  std::vector<std::unique_ptr<TOdsSheet>>& Sheets() { return FSheets; }

 private:
  TOdsStrings FStrings;
  ss::styles FStyles;
  orcus::string_pool FPool;
  // Built from FStyles and FPool, which are declared before this member and so exist first.
  ss::import_styles FImportStyles{FStyles, FPool};
  std::vector<std::unique_ptr<TOdsSheet>> FSheets;
};

bool HasEntry(const orcus::zip_archive& archive, std::string_view name) {
  for (std::size_t i = 0; i < archive.get_file_entry_count(); ++i)
    if (archive.get_file_entry_name(i) == name) return true;
  return false;
}

class TOdsSource final : public TWorkbookSource {
 public:
  // All sheets were read at open; the names are kept in the order the file gives.
  explicit TOdsSource(std::vector<TWorksheet> sheets) : FSheets(std::move(sheets)) {
    for (const TWorksheet& s : FSheets) FNames.push_back(s.Name());
  }
  const std::vector<std::string>& SheetNames() const override { return FNames; }
  bool ReadSheet(std::size_t index, TWorksheet& sheet, std::string& error) const override {
    if (index >= FSheets.size()) {
      error = "the worksheet is damaged";
      return false;
    }
    sheet = FSheets[index];
    return true;
  }

 private:
  std::vector<TWorksheet> FSheets;
  std::vector<std::string> FNames;
};

}  // namespace

std::unique_ptr<TWorkbookSource> OpenOdsSource(std::string bytes, std::string& error) {
  // Set first, so every early return and every caught exception carries the reason. It is cleared
  // only on success.
  error = "the file is damaged or is not a workbook";
  // Declared outside the try so the parsed content outlives it and can supply formula results
  // afterwards.
  pugi::xml_document content;
  TOdsFactory factory;
  try {
    orcus::zip_archive_stream_blob stream(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    orcus::zip_archive archive(&stream);
    archive.load();
    std::vector<unsigned char> part;
    // content.xml must exist and parse as XML before orcus sees the package.
    if (!archive.read_file_entry("content.xml", part) || !content.load_buffer(part.data(), part.size()))
      return nullptr;
    part.clear();
    pugi::xml_document styles;
    // styles.xml is optional, but when present it must parse. The parsed tree is only a check and
    // is then discarded.
    if (HasEntry(archive, "styles.xml") &&
        (!archive.read_file_entry("styles.xml", part) || !styles.load_buffer(part.data(), part.size())))
      return nullptr;
    orcus::orcus_ods reader(&factory);
    // orcus reads the whole package from the bytes and fills the factory's sheets.
    reader.read_stream(bytes);
  } catch (const std::exception&) {
    return nullptr;
  }
  error.clear();
  std::vector<TWorksheet> sheets;
  for (auto& s : factory.Sheets()) sheets.push_back(std::move(s->Sheet()));
  // Fills the formula results orcus passed over from the content tree into the sheets, which are
  // still in the factory's order.
  FillOdsFormulaResults(content, sheets);
  return std::make_unique<TOdsSource>(std::move(sheets));
}

}  // namespace verda
