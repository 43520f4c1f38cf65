// Writes a whole file through a temporary file in the same folder renamed over the old one, so a
// failed save never destroys what was there.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace verda {

// Creates missing parent folders; false (the old file untouched) when any step fails, with the
// system's reason in why when given ("No space left on device"). A file that existed keeps its
// permissions; a new one gets those of an ordinary user's file.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents, std::string* why = nullptr);

}  // namespace verda
