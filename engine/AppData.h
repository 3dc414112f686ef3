#pragma once
// Where the app keeps its files: $KINGDOMS_DATA_HOME, else $XDG_DATA_HOME/kingdoms, else ~/.local/share/kingdoms.
#include <cstdio>
#include <string>

namespace engine::AppData {

const std::string& Folder();  // created on first call, readable by its owner only
std::string PathOf(const std::string& fileName);

// What the game writes to its data folder is its player's alone (mode 0600). These open a file so,
// creating it if need be, and take group and other access away from one an older build left open.
// OpenPrivate passes flags to open(2) (O_CREAT and O_CLOEXEC are added); -1 on failure.
int OpenPrivate(const std::string& path, int flags);
std::FILE* OpenPrivateForAppend(const std::string& path);  // null on failure
// Tightens an existing file the same way (files made by a library, such as SQLite's).
void RestrictToOwner(const std::string& path);
// Folder of the running binary; built-in resources and the local catalogue live beside it.
const std::string& BinaryFolder();

}  // namespace engine::AppData
