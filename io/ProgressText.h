// Progress of a long run written as text: on a terminal one bar redrawn in place, in a log file or a
// pipe one line at each tenth, so a log holds at most eleven progress lines.
#pragma once

#include <ostream>

#include "model/KWStuff.h"

namespace verda {

class TProgressText {
 public:
  TProgressText(std::ostream& out, bool terminal) : FOut(out), FTerminal(terminal) {}

  void Show(Integer percent);
  // Ends the bar's line on a terminal; nothing in a log.
  void Finish();

 private:
  std::ostream& FOut;
  bool FTerminal;
  bool FDrawn = false;
  Integer FLastTenth = -1;
};

}  // namespace verda
