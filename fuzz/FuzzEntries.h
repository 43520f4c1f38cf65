// The entry points that feed arbitrary bytes to each reader, shared by the fuzzing programs and by
// the regression test that replays their kept inputs. A reader may refuse the bytes; it must not crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace verda::fuzz {

// The daily climate text, parsed in memory and read from a file into the climate store.
void ReadSILOBytes(std::string_view bytes);
// An XML document holding parameter sets: each set element found is read by its reader, in memory
// and as a parameter set file.
void ReadParamSetBytes(std::string_view bytes);
// A workbook file of any kind: every worksheet is read, and the first one as a climate worksheet.
void ReadWorkbookBytes(std::string_view bytes);
// A simulation file, opened without its climate, with the user folders in a temporary folder.
void ReadSimFileBytes(std::string_view bytes);
// The settings store's JSON file: keys are opened, values read, written, moved and deleted.
void ReadSettingsBytes(std::string_view bytes);

inline std::string_view AsText(const uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace verda::fuzz
