/*
 * Clamps the percent to 0–100. A log writes only when the tenth changes, so 37 then 39 give one
 * "Progress 30%" line. A terminal redraws a 40-column bar after '\r', and 50 fills 20 '#'. Finish
 * ends the line only after a drawing.
 */
#include "io/ProgressText.h"

#include <algorithm>
#include <string>

namespace verda {

void TProgressText::Show(Integer percent) {
  percent = std::clamp<Integer>(percent, 0, 100);
  if (!FTerminal) {
    const Integer tenth = percent / 10;
    if (tenth == FLastTenth) return;
    FLastTenth = tenth;
    FOut << "Progress " << tenth * 10 << "%\n" << std::flush;
    return;
  }
  const int width = 40;
  const int filled = static_cast<int>(percent) * width / 100;
  FOut << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
       << std::string(static_cast<std::size_t>(width - filled), ' ') << "] " << percent << "%" << std::flush;
  FDrawn = true;
}

void TProgressText::Finish() {
  if (FDrawn) FOut << "\n";
  FDrawn = false;
}

}  // namespace verda
