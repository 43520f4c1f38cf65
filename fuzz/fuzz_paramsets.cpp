// libFuzzer entry of the fuzzing program for one reader: The parameter set readers of plants, soil water, soil nutrients and animals.
#include "fuzz/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  verda::fuzz::ReadParamSetBytes(verda::fuzz::AsText(data, size));
  return 0;
}
