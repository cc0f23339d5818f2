#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "config/settings.h"
#include "scratch/scratch_folder.h"

// A fresh directory for one test, removed with everything in it.
class ScratchDir {
 public:
  std::string Path() const { return folder_.Path().string(); }
  std::string Path(const std::string& name) const { return (folder_.Path() / name).string(); }

  // Writes the file (making its directories) and returns its path.
  std::string Write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = folder_.Path() / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.string();
  }
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    return Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }

  std::vector<std::uint8_t> Read(const std::string& name) const {
    std::ifstream in(folder_.Path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  Scratch::Folder folder_{"tarvex-test-"};
};

// The settings singleton back at its defaults, with its files in a scratch directory.
inline Settings& FreshSettings(const ScratchDir& dir) {
  Settings& settings = Settings::Get();
  settings = Settings();
  settings.SetLocalPrefix(dir.Path().c_str());
  return settings;
}
