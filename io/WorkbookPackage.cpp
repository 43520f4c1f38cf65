// The sizes a workbook package's directory declares for its entries, checked before any entry is
// read: the zip reader sets aside the whole declared size of an entry before inflating it.
#include <cstdint>
#include <vector>

#include "io/WorkbookSources.h"

namespace verda {

namespace {

constexpr std::string_view EndSignature("PK\x05\x06", 4);
constexpr std::string_view EntrySignature("PK\x01\x02", 4);
constexpr std::size_t EndRecordSize = 22;
constexpr std::size_t EntryRecordSize = 46;
constexpr std::uint16_t Deflated = 8;
// Deflate turns at most two bits into 258 bytes: no entry inflates to more than 1032 times its
// packed size (and a few bytes of block headers).
constexpr std::uint64_t MaxDeflateRatio = 1032;
constexpr std::uint64_t DeflateSlack = 1024;

// Little-endian fields of the directory; the caller has checked that they lie inside the bytes.
std::uint16_t U16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t U32(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(U16(bytes, at)) | static_cast<std::uint32_t>(U16(bytes, at + 2)) << 16;
}

}  // namespace

bool PackageSizesPossible(std::string_view bytes) {
  // Whichever end record the zip reader settles on, the directory it names has been checked: every
  // directory an end record names is walked, each entry once.
  std::vector<bool> checked(bytes.size(), false);
  for (std::size_t end = bytes.find(EndSignature); end != std::string_view::npos;
       end = bytes.find(EndSignature, end + 1)) {
    if (bytes.size() - end < EndRecordSize) break;
    std::size_t at = U32(bytes, end + 16);
    while (at < bytes.size() && !checked[at] && bytes.substr(at, EntrySignature.size()) == EntrySignature) {
      checked[at] = true;
      if (bytes.size() - at < EntryRecordSize) return false;
      const std::uint64_t packed = U32(bytes, at + 20);
      const std::uint64_t size = U32(bytes, at + 24);
      if (packed > bytes.size()) return false;
      if (U16(bytes, at + 10) == Deflated && size > packed * MaxDeflateRatio + DeflateSlack) return false;
      at += EntryRecordSize + U16(bytes, at + 28) + U16(bytes, at + 30) + U16(bytes, at + 32);
    }
  }
  return true;
}

}  // namespace verda
