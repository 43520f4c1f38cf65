// A zip package written front to back: each entry is deflated as its bytes arrive, and the
// directory follows the last entry. Used for the workbook files of the spreadsheet export.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <zlib.h>

namespace verda {

class TZipWriter {
 public:
  TZipWriter() = default;
  ~TZipWriter() { Abandon(); }
  TZipWriter(const TZipWriter&) = delete;
  TZipWriter& operator=(const TZipWriter&) = delete;

  // Starts the package in the file (replacing it); false when it cannot be opened.
  bool Open(const std::filesystem::path& file);
  // Entries are written one at a time: Begin, any number of Write, End.
  void Begin(const std::string& name);
  void Write(std::string_view bytes);
  void End();
  // Writes the directory and closes the file; false when anything failed since Open.
  bool Close();
  // Closes the file without finishing it.
  void Abandon();
  bool Failed() const { return FFailed; }

 private:
  struct TEntry {
    std::string Name;
    std::uint32_t Crc = 0;
    std::uint64_t Packed = 0, Size = 0, Offset = 0;
  };
  void Deflate(int flush);
  void Put(const void* bytes, std::size_t size);

  std::FILE* FFile = nullptr;
  bool FFailed = false;
  bool FInEntry = false;
  std::uint64_t FPosition = 0;
  z_stream FStream{};
  std::vector<unsigned char> FOut;
  std::vector<TEntry> FEntries;
};

}  // namespace verda
