#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace System {
// What a file is read as: one of the game's own files, or a report of the kernel's (a process's state
// under /proc). A game file on one of the kernel's file systems is refused, whatever its name.
enum class Origin { kGame, kKernel };

// A regular file open for reading. Neither opening nor reading waits: a pipe, a device or a folder is
// refused at once, and a file whose next bytes are not there yet reads as an error, so that no name the
// game reads can block it or feed it without end.
class PlainFile {
 public:
  explicit PlainFile(const std::string& path, Origin origin = Origin::kGame);
  ~PlainFile();
  PlainFile(const PlainFile&) = delete;
  PlainFile& operator=(const PlainFile&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  // The size when opened; 0 for the kernel's files, which are read to their end instead.
  uint64_t Size() const { return size_; }
  // The next bytes into out: how many, 0 at the end, -1 on an error.
  long Read(std::span<uint8_t> out);
  // Fills out from offset; false on a short read or an error.
  bool ReadAt(uint64_t offset, std::span<uint8_t> out) const;

 private:
  int fd_ = -1;
  uint64_t size_ = 0;
};

// True when the path names a regular file that can be opened for reading.
bool IsFile(const std::string& path);
// The whole file, or its first `limit` bytes; false (and data untouched) when it cannot be read, is not a
// regular file or ends before the size it had when opened. Every caller states the most its format can need.
bool LoadFile(std::vector<uint8_t>& data, const std::string& path, size_t limit, Origin origin = Origin::kGame);
// Through the checked write: false for empty data or any failure, and the old file stays.
bool SaveFile(const std::vector<uint8_t>& data, const std::string& path);

std::string GetBasename(const std::string& path);
std::string GetDirname(const std::string& path);

// Bytes of the process's total virtual size; 0 when unknown.
uint32_t GetMemoryUsage();

const char* GetEnvironment(const char* name);
// The entry stays valid for the rest of the process; 0 on success.
int SetEnvironment(const char* name, const char* value);

// The local time of day, "%X".
std::string GetTime();
}  // namespace System
