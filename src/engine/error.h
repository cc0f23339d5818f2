#pragma once

namespace Error {
// Thrown by Except for every fatal condition; main catches it.
struct Exception {};

// Writes "exception: " and the text to standard error, then throws Exception.
[[noreturn]] void Except(const char* text);
}  // namespace Error
