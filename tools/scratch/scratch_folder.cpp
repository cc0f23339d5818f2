/*
 * Makes the folder with mkdtemp and deletes it in the destructor unless Keep was called.
 */
#include "scratch/scratch_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace Scratch {

Folder::Folder(std::string_view prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
  // Replaces the six X's inside pattern itself, so the final name is known only after this call.
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::filesystem::filesystem_error("no scratch folder", pattern,
                                            std::error_code(errno, std::generic_category()));
  path_ = pattern;
}

Folder::~Folder() {
  if (keep_) return;
  // With an error code remove_all reports failure without throwing, which would end the program in
  // a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace Scratch
