// The one QGuiApplication that graph drawing needs for its fonts, created on first use; without a
// display it runs on the offscreen platform.
#pragma once

namespace verda::graph {

// Before any Qt application is created: chooses QT_QPA_PLATFORM=offscreen when neither DISPLAY nor
// WAYLAND_DISPLAY is set and no platform was chosen, and gives a session-less process a private
// runtime folder.
void ChoosePlatformFromEnvironment();

// Creates the application unless one exists, on the platform chosen as above.
void EnsureGuiApplication();

}  // namespace verda::graph
