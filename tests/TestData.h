// Where the tests find their small fixtures and the shared real climate records.
#pragma once

#include <filesystem>

namespace verda::test {

std::filesystem::path FixtureDir();
// The folder of shared real climate records; empty when it is absent, so tests can skip.
std::filesystem::path SharedDataDir();

}  // namespace verda::test
