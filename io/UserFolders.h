// The user's folders and small file helpers: the documents and application-data folders of the
// desktop, the "My Documents" display form, copying a file and listing a folder by a mask.
#pragma once

#include <string>
#include <vector>

namespace verda {

// The user's documents folder without a trailing separator: XDG_DOCUMENTS_DIR from the environment
// or from user-dirs.dirs, else ~/Documents; empty when the home folder is unknown.
std::string DocumentsFolder();

// The roaming application-data folder: $XDG_DATA_HOME, else ~/.local/share; empty when unknown.
std::string ApplicationDataFolder();

// Creates a folder with all its missing parents; true when the folder exists afterwards.
bool ForceFolders(const std::string& folder);

// A path inside the documents folder shown as "My Documents" followed by the rest of the path;
// any other path unchanged.
std::string MyDocumentsDisplayName(const std::string& path, const std::string& documentsFolder);

// Copies a file (replacing the target through a temporary file); false when any step fails.
bool CopyFileTo(const std::string& source, const std::string& target);

// The file name without its folder and without its extension (the text from the last full stop).
std::string FileNameWithoutExt(const std::string& path);

// Full paths of the regular files of a folder whose names match a mask of "*" and "?".
std::vector<std::string> FilesMatching(const std::string& folder, const std::string& mask);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

}  // namespace verda
