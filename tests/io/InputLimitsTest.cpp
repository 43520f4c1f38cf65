/*
 * Tests the zip size guard: Package builds a minimal zip of stored parts whose local and central
 * headers declare chosen inflated sizes. ZipDeclaredSize must total each part at the larger of its
 * two declared sizes. TWorkbook::Open must refuse a package that declares 600 MiB, with an error
 * that mentions inflating.
 */
#include "io/InputLimits.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "io/Workbook.h"

namespace verda {
namespace {

// Appends the low 16 bits little-endian, low byte first; e.g. 0x0102 appends 0x02 then 0x01.
void Put16(std::string& b, std::uint32_t v) {
  b += static_cast<char>(v & 255);
  b += static_cast<char>((v >> 8) & 255);
}
// Writes the low half and then the high half, so 0x01020304 becomes the bytes 04 03 02 01, the
// byte order zip headers use.
void Put32(std::string& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// A zip package of stored parts whose headers declare the given inflated sizes (local, central).
std::string Package(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& sizes) {
  std::string b, directory;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const std::string name = "xl/part" + std::to_string(i) + ".xml";
    // Taken before this part's local header is written, so that its central directory entry can
    // point back to where the header starts.
    const auto offset = static_cast<std::uint32_t>(b.size());
    b += "PK\x03\x04";
    Put16(b, 20), Put16(b, 0), Put16(b, 0), Put16(b, 0), Put16(b, 0);
    // The CRC is 0 and the compressed size is 1, matching the single byte "x" stored after the
    // name; only the declared inflated size changes from part to part.
    Put32(b, 0), Put32(b, 1), Put32(b, sizes[i].first);
    Put16(b, static_cast<std::uint32_t>(name.size())), Put16(b, 0);
    b += name + "x";
    directory += "PK\x01\x02";
    Put16(directory, 20), Put16(directory, 20), Put16(directory, 0), Put16(directory, 0), Put16(directory, 0),
        Put16(directory, 0);
    Put32(directory, 0), Put32(directory, 1), Put32(directory, sizes[i].second);
    Put16(directory, static_cast<std::uint32_t>(name.size())), Put16(directory, 0), Put16(directory, 0);
    Put16(directory, 0), Put16(directory, 0), Put32(directory, 0), Put32(directory, offset);
    directory += name;
  }
  // The end record needs the offset where the central directory starts, which comes after every
  // local part.
  const auto at = static_cast<std::uint32_t>(b.size());
  b += directory;
  b += "PK\x05\x06";
  Put16(b, 0), Put16(b, 0), Put16(b, static_cast<std::uint32_t>(sizes.size())),
      Put16(b, static_cast<std::uint32_t>(sizes.size()));
  Put32(b, static_cast<std::uint32_t>(directory.size())), Put32(b, at), Put16(b, 0);
  return b;
}

TEST(InputLimitsTest, ZipPartsCountAtTheLargerOfTheirDeclaredSizes) {
  struct Row {
    const char* Name;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Sizes;
    std::uint64_t Declared;
  };
  // In the last row each part counts at 4000000000, so the two parts give 8000000000. That is more
  // than 32 bits hold, so the expected total is 64-bit.
  const Row rows[] = {
      {"honest parts", {{10, 10}, {20, 20}}, 30},
      {"a directory that understates", {{4000000000u, 1}}, 4000000000u},
      {"a local header that understates", {{1, 4000000000u}, {1, 4000000000u}}, 8000000000u},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(ZipDeclaredSize(Package(r.Sizes)), r.Declared);
  }
  // Text with no zip structure declares nothing, so the result is 0.
  EXPECT_EQ(ZipDeclaredSize("not a zip package at all"), 0u);
}

TEST(InputLimitsTest, AWorkbookThatInflatesBeyondAnyRealOneIsRefusedUnread) {
  // The process id in the name keeps concurrent test runs from writing the same file.
  const auto file = std::filesystem::temp_directory_path() / ("verda-bomb-" + std::to_string(::getpid()) + ".xlsx");
  // 600u << 20 is 629145600 bytes, declared in both headers, while only one byte is actually
  // stored.
  std::ofstream(file, std::ios::binary) << Package({{600u << 20, 600u << 20}});
  TWorkbook book;
  std::string error;
  EXPECT_FALSE(book.Open(file, error));
  EXPECT_NE(error.find("inflate"), std::string::npos) << error;
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace verda
