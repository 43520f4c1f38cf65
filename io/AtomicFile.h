// Writes a whole file through a temporary file in the same folder renamed over the old one, so a
// failed save never destroys what was there.
#pragma once

#include <filesystem>
#include <string_view>

namespace verda {

// Creates missing parent folders; false (the old file untouched) when any step fails.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

}  // namespace verda
