#pragma once

#include <filesystem>

// While the object lives, the first file of the folder that is flushed (or renamed) loses its name just
// before the call goes on: a link to another file is put in its place, as any program that can write the
// folder may do while a write is under way. The test program's fsync and rename are wrapped at link time;
// every other call goes on as usual.
class SwappedName {
 public:
  enum class At { kSync, kRename };
  enum class Link { kSymbolic, kHard };

  SwappedName(const std::filesystem::path& folder, const std::filesystem::path& linked, At at, Link link);
  ~SwappedName();
  SwappedName(const SwappedName&) = delete;
  SwappedName& operator=(const SwappedName&) = delete;

  // The name that was taken over, or an empty path while none was.
  std::filesystem::path Swapped() const;
};
