#pragma once

#include <string>
#include <vector>

#include "world/file_info.h"

namespace Dialog {
// The saved games of the save folder; true with the full path of the chosen one in result.
bool ChooseFileToLoad(std::string& result);
// True with the full path of the file to write in result.
bool ChooseFileToSave(std::string& result);
// The list of files with a name line under it, editable for saving; deleted files leave the list.
// A result that comes in names the file to show first. True with the chosen path in result.
bool ChooseFile(const std::string& header, std::vector<Maps::FileInfo>& files, std::string& result, bool editable);
// The saved games of a folder whose names hold ".sav", by path; a save's temporary is no saved game.
std::vector<Maps::FileInfo> ListSavedGames(const std::string& folder);
// A saved game's name as the player sees it: the base name without a trailing ".sav" in any case.
std::string SavedGameName(const std::string& path);
}  // namespace Dialog
