#include "io/XlsxZip.h"

#include <algorithm>
#include <limits>

namespace verda {

namespace {

// The fastest deflate level: workbooks of long runs are large and mostly numbers, and this level
// packs them nearly as well as the usual one at a quarter of the time.
constexpr int PackLevel = 1;
constexpr std::size_t OutChunk = 1 << 18;
// Every entry carries the date 1 January 1980, 00:00 (the earliest a zip file can hold).
constexpr std::uint16_t DosTime = 0, DosDate = (1 << 5) | 1;
constexpr std::uint64_t Max32 = std::numeric_limits<std::uint32_t>::max();

void Le16(std::string& s, std::uint64_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}

void Le32(std::string& s, std::uint64_t v) {
  Le16(s, v & 0xFFFF);
  Le16(s, (v >> 16) & 0xFFFF);
}

// The fields shared by the local and the central header, from "version needed" to the name length.
void CommonFields(std::string& s, std::uint32_t crc, std::uint64_t packed, std::uint64_t size, std::size_t nameLength) {
  Le16(s, 20);  // version needed: deflate
  Le16(s, 0);   // flags
  Le16(s, Z_DEFLATED);
  Le16(s, DosTime);
  Le16(s, DosDate);
  Le32(s, crc);
  Le32(s, packed);
  Le32(s, size);
  Le16(s, nameLength);
}

}  // namespace

bool TZipWriter::Open(const std::filesystem::path& file) {
  Abandon();
  FFailed = false;
  FPosition = 0;
  FEntries.clear();
  FFile = std::fopen(file.c_str(), "wb");
  if (FFile == nullptr) return false;
  FStream = z_stream{};
  if (deflateInit2(&FStream, PackLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    std::fclose(FFile);
    FFile = nullptr;
    return false;
  }
  FOut.resize(OutChunk);
  return true;
}

void TZipWriter::Put(const void* bytes, std::size_t size) {
  if (FFailed || size == 0) return;
  if (std::fwrite(bytes, 1, size, FFile) != size) FFailed = true;
  FPosition += size;
}

void TZipWriter::Begin(const std::string& name) {
  if (FFile == nullptr || FInEntry) {
    FFailed = true;
    return;
  }
  if (deflateReset(&FStream) != Z_OK) FFailed = true;
  FEntries.push_back({name, 0, 0, 0, FPosition});
  std::string header;
  Le32(header, 0x04034b50);
  CommonFields(header, 0, 0, 0, name.size());
  Le16(header, 0);  // extra field length
  header += name;
  Put(header.data(), header.size());
  FInEntry = true;
}

void TZipWriter::Deflate(int flush) {
  TEntry& e = FEntries.back();
  int result = Z_OK;
  do {
    FStream.next_out = FOut.data();
    FStream.avail_out = static_cast<uInt>(FOut.size());
    result = deflate(&FStream, flush);
    if (result == Z_STREAM_ERROR) {
      FFailed = true;
      return;
    }
    const std::size_t produced = FOut.size() - FStream.avail_out;
    Put(FOut.data(), produced);
    e.Packed += produced;
  } while (FStream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
}

void TZipWriter::Write(std::string_view bytes) {
  if (!FInEntry || FFailed || bytes.empty()) return;
  TEntry& e = FEntries.back();
  e.Crc = static_cast<std::uint32_t>(crc32_z(e.Crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
  e.Size += bytes.size();
  // zlib takes at most 4 GB a call.
  while (!bytes.empty() && !FFailed) {
    const std::size_t part = std::min<std::size_t>(bytes.size(), 1u << 30);
    FStream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    FStream.avail_in = static_cast<uInt>(part);
    Deflate(Z_NO_FLUSH);
    bytes.remove_prefix(part);
  }
}

void TZipWriter::End() {
  if (!FInEntry) {
    FFailed = true;
    return;
  }
  FInEntry = false;
  FStream.next_in = nullptr;
  FStream.avail_in = 0;
  Deflate(Z_FINISH);
  const TEntry& e = FEntries.back();
  // Without the large-file extension every size and offset must fit in 32 bits.
  if (e.Size > Max32 || e.Packed > Max32 || FPosition > Max32) FFailed = true;
  if (FFailed) return;
  // The local header was written before the sizes were known: fill them in.
  std::string sizes;
  Le32(sizes, e.Crc);
  Le32(sizes, e.Packed);
  Le32(sizes, e.Size);
  if (std::fseek(FFile, static_cast<long>(e.Offset + 14), SEEK_SET) != 0 ||
      std::fwrite(sizes.data(), 1, sizes.size(), FFile) != sizes.size() || std::fseek(FFile, 0, SEEK_END) != 0)
    FFailed = true;
}

bool TZipWriter::Close() {
  if (FFile == nullptr) return false;
  if (FInEntry || FEntries.size() >= 0xFFFF) FFailed = true;
  const std::uint64_t start = FPosition;
  std::string dir;
  for (const TEntry& e : FEntries) {
    Le32(dir, 0x02014b50);
    Le16(dir, 20);  // made by: version 2.0
    CommonFields(dir, e.Crc, e.Packed, e.Size, e.Name.size());
    Le16(dir, 0);  // extra field length
    Le16(dir, 0);  // comment length
    Le16(dir, 0);  // disk
    Le16(dir, 0);  // internal attributes
    Le32(dir, 0);  // external attributes
    Le32(dir, e.Offset);
    dir += e.Name;
  }
  const std::uint64_t size = dir.size();
  Le32(dir, 0x06054b50);
  Le16(dir, 0);
  Le16(dir, 0);
  Le16(dir, FEntries.size());
  Le16(dir, FEntries.size());
  Le32(dir, size);
  Le32(dir, start);
  Le16(dir, 0);  // comment length
  if (start + size > Max32) FFailed = true;
  Put(dir.data(), dir.size());
  deflateEnd(&FStream);
  const bool closed = std::fclose(FFile) == 0;
  FFile = nullptr;
  FEntries.clear();
  return closed && !FFailed;
}

void TZipWriter::Abandon() {
  if (FFile == nullptr) return;
  deflateEnd(&FStream);
  std::fclose(FFile);
  FFile = nullptr;
  FInEntry = false;
  FEntries.clear();
}

}  // namespace verda
