// Lets the window repaint and answer the user while long work (an export) runs on its thread.
#pragma once

namespace verda::ui {

// Every pending event.
void ProcessPendingEvents();
// Only pending input and paint events: timers and sockets wait until the work is done.
void ProcessInputAndPaint();

}  // namespace verda::ui
