#pragma once
// Where the app keeps its files: $KINGDOMS_DATA_HOME, else $XDG_DATA_HOME/kingdoms, else ~/.local/share/kingdoms.
#include <string>

namespace engine::AppData {

const std::string& Folder();  // created on first call
std::string PathOf(const std::string& fileName);
// Folder of the running binary; built-in resources and the local catalogue live beside it.
const std::string& BinaryFolder();

}  // namespace engine::AppData
