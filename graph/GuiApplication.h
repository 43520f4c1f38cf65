// The one QGuiApplication that graph drawing needs for its fonts, created on first use; without a
// display it runs on the offscreen platform.
#pragma once

namespace verda::graph {

// Creates the application unless one exists. Sets QT_QPA_PLATFORM=offscreen first when neither
// DISPLAY nor WAYLAND_DISPLAY is set and no platform was chosen.
void EnsureGuiApplication();

}  // namespace verda::graph
