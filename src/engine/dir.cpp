/*
 * Appends to a list the paths of a directory's regular files whose names match a text filter.
 */
#include "engine/dir.h"

#include <dirent.h>
#include <sys/stat.h>

#include "engine/string_tools.h"

void Dir::Read(const std::string& path, const std::string& filter, bool sensitive) {
  DIR* dir = ::opendir(path.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    const std::string full = path + "/" + name;
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts; entries that cannot be
    // examined are skipped.
    if (::stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (isMatch(name, filter, sensitive)) push_back(full);
  }
  ::closedir(dir);
}

bool Dir::isMatch(const std::string& name, const std::string& filter, bool sensitive) {
  if (sensitive) return name.find(filter) != std::string::npos;
  return String::Lower(name).find(String::Lower(filter)) != std::string::npos;
}
