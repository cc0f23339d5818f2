#include "support/special_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

std::filesystem::path SpecialFile::Pipe(const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  std::filesystem::remove(path);
  if (::mkfifo(path.c_str(), 0600) != 0) ADD_FAILURE() << "no pipe: " << path;
  return path;
}

std::filesystem::path SpecialFile::Zeros(const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  std::filesystem::remove(path);
  std::filesystem::create_symlink("/dev/zero", path);
  return path;
}

std::filesystem::path SpecialFile::Kernel(const std::filesystem::path& path, const std::filesystem::path& target) {
  std::filesystem::create_directories(path.parent_path());
  std::filesystem::remove(path);
  std::filesystem::create_symlink(target, path);
  return path;
}

bool SpecialFile::EndsWithin(const std::function<void()>& read, const std::filesystem::path& pipe,
                             std::chrono::milliseconds deadline) {
  std::promise<void> done;
  std::future<void> ended = done.get_future();
  std::thread reader([&read, &done] {
    read();
    done.set_value();
  });
  const bool in_time = ended.wait_for(deadline) == std::future_status::ready;
  // Each opening and closing of the other end lets one waiting open through and ends one waiting read.
  while (!in_time && !pipe.empty() && ended.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
    const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
  }
  if (!in_time && pipe.empty()) {
    // Nothing can stop a reader that runs without end, and its thread uses this frame.
    std::fprintf(stderr, "a read did not end within %lld ms\n", static_cast<long long>(deadline.count()));
    std::abort();
  }
  reader.join();
  return in_time;
}
