/*
 * Converts and edits byte strings: case, white space, numbers, pattern replacement, typed keys and
 * character sets. The functions keep no state between calls and share only constant tables for the
 * code page and the keyboard. ReplaceAll does the work of the three Replace overloads, and
 * AppendUTF8 is the one encoder behind both CharsetToUTF8 and UnicodeToUTF8. UTF8ToUnicode goes
 * the other way and yields 16-bit units.
 */
#include "engine/string_tools.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <sstream>

namespace {
// The cast keeps bytes from 0x80 up non-negative; std::isspace is undefined for negative values
// other than EOF.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The code page's characters for the bytes 0x80 to 0xFF; 0 where it has none.
// clang-format off
constexpr std::array<uint16_t, 128> kCp1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Keys whose character changes with Shift, US layout.
struct ShiftedKey {
  uint8_t key;
  char shifted;
};
// Key codes here equal the unshifted ASCII character: 49 is '1' and types '!' with Shift.
constexpr std::array<ShiftedKey, 20> kShiftedKeys = {{
    {39, '"'}, {44, '<'}, {45, '_'}, {46, '>'}, {47, '?'},
    {48, ')'}, {49, '!'}, {50, '@'}, {51, '#'}, {52, '$'},
    {53, '%'}, {54, '^'}, {55, '&'}, {56, '*'}, {57, '('},
    {59, ':'}, {61, '+'}, {91, '{'}, {92, '|'}, {93, '}'},
}};

// Keys that type their own character whatever the modifiers.
constexpr std::array<uint8_t, 17> kPlainKeys = {32, 33, 34, 35, 36, 38, 40, 41, 42, 43, 58, 60, 62, 63, 64, 94, 95};
// clang-format on

constexpr uint16_t kModShift = 0x0003;
constexpr uint16_t kModNum = 0x1000;
constexpr uint16_t kModCaps = 0x2000;
constexpr uint32_t kKeyBackspace = 8;
constexpr uint32_t kKeyPad0 = 256;
constexpr uint32_t kKeyPad9 = 265;

// One to three bytes are enough for a 16-bit value. 0x0416 lies below 0x800 and becomes 0xD0 0x96:
// the upper bits 0x10 go into the lead byte, the lower six, 0x16, into the continuation.
void AppendUTF8(std::string& out, uint16_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void ReplaceAll(std::string& text, const char* pattern, std::string_view with) {
  const size_t length = std::strlen(pattern);
  // An empty pattern matches at every position, so the loop below would never end.
  if (length == 0) return;
  // Starting behind the inserted text keeps a replacement that contains the pattern from being
  // replaced again: "a" by "aa" turns "ba" into "baa" and stops.
  for (size_t pos = text.find(pattern, 0, length); pos != std::string::npos;
       pos = text.find(pattern, pos + with.size(), length)) {
    text.replace(pos, length, with);
  }
}
}  // namespace

std::string String::Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string String::Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string String::Trim(std::string text) {
  const auto first = std::find_if_not(text.begin(), text.end(), IsSpace);
  // The backward search ends at first, so a text of nothing but white space gives an empty range
  // and not one whose end lies before its start.
  const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), IsSpace).base();
  return std::string(first, last);
}

void String::AddInt(std::string& text, int32_t value) { text += std::to_string(value); }

std::string String::Double(double value, uint8_t precision) {
  std::ostringstream out;
  out.precision(precision);
  // With precision 3, 2.5 stays "2.5" and 123456 becomes "1.23e+05".
  out << value;
  return out.str();
}

int32_t String::ToInt(const std::string& text) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto is_hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };

  // An empty text passes this test too; from_chars then finds no number and the result is 0. A
  // value past the 32-bit range, such as 2147483648, also gives 0.
  if (std::all_of(text.begin(), text.end(), is_digit)) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
  }

  if (text.size() >= 4 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') &&
      std::all_of(text.begin() + 2, text.end(), is_hex)) {
    // Up to 32 bits, so that masks such as 0xFFFFFFFF keep their bits.
    uint32_t value = 0;
    // from_chars does not accept a "0x" prefix, so it is stepped over. "0xFFFFFFFF" comes back as
    // -1, and a value of more than 32 bits as 0.
    const auto [end, error] = std::from_chars(text.data() + 2, text.data() + text.size(), value, 16);
    return error == std::errc() && end == text.data() + text.size() ? static_cast<int32_t>(value) : 0;
  }

  static constexpr const char* kWords[] = {"on",   "one", "two",   "three", "four",
                                           "five", "six", "seven", "eight", "nine"};
  static constexpr int32_t kWordValues[] = {1, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // No word in the table has more than five letters, so longer texts need no lower-case copy.
  if (text.size() <= 5) {
    const std::string lower = Lower(text);
    for (size_t i = 0; i < std::size(kWords); ++i)
      if (lower == kWords[i]) return kWordValues[i];
  }
  return 0;
}

void String::Replace(std::string& text, const char* pattern, const std::string& with) {
  ReplaceAll(text, pattern, with);
}

void String::Replace(std::string& text, const char* pattern, const char* with) {
  // A null replacement deletes the pattern.
  ReplaceAll(text, pattern, with ? std::string_view(with) : std::string_view());
}

void String::Replace(std::string& text, const char* pattern, int32_t value) {
  if (text.find(pattern) != std::string::npos) ReplaceAll(text, pattern, std::to_string(value));
}

// The cases are tried from top to bottom and the first match ends the call. A key that matches
// none of them leaves the text as it was.
void String::AppendKey(std::string& text, uint32_t key, uint16_t mod) {
  const bool shift = (mod & kModShift) != 0;

  if (key == kKeyBackspace) {
    if (!text.empty()) text.pop_back();
    return;
  }
  if (std::find(kPlainKeys.begin(), kPlainKeys.end(), key) != kPlainKeys.end()) {
    text += static_cast<char>(key);
    return;
  }
  for (const ShiftedKey& k : kShiftedKeys) {
    if (k.key == key) {
      text += shift ? k.shifted : static_cast<char>(key);
      return;
    }
  }
  if (key >= 'a' && key <= 'z') {
    // Shift, Caps Lock or both give a capital: 'a' is 97, and 97 - 97 + 65 is 'A'.
    const bool upper = shift || (mod & kModCaps) != 0;
    text += static_cast<char>(upper ? key - 'a' + 'A' : key);
    return;
  }
  // Keypad keys type a digit only while Num Lock is on: 259 - 256 gives '3'.
  if (key >= kKeyPad0 && key <= kKeyPad9 && (mod & kModNum) != 0) text += static_cast<char>('0' + (key - kKeyPad0));
}

std::string String::CharsetToUTF8(const std::string& text, const char* charset) {
  if (!charset || std::strcmp(charset, "cp1251") != 0) return text;
  std::string out;
  // Two bytes a character cover the Cyrillic letters. Some signs, such as 0x20AC, take three, and
  // the string then grows if it has to.
  out.reserve(text.size() * 2);
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    // ASCII is the same in both encodings. A higher byte is looked up, and one without a character
    // is dropped: 0x98 has index 24, where the table holds 0.
    if (c < 0x80) {
      out += ch;
    } else if (const uint16_t u = kCp1251[c - 0x80]; u != 0) {
      AppendUTF8(out, u);
    }
  }
  return out;
}

std::string String::FirstCharacters(const std::string& text, size_t count) {
  constexpr int kMostContinuations = 3;
  const auto isContinuation = [&text](size_t i) { return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; };
  size_t end = 0;
  for (size_t n = 0; n < count && end < text.size(); ++n) {
    // The first byte is taken whatever it is, so a stray continuation byte cannot stall the loop.
    // For the bytes D0 96 41 and a count of 1, end stops at 2.
    ++end;
    for (int k = 0; k < kMostContinuations && end < text.size() && isContinuation(end); ++k) ++end;
  }
  return text.substr(0, end);
}

std::vector<uint16_t> String::UTF8ToUnicode(const std::string& text) {
  std::vector<uint16_t> out;
  out.reserve(text.size());
  const auto byte = [&text](size_t i) { return static_cast<uint16_t>(static_cast<unsigned char>(text[i])); };
  for (size_t i = 0; i < text.size();) {
    const uint16_t b0 = byte(i);
    const size_t left = text.size() - i;
    if (b0 >= 0xF0) {
      // A sequence cut short by the end of the text ends the conversion; the characters before it
      // are kept.
      if (left < 4) break;
      // The lead byte only carries bits above the sixteenth and is left out: F0 9F 98 80, which is
      // U+1F600, gives 0xF600.
      out.push_back(
          static_cast<uint16_t>(((byte(i + 1) & 0x0F) << 12) | ((byte(i + 2) & 0x3F) << 6) | (byte(i + 3) & 0x3F)));
      i += 4;
    } else if (b0 >= 0xE0) {
      if (left < 3) break;
      // E2 82 AC gives 0x2000 | 0x80 | 0x2C, which is 0x20AC.
      out.push_back(static_cast<uint16_t>(((b0 & 0x0F) << 12) | ((byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F)));
      i += 3;
    } else if (b0 >= 0xC0) {
      if (left < 2) break;
      out.push_back(static_cast<uint16_t>(((b0 & 0x1F) << 6) | (byte(i + 1) & 0x3F)));
      i += 2;
    } else {
      // ASCII, and also a continuation byte without a lead, passes with its own value.
      out.push_back(b0);
      ++i;
    }
  }
  return out;
}

std::string String::UnicodeToUTF8(const std::vector<uint16_t>& text) {
  std::string out;
  out.reserve(text.size());
  for (const uint16_t c : text) AppendUTF8(out, c);
  return out;
}
