#pragma once

namespace Error {
// Thrown by Except for every fatal condition; main catches it.
struct Exception {};
// The player closed the window: every screen unwinds, and nothing may take it for a failed load.
struct WindowClosed : Exception {};

// Writes "exception: " and the text to standard error, then throws Exception.
[[noreturn]] void Except(const char* text);
// Writes "exception: get event: SDL_QUIT" and throws WindowClosed.
[[noreturn]] void CloseWindow();
}  // namespace Error
