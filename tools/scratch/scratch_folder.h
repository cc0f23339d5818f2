#pragma once

#include <filesystem>
#include <string_view>

namespace Scratch {

// A folder made fresh under the temporary directory, with a name no other process holds (the prefix and
// six random letters), and removed with all it holds when the object goes. Nothing is ever made in or
// removed from a folder that existed before. Throws std::filesystem::filesystem_error when none can be
// made.
class Folder {
 public:
  explicit Folder(std::string_view prefix);
  ~Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Leaves the folder and all it holds in place, for a look after a failure.
  void Keep() { keep_ = true; }

 private:
  std::filesystem::path path_;
  bool keep_ = false;
};

}  // namespace Scratch
