#include "engine/system.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "engine/file_write.h"

namespace {
// Kernel file systems that <linux/magic.h> does not name.
constexpr decltype(statfs::f_type) kConfigFsMagic = 0x62656570;
constexpr decltype(statfs::f_type) kRpcPipeFsMagic = 0x67596969;
constexpr decltype(statfs::f_type) kNfsdMagic = 0x6e667364;

// The kernel's own file systems make a file's bytes up as it is read: a read may wait for an event, as the
// kernel log waits for its next line, or take what it returns away from every other reader. No game file
// lives there.
// clang-format off
constexpr decltype(statfs::f_type) kKernelFileSystems[] = {
    PROC_SUPER_MAGIC,
    SYSFS_MAGIC,
    DEBUGFS_MAGIC,
    TRACEFS_MAGIC,
    SECURITYFS_MAGIC,
    SELINUX_MAGIC,
    SMACK_MAGIC,
    CGROUP_SUPER_MAGIC,
    CGROUP2_SUPER_MAGIC,
    BPF_FS_MAGIC,
    EFIVARFS_MAGIC,
    PSTOREFS_MAGIC,
    BINFMTFS_MAGIC,
    kConfigFsMagic,
    kRpcPipeFsMagic,
    kNfsdMagic,
};
// clang-format on

// "size resident shared text lib data dt", each a count of pages.
constexpr size_t kMaxStatmLine = 256;

bool isKernelFile(int fd) {
  struct statfs fs {};
  return ::fstatfs(fd, &fs) != 0 || std::ranges::find(kKernelFileSystems, fs.f_type) != std::end(kKernelFileSystems);
}
}  // namespace

System::PlainFile::PlainFile(const std::string& path, Origin origin) {
  // O_NONBLOCK stays on: it keeps a pipe without a writer from holding the open, and a kernel file whose
  // next bytes are not there yet answers EAGAIN instead of waiting. A file on a disk ignores it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (origin == Origin::kGame && isKernelFile(fd))) {
    ::close(fd);
    return;
  }
  fd_ = fd;
  // The kernel's sizes tell nothing of the bytes a read will give: a file under /sys says 4096 for a short line.
  size_ = origin == Origin::kGame && st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;
}

System::PlainFile::~PlainFile() {
  if (fd_ >= 0) ::close(fd_);
}

long System::PlainFile::Read(std::span<uint8_t> out) {
  if (fd_ < 0) return -1;
  for (;;) {
    const ssize_t n = ::read(fd_, out.data(), out.size());
    if (n >= 0 || errno != EINTR) return n;
  }
}

bool System::PlainFile::ReadAt(uint64_t offset, std::span<uint8_t> out) const {
  if (fd_ < 0 || offset > static_cast<uint64_t>(std::numeric_limits<off_t>::max())) return false;
  size_t done = 0;
  while (done < out.size()) {
    const ssize_t n = ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool System::IsFile(const std::string& path) { return PlainFile(path).isOpen(); }

bool System::LoadFile(std::vector<uint8_t>& data, const std::string& path, size_t limit, Origin origin) {
  PlainFile file(path, origin);
  if (!file.isOpen()) return false;
  // Read to the end rather than trust the size: the kernel's files report none. The one byte past the size
  // takes the read that finds the end, so a whole file is not read into a buffer twice its size.
  std::vector<uint8_t> bytes(static_cast<size_t>(std::min<uint64_t>(file.Size() + 1, limit)));
  size_t length = 0;
  while (length < limit) {
    if (length == bytes.size()) bytes.resize(std::min(bytes.size() < 4096 ? 4096 : bytes.size() * 2, limit));
    const long n = file.Read(std::span<uint8_t>(bytes).subspan(length));
    if (n < 0) return false;
    if (n == 0) break;
    length += static_cast<size_t>(n);
  }
  // Ending before the size it had when opened, the file changed while it was read, or its file system lied.
  if (length < std::min<uint64_t>(file.Size(), limit)) return false;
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
  std::vector<uint8_t> statm;
  if (!LoadFile(statm, "/proc/self/statm", kMaxStatmLine, Origin::kKernel)) return 0;
  unsigned long long pages = 0;
  if (std::from_chars(reinterpret_cast<const char*>(statm.data()),
                      reinterpret_cast<const char*>(statm.data() + statm.size()), pages)
          .ec != std::errc())
    return 0;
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
