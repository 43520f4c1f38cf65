/*
 * Gives the build-time fixture and shared data folders; a missing shared folder yields an empty
 * path.
 */
#include "TestData.h"

namespace verda::test {

std::filesystem::path FixtureDir() { return VERDA_TEST_DATA; }

std::filesystem::path SharedDataDir() {
  std::error_code ec;
  const std::filesystem::path p = VERDA_SHARED_DATA;
  return std::filesystem::is_directory(p, ec) ? p : std::filesystem::path();
}

}  // namespace verda::test
