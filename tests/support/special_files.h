#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

// Files that are no plain files, under a name the game reads.
namespace SpecialFile {
// A named pipe that nobody writes to: a blocking open of it waits for ever.
std::filesystem::path Pipe(const std::filesystem::path& path);
// A link to /dev/zero: it never ends and holds no newline.
std::filesystem::path Zeros(const std::filesystem::path& path);
// A link to a file of the kernel's own: the kernel writes it as it is read, and its log, on the same file
// system, waits for its next line. The target is one that reading changes nothing in.
std::filesystem::path Kernel(const std::filesystem::path& path,
                             const std::filesystem::path& target = "/proc/self/status");

// Runs read on a thread of its own; true when it has ended within the deadline. A read still waiting on
// the pipe is then released by opening its other end; any other read that has not ended aborts the run.
bool EndsWithin(const std::function<void()>& read, const std::filesystem::path& pipe = {},
                std::chrono::milliseconds deadline = std::chrono::seconds(3));
}  // namespace SpecialFile
