#pragma once

// The program folder and folder listings. Paths in the program are Windows-1252
// text with "/" as the separator; they become native paths only here.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The executable's folder (no trailing "/"), unless a test set another.
const std::string& programFolder();
void setProgramFolder(std::string_view folder);  // a trailing "/" is dropped
// Back to the executable's folder; argv0 only counts when /proc/self/exe is unreadable.
void setProgramFolderFromExecutable(const char* argv0);

// Every name on disk has a text that opens exactly that file, also a name in
// another encoding or with characters outside Windows-1252 (see textToNativeName).
std::filesystem::path nativePath(std::string_view path);
std::string fromNativePath(const std::filesystem::path& path);
// True when the native name reads in the program as it does outside it: every
// character of it is one of Windows-1252.
bool nameIsText(const std::filesystem::path& name);

// Names of the ordinary, non-hidden files (dot files are hidden) in a folder,
// in byte order. An empty list when the folder is missing.
std::vector<std::string> listFiles(std::string_view folder);
bool fileExists(std::string_view path);  // an ordinary, non-hidden file
// True when the folder holds an entry of that name, of any kind: a file, a
// hidden one too, a folder, a pipe, a device, a link even when it leads
// nowhere or round in a loop. A name whose folder cannot be searched counts
// as there, since only reading it can say why not.
bool hasDirectoryEntry(std::string_view path);

// The bare name: what follows the last "/" or "\".
std::string bareFileName(std::string_view path);

}  // namespace platform
