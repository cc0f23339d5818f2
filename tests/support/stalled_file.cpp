#include "support/stalled_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

extern "C" ssize_t __real_read(int fd, void* buffer, size_t count);
extern "C" ssize_t __real_pread(int fd, void* buffer, size_t count, off_t offset);

namespace {
struct Stall {
  std::atomic<bool> active{false};
  dev_t device = 0;
  ino_t inode = 0;
  StalledFile::Answer answer = StalledFile::Answer::kNotYet;
  std::atomic<int> waiting{0};
};

Stall& TheStall() {
  static Stall stall;
  return stall;
}

// -1 with errno set, 0 for the end, or 1 when the read goes to the file as usual.
int Answer(int fd) {
  Stall& stall = TheStall();
  if (!stall.active) return 1;
  const int saved = errno;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_dev != stall.device || st.st_ino != stall.inode) {
    errno = saved;
    return 1;
  }
  if (stall.answer == StalledFile::Answer::kEndsEarly) return 0;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || (flags & O_NONBLOCK) == 0) ++stall.waiting;
  errno = EAGAIN;
  return -1;
}
}  // namespace

extern "C" ssize_t __wrap_read(int fd, void* buffer, size_t count) {
  const int answer = Answer(fd);
  return answer == 1 ? __real_read(fd, buffer, count) : answer;
}

extern "C" ssize_t __wrap_pread(int fd, void* buffer, size_t count, off_t offset) {
  const int answer = Answer(fd);
  return answer == 1 ? __real_pread(fd, buffer, count, offset) : answer;
}

StalledFile::StalledFile(const std::filesystem::path& file, Answer answer) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) ADD_FAILURE() << "no file: " << file;
  Stall& stall = TheStall();
  stall.device = st.st_dev;
  stall.inode = st.st_ino;
  stall.answer = answer;
  stall.waiting = 0;
  stall.active = true;
}

StalledFile::~StalledFile() { TheStall().active = false; }

int StalledFile::WaitingReads() const { return TheStall().waiting; }
