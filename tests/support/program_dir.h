#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "scratch/scratch_folder.h"

// A program directory of its own for one test: a fresh temporary directory
// named by TARVEX_DATA while the object lives; afterwards it is removed with
// all it holds and TARVEX_DATA is as it was.
class TempProgramDir {
 public:
  TempProgramDir();
  ~TempProgramDir();
  TempProgramDir(const TempProgramDir&) = delete;
  TempProgramDir& operator=(const TempProgramDir&) = delete;

  const std::filesystem::path& Path() const { return folder_.Path(); }
  // Writes a file below the directory (folders made as needed); returns its path.
  std::filesystem::path Write(const std::string& relative, std::string_view bytes) const;
  // A whole file below the directory; empty when it is missing.
  std::string Read(const std::string& relative) const;

 private:
  Scratch::Folder folder_{"tarvex-test-"};
  std::optional<std::string> previous_;
};
