// The readers of each workbook file format behind TWorkbook; each returns null with a reason when
// the file is not a readable workbook of its kind.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "io/Workbook.h"

namespace pugi {
class xml_document;
}

namespace verda {

// The whole file; false when it cannot be read.
bool ReadFileBytes(const std::filesystem::path& fileName, std::string& bytes);

// False when an entry of the zip package declares sizes that no entry of its size and packing
// can have (more than deflate can give, or more than the package holds).
bool PackageSizesPossible(std::string_view bytes);
// An Office Open XML package (xlsx, xlsm) already read into memory.
std::unique_ptr<TWorkbookSource> OpenXlsxSource(std::string bytes, std::string& error);
// An OpenDocument spreadsheet (ods) already read into memory.
std::unique_ptr<TWorkbookSource> OpenOdsSource(std::string bytes, std::string& error);
// Gives the formula cells of an OpenDocument content part that are still empty in the sheets (one
// sheet per table, in order) the results the part keeps for them: dates, times, texts, numbers.
void FillOdsFormulaResults(const pugi::xml_document& content, std::vector<TWorksheet>& sheets);
// The reader program of legacy binary workbooks: beside the running program, else in the build tree;
// empty when neither holds it.
std::filesystem::path XlsReaderProgram();
// A legacy binary workbook (xls), read by the reader program in a process of its own. A reader
// that cannot start, ends abnormally or sends no whole message leaves the file refused.
std::unique_ptr<TWorkbookSource> OpenXlsSource(const std::filesystem::path& fileName, std::string& error,
                                               const std::filesystem::path& reader = XlsReaderProgram());
// Comma-, semicolon- or tab-separated text: one worksheet named after the file.
std::unique_ptr<TWorkbookSource> OpenCsvSource(const std::filesystem::path& fileName, std::string bytes,
                                               std::string& error);

}  // namespace verda
