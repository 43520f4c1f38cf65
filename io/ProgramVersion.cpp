#include "io/ProgramVersion.h"

#include "io/VerdaVersion.h"

namespace verda {

TProgramVersion ProgramVersion() {
  TProgramVersion v;
  v.Parts = {VERDA_VERSION_MAJOR, VERDA_VERSION_MINOR, VERDA_VERSION_PATCH, VERDA_VERSION_TWEAK};
  v.Text = std::to_string(v.Parts[0]) + "." + std::to_string(v.Parts[1]) + "." +
           std::to_string(v.Parts[2]) + "." + std::to_string(v.Parts[3]);
  return v;
}

}  // namespace verda
