#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace String {
std::string Lower(std::string text);
std::string Upper(std::string text);
// Without leading and trailing white space.
std::string Trim(std::string text);
void AddInt(std::string& text, int32_t value);
// In default floating notation with precision significant digits.
std::string Double(double value, uint8_t precision);
// Decimal digits, "0x" hexadecimal of at least one digit, or the words "on", "one" ... "nine";
// anything else, a sign or a blank included, gives 0.
int32_t ToInt(const std::string& text);

// Every occurrence, left to right; the search goes on behind the inserted text.
void Replace(std::string& text, const char* pattern, const std::string& with);
void Replace(std::string& text, const char* pattern, const char* with);
void Replace(std::string& text, const char* pattern, int32_t value);

// Edits text by one key press: an SDL key symbol and the modifier state, US layout.
void AppendKey(std::string& text, uint32_t key, uint16_t mod);

// UTF-8 from "cp1251"; any other charset (or none) gives an unchanged copy.
std::string CharsetToUTF8(const std::string& text, const char* charset);
// One 16-bit code unit per character; code points above U+FFFF keep their low 16 bits.
std::vector<uint16_t> UTF8ToUnicode(const std::string& text);
std::string UnicodeToUTF8(const std::vector<uint16_t>& text);
// The first count characters of text, in a string of its own size. A character is a byte and the UTF-8
// continuation bytes after it, at most three, so that an 8-bit text and its UTF-8 form keep the same letters.
std::string FirstCharacters(const std::string& text, size_t count);
}  // namespace String
