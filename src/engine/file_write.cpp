#include "engine/file_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <mutex>
#include <set>

namespace {
constexpr std::string_view kTemporaryMark = ".tmp";
std::atomic<unsigned> g_counter{0};

// The temporaries this process is writing now, as OpenKey gives them; the music thread writes too.
std::mutex g_open_mutex;
std::set<std::string> g_open;

bool isNumber(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// One spelling of a file in a directory, whether the path was relative or not.
std::string OpenKey(const std::string& dir, std::string_view name) { return dir + "/" + std::string(name); }
std::string OpenKey(const std::string& path) {
  const size_t slash = path.rfind('/');
  return OpenKey(DirectoryOf(path),
                 slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1));
}

// The target's name, cut where the whole would not fit in a file name, then the mark, the process id, '-'
// and the count. A target whose own name is as long as the file system allows must still be writable.
std::string TemporaryPath(const std::string& path, unsigned count) {
  const std::string suffix = std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(count);
  const size_t slash = path.rfind('/');
  const size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  const size_t room = NAME_MAX - suffix.size();
  const size_t name_length = std::min(path.size() - name_start, room);
  return path.substr(0, name_start + name_length) + suffix;
}

// A new file beside the target, made with O_EXCL so that no other file is ever reused; it is listed as
// open before it exists, so that no sweep of this process takes it.
int OpenTemporary(const std::string& path, std::string& temp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = TemporaryPath(path, g_counter++);
    {
      const std::scoped_lock lock(g_open_mutex);
      g_open.insert(OpenKey(temp));
    }
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    const int error = errno;
    {
      const std::scoped_lock lock(g_open_mutex);
      g_open.erase(OpenKey(temp));
    }
    if (error != EEXIST) return -1;
  }
  return -1;
}

void Closed(const std::string& temp) {
  const std::scoped_lock lock(g_open_mutex);
  g_open.erase(OpenKey(temp));
}

// A temporary whose writer is gone: one of another process that no longer runs, or one of this process's
// id that it is not writing (left by an earlier run that had the same id).
bool isStale(const std::string& dir, std::string_view name) {
  const size_t mark = name.rfind(kTemporaryMark);
  const std::string_view numbers = name.substr(mark + kTemporaryMark.size());
  pid_t pid = 0;
  if (std::from_chars(numbers.data(), numbers.data() + numbers.size(), pid).ec != std::errc() || pid <= 0) return false;
  if (pid == ::getpid()) {
    const std::scoped_lock lock(g_open_mutex);
    return !g_open.contains(OpenKey(dir, name));
  }
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Removes what killed writes left beside the target: regular files of the writer's own naming only.
void RemoveStaleTemporaries(const std::string& path) {
  const std::string dir = DirectoryOf(path);
  DIR* listing = ::opendir(dir.c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (!File::isTemporary(name) || !isStale(dir, name)) continue;
    const std::string stale = OpenKey(dir, name);
    struct stat info {};
    if (::lstat(stale.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(stale.c_str());
  }
  ::closedir(listing);
}

// Makes the rename itself durable; a directory that cannot be opened is left as it is.
void SyncDirectory(const std::string& path) {
  const std::string dir = DirectoryOf(path);
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

bool File::Write(const std::string& path, std::span<const uint8_t> bytes) {
  if (path.empty()) return false;
  // Before writing, since the leftovers may be what fills the disk.
  RemoveStaleTemporaries(path);
  std::string temp;
  const int fd = OpenTemporary(path, temp);
  if (fd < 0) return false;

  bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  Closed(temp);
  if (!ok) return false;
  SyncDirectory(path);
  return true;
}

bool File::Write(const std::string& path, std::string_view text) {
  return Write(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool File::isTemporary(std::string_view path) {
  const size_t mark = path.rfind(kTemporaryMark);
  if (mark == std::string_view::npos) return false;
  const std::string_view numbers = path.substr(mark + kTemporaryMark.size());
  const size_t dash = numbers.find('-');
  return dash != std::string_view::npos && isNumber(numbers.substr(0, dash)) && isNumber(numbers.substr(dash + 1));
}
