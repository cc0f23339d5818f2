#include "engine/file_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <optional>

#include "engine/dir.h"
#include "engine/string_tools.h"

namespace {
constexpr std::string_view kTemporaryMark = ".tmp";
std::atomic<unsigned> g_counter{0};

enum class Middle { NONE, DIGITS, ANY };

// A kind of file that the game writes: a fixed start, a middle and an ending, a mark held anywhere in any
// case, and the folder the game keeps it in. Only the temporaries of these are ever swept, by a write of the
// same kind beside it and at start in that folder only: the program folder may be any folder of the player's.
struct Kind {
  std::string_view start;
  Middle middle;
  std::string_view ending;
  const char* holds;  // empty for none
  File::Folder folder;
};

// clang-format off
constexpr Kind kKinds[] = {
    // start          middle           ending   holds                  folder
    {"tarvex.bin",    Middle::NONE,    "",      "",                    File::Folder::kProgram},  // the options
    {"tarvex.hgs",    Middle::NONE,    "",      "",                    File::Folder::kSave},     // the high scores
    {"",              Middle::ANY,     "",      File::kSavedGameMark,  File::Folder::kSave},     // saved games
    {"screenshot_",   Middle::DIGITS,  ".bmp",  "",                    File::Folder::kSave},     // by the second
    {"MIDI",          Middle::DIGITS,  ".XMI",  "",                    File::Folder::kMusic},    // external player
};
// clang-format on

bool isNumber(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool isOfKind(const Kind& kind, std::string_view name) {
  if (name.size() < kind.start.size() + kind.ending.size() || !name.starts_with(kind.start) ||
      !name.ends_with(kind.ending))
    return false;
  // The save list's own rule: the game writes a save over any file that the list shows.
  if (*kind.holds != '\0' && !Dir::isMatch(std::string(name), kind.holds, false)) return false;
  const std::string_view middle = name.substr(kind.start.size(), name.size() - kind.start.size() - kind.ending.size());
  switch (kind.middle) {
    case Middle::NONE:
      return middle.empty();
    case Middle::DIGITS:
      return isNumber(middle);
    case Middle::ANY:
      return true;
  }
  return false;
}

const Kind* KindOf(std::string_view name) {
  const auto found = std::ranges::find_if(kKinds, [name](const Kind& kind) { return isOfKind(kind, name); });
  return found == std::end(kKinds) ? nullptr : &*found;
}

std::string_view NameOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The target's name that a temporary's name was made from, or nothing for a name of another shape.
std::optional<std::string_view> TargetOf(std::string_view name) {
  const size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string_view::npos) return std::nullopt;
  const std::string_view numbers = name.substr(mark + kTemporaryMark.size());
  const size_t dash = numbers.find('-');
  if (dash == std::string_view::npos || !isNumber(numbers.substr(0, dash)) || !isNumber(numbers.substr(dash + 1)))
    return std::nullopt;
  return name.substr(0, mark);
}

bool isTemporaryOf(const Kind& kind, std::string_view name) {
  const std::optional<std::string_view> target = TargetOf(name);
  return target && isOfKind(kind, *target);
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

// Where the part of a name that tells its kind begins: a saved game's at its last mark, any other's at its
// last dot.
size_t EndingOf(std::string_view name) {
  const size_t mark = String::Lower(std::string(name)).rfind(String::Lower(File::kSavedGameMark));
  return mark != std::string::npos ? mark : name.rfind('.');
}

// The target's name, then the mark, the process id, '-' and the count. A target whose own name is as long
// as the file system allows must still be writable, so a name that leaves no room is cut before its
// ending, which tells a sweep what kind of file the temporary is.
std::string TemporaryPath(const std::string& path, unsigned count) {
  const std::string suffix = std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(count);
  const std::string_view name = NameOf(path);
  const size_t room = NAME_MAX - suffix.size();
  if (name.size() <= room) return path + suffix;
  const size_t ending_at = EndingOf(name);
  const size_t ending =
      ending_at == std::string_view::npos || name.size() - ending_at > room ? 0 : name.size() - ending_at;
  return path.substr(0, path.size() - name.size()) + std::string(name.substr(0, room - ending)) +
         std::string(name.substr(name.size() - ending)) + suffix;
}

// True while the path still names the regular file open as fd.
bool isStillNamed(int fd, const std::string& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && S_ISREG(named.st_mode) &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// A new file beside the target, made with O_EXCL so that no other file is ever reused, and locked until its
// rename: the lock, not the process id in its name, tells a sweep that it is being written, in whatever
// process or PID namespace. A sweep that took the lock in the moment before ours removes the file, so once
// locked the writer checks that the name is still its file's and otherwise makes another. Where the file
// system has no locks, no sweep can take one either and the file is written unlocked.
int OpenTemporary(const std::string& path, std::string& temp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = TemporaryPath(path, g_counter++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (!taken && isStillNamed(fd, temp)) return fd;
    ::close(fd);
  }
  return -1;
}

// Removes a temporary whose writer is gone, which is one whose lock can be taken. Only a regular file is
// opened, never through a link and without waiting, and it is removed only while it is locked here and
// still under its name.
void RemoveIfAbandoned(const std::string& path) {
  struct stat named {};
  if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && isStillNamed(fd, path)) ::unlink(path.c_str());
  ::close(fd);
}

// Removes the abandoned temporaries of the folder whose names the predicate takes.
template <class Taken>
void RemoveAbandoned(const std::string& dir, Taken taken) {
  DIR* listing = ::opendir(dir.c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (taken(name)) RemoveIfAbandoned(dir + "/" + std::string(name));
  }
  ::closedir(listing);
}

// Removes what killed writes of files of the target's kind left beside it; a write of any other file
// removes nothing.
void RemoveAbandonedBeside(const std::string& path) {
  const Kind* kind = KindOf(NameOf(path));
  if (kind == nullptr) return;
  RemoveAbandoned(DirectoryOf(path), [kind](std::string_view name) { return isTemporaryOf(*kind, name); });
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
  RemoveAbandonedBeside(path);
  std::string temp;
  const int fd = OpenTemporary(path, temp);
  if (fd < 0) return false;
  // Renamed while still locked, so that no sweep takes the whole temporary just before. Once fsync has
  // succeeded the data is on the disk, and what close reports changes nothing. The rename moves whatever
  // then stands under the temporary's name, so that must still be the file written: a link put there by
  // another program is neither moved over the old file nor removed. One put there in the moment before
  // the rename is caught after it: the old file is lost then, and the write still fails.
  const bool written = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  const bool ours = isStillNamed(fd, temp);
  const bool renamed = written && ours && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!renamed && ours) ::unlink(temp.c_str());
  const bool ok = renamed && isStillNamed(fd, path);
  ::close(fd);
  if (!ok) return false;
  SyncDirectory(path);
  return true;
}

bool File::Write(const std::string& path, std::string_view text) {
  return Write(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool File::isTemporary(std::string_view path) {
  const std::string_view name = NameOf(path);
  return std::ranges::any_of(kKinds, [name](const Kind& kind) { return isTemporaryOf(kind, name); });
}

void File::RemoveAbandonedTemporaries(const std::string& folder, Folder kept) {
  RemoveAbandoned(folder, [kept](std::string_view name) {
    return std::ranges::any_of(
        kKinds, [kept, name](const Kind& kind) { return kind.folder == kept && isTemporaryOf(kind, name); });
  });
}
