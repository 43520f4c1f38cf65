#include "io/InputLimits.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

namespace verda {

namespace {

constexpr std::uintmax_t MiB = std::uintmax_t{1} << 20;

std::uint32_t Le32(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

std::uint16_t Le16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}

const char* KindName(TInputKind kind) {
  switch (kind) {
    case TInputKind::SILOClimate: return "a SILO climate file";
    case TInputKind::Workbook: return "a climate workbook";
    case TInputKind::Simulation: return "a simulation file";
    case TInputKind::ParameterSet: return "a parameter set file";
    case TInputKind::CsvTable: break;
  }
  return "a CSV table";
}

}  // namespace

std::uintmax_t InputSizeLimit(TInputKind kind) {
  // A SILO record of the two centuries it may cover is about 8 MB; a workbook of them some tens of
  // MB; a simulation of thirty paddocks with their sets a few MB; a parameter set some kB.
  switch (kind) {
    case TInputKind::SILOClimate: return 64 * MiB;
    case TInputKind::Workbook: return 256 * MiB;
    case TInputKind::Simulation: return 64 * MiB;
    case TInputKind::ParameterSet: return 16 * MiB;
    case TInputKind::CsvTable: break;
  }
  return 64 * MiB;
}

std::string InputTooLarge(const std::filesystem::path& file, TInputKind kind) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size <= InputSizeLimit(kind)) return {};
  return fmt::format("The file {} is {} MB, more than the {} MB {} may have; it was not read", file.string(),
                     size / MiB, InputSizeLimit(kind) / MiB, KindName(kind));
}

std::uint64_t ZipDeclaredSize(std::string_view b) {
  // The end of the central directory: signature, then the entry count at 10 and the directory's
  // offset at 16; it lies within the last 64 kB + 22 bytes.
  if (b.size() < 22) return 0;
  std::size_t end = std::string_view::npos;
  const std::size_t lowest = b.size() > 65557 ? b.size() - 65557 : 0;
  for (std::size_t at = b.size() - 22 + 1; at-- > lowest;)
    if (std::memcmp(b.data() + at, "PK\x05\x06", 4) == 0) {
      end = at;
      break;
    }
  if (end == std::string_view::npos) return 0;
  const std::size_t entries = Le16(b, end + 10);
  std::size_t at = Le32(b, end + 16);
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < entries; ++i) {
    if (at + 46 > b.size() || std::memcmp(b.data() + at, "PK\x01\x02", 4) != 0) break;
    std::uint64_t size = Le32(b, at + 24);
    const std::size_t local = Le32(b, at + 42);
    if (local + 30 <= b.size() && std::memcmp(b.data() + local, "PK\x03\x04", 4) == 0)
      size = std::max<std::uint64_t>(size, Le32(b, local + 22));
    total += size;
    at += 46 + std::size_t{Le16(b, at + 28)} + Le16(b, at + 30) + Le16(b, at + 32);
  }
  return total;
}

}  // namespace verda
