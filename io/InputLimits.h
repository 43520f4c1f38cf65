// Upper limits on the size of the files the program reads, far beyond any real one of their kind,
// so that a huge or hostile file is refused before it is loaded whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace verda {

enum class TInputKind { SILOClimate, Workbook, Simulation, ParameterSet, CsvTable };

// The largest file of a kind that is read, in bytes.
std::uintmax_t InputSizeLimit(TInputKind kind);

// The largest total of the parts of a zip package once inflated, in bytes.
constexpr std::uint64_t ZipInflatedLimit = std::uint64_t{512} << 20;

// Empty when the file is no larger than its kind allows (or cannot be measured: the reader then
// says what is wrong); otherwise the message naming the file and both sizes.
std::string InputTooLarge(const std::filesystem::path& file, TInputKind kind);

// The inflated size of all parts of a zip package as its directory and its local headers
// declare it (the larger of the two for each part); 0 when no directory is found.
std::uint64_t ZipDeclaredSize(std::string_view package);

}  // namespace verda
