#pragma once

#include <string>

namespace Dialog {
// The saved games of the save folder; true with the full path of the chosen one in result.
bool ChooseFileToLoad(std::string& result);
// True with the full path of the file to write in result.
bool ChooseFileToSave(std::string& result);
}  // namespace Dialog
