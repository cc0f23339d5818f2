#include "engine/system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <limits>

#include "engine/file_write.h"

bool System::IsFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const bool ok = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
  ::close(fd);
  return ok;
}

bool System::LoadFile(std::vector<uint8_t>& data, const std::string& path, size_t limit) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return false;
  }
  // Read to the end rather than trust the size: files under /proc report none.
  std::vector<uint8_t> bytes(st.st_size > 0 ? std::min(static_cast<size_t>(st.st_size), limit) : 0);
  size_t length = 0;
  bool ok = true;
  while (length < limit) {
    if (length == bytes.size()) bytes.resize(std::min(bytes.size() < 4096 ? 4096 : bytes.size() * 2, limit));
    const ssize_t n = ::read(fd, bytes.data() + length, bytes.size() - length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    length += static_cast<size_t>(n);
  }
  ::close(fd);
  if (!ok) return false;
  bytes.resize(length);
  data = std::move(bytes);
  return true;
}

bool System::SaveFile(const std::vector<uint8_t>& data, const std::string& path) {
  // An empty buffer is refused before anything is touched, so the old file survives.
  if (data.empty()) return false;
  return File::Write(path, data);
}

std::string System::GetBasename(const std::string& path) {
  if (path.size() <= 1) return path;
  const std::string p = path.back() == '/' ? path.substr(0, path.size() - 1) : path;
  const size_t pos = p.rfind('/');
  if (pos == std::string::npos) return p;
  return p.substr(pos + 1);
}

std::string System::GetDirname(const std::string& path) {
  if (path.empty()) return path;
  const std::string p = path.size() > 1 && path.back() == '/' ? path.substr(0, path.size() - 1) : path;
  const size_t pos = p.rfind('/');
  if (pos == std::string::npos) return ".";
  if (pos == 0) return "/";
  return p.substr(0, pos);
}

uint32_t System::GetMemoryUsage() {
  const std::string path = "/proc/" + std::to_string(::getpid()) + "/statm";
  std::ifstream in(path);
  unsigned long long pages = 0;
  if (!(in >> pages)) return 0;
  const unsigned long long bytes = pages * static_cast<unsigned long long>(::sysconf(_SC_PAGESIZE));
  // A size beyond 32 bits reads as the largest value, never as a small one.
  return bytes > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                      : static_cast<uint32_t>(bytes);
}

const char* System::GetEnvironment(const char* name) { return name ? std::getenv(name) : nullptr; }

int System::SetEnvironment(const char* name, const char* value) {
  if (!name || !value) return -1;
  return ::setenv(name, value, 1);
}

std::string System::GetTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char buffer[12] = {};
  std::strftime(buffer, sizeof(buffer), "%X", &local);
  return buffer;
}
