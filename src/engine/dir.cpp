#include "engine/dir.h"

#include <dirent.h>
#include <sys/stat.h>

#include "engine/string_tools.h"

void Dir::Read(const std::string& path, const std::string& filter, bool sensitive) {
  DIR* dir = ::opendir(path.c_str());
  if (!dir) return;
  const std::string lower_filter = sensitive ? filter : String::Lower(filter);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    const std::string full = path + "/" + name;
    struct stat st {};
    if (::stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (!filter.empty()) {
      const std::string& haystack = sensitive ? name : String::Lower(name);
      if (haystack.find(lower_filter) == std::string::npos) continue;
    }
    push_back(full);
  }
  ::closedir(dir);
}
