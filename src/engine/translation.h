#pragma once

// The text to show for a translatable text. A context word before the first '|'
// ("army|Few") is dropped; the result points into the argument, nothing is copied,
// so screens and tables may call it on every redraw and lookup.
constexpr const char* _(const char* text) {
  if (!text) return text;
  for (const char* p = text; *p; ++p)
    if (*p == '|') return p[1] ? p + 1 : text;
  return text;
}
