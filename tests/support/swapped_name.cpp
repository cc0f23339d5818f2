#include "support/swapped_name.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

extern "C" int __real_fsync(int fd);
extern "C" int __real_rename(const char* from, const char* to);

namespace {
struct Swap {
  bool active = false;
  std::filesystem::path folder;
  std::filesystem::path linked;
  SwappedName::At at = SwappedName::At::kSync;
  SwappedName::Link link = SwappedName::Link::kSymbolic;
  std::filesystem::path swapped;
};

Swap& TheSwap() {
  static Swap swap;
  return swap;
}

void TakeOver(const std::filesystem::path& name) {
  Swap& swap = TheSwap();
  std::error_code error;
  if (!swap.active || !swap.swapped.empty() || !std::filesystem::equivalent(name.parent_path(), swap.folder, error))
    return;
  const int saved = errno;
  swap.swapped = name;
  ::unlink(name.c_str());
  const int made = swap.link == SwappedName::Link::kSymbolic ? ::symlink(swap.linked.c_str(), name.c_str())
                                                             : ::link(swap.linked.c_str(), name.c_str());
  if (made != 0) ADD_FAILURE() << "cannot link " << name;
  errno = saved;
}
}  // namespace

extern "C" int __wrap_fsync(int fd) {
  struct stat st {};
  if (TheSwap().active && TheSwap().at == SwappedName::At::kSync && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    std::error_code error;
    const std::filesystem::path name = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
    if (!error) TakeOver(name);
  }
  return __real_fsync(fd);
}

extern "C" int __wrap_rename(const char* from, const char* to) {
  if (TheSwap().active && TheSwap().at == SwappedName::At::kRename) TakeOver(from);
  return __real_rename(from, to);
}

SwappedName::SwappedName(const std::filesystem::path& folder, const std::filesystem::path& linked, At at, Link link) {
  Swap& swap = TheSwap();
  swap = Swap{true, folder, linked, at, link, {}};
}

SwappedName::~SwappedName() { TheSwap().active = false; }

std::filesystem::path SwappedName::Swapped() const { return TheSwap().swapped; }
