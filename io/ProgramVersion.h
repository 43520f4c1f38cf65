// The program's version record: four numbers (major, minor, release, build) from the build.
#pragma once

#include <array>
#include <string>

namespace verda {

struct TProgramVersion {
  std::string Text;  // the four numbers joined by points
  std::array<int, 4> Parts{};
};

TProgramVersion ProgramVersion();

}  // namespace verda
