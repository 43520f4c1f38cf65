// libFuzzer entry of the fuzzing program for one reader: The settings store's file reader.
#include "fuzz/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  verda::fuzz::ReadSettingsBytes(verda::fuzz::AsText(data, size));
  return 0;
}
