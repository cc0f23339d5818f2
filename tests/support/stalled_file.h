#pragma once

#include <filesystem>

// While the object lives, reads of that file answer as a file whose bytes are not there yet (a kernel file
// waiting for an event, a network share that stalls) or as one that ends before the size it reports. The
// test program's read and pread are wrapped at link time; every other file reads as usual.
class StalledFile {
 public:
  enum class Answer { kNotYet, kEndsEarly };

  StalledFile(const std::filesystem::path& file, Answer answer);
  ~StalledFile();
  StalledFile(const StalledFile&) = delete;
  StalledFile& operator=(const StalledFile&) = delete;

  // Reads made while the file was open blocking, which a file of this kind would have held for ever.
  int WaitingReads() const;
};
