/*
 * Turns text lines into a list of key and value entries and writes them back the same way. Load
 * splits each line and appends an entry, whose constructor normalises the key; lookups normalise
 * the key they are asked for, so both sides compare in one form. Duplicate keys are kept in file
 * order, and single lookups stop at the first.
 */
#include "engine/tiny_config.h"

#include <cctype>
#include <cstring>
#include <ostream>
#include <sstream>

#include "engine/file_write.h"
#include "engine/string_tools.h"
#include "engine/system.h"

void Tiny::Value::Set(const char* text) {
  // Null is stored as empty text, since a std::string cannot be built from a null pointer.
  text_ = text ? text : "";
  int_ = String::ToInt(text_);
}

void Tiny::Value::Set(int n) {
  int_ = n;
  text_ = std::to_string(n);
}

std::string Tiny::NormalizeKey(const char* key) {
  const std::string trimmed = String::Trim(String::Lower(key ? key : ""));
  std::string out;
  out.reserve(trimmed.size());
  // Trimming came first, so only inner runs are left to shorten: "Sound \t Volume" becomes "sound
  // volume".
  bool after_space = false;
  for (const char c : trimmed) {
    const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
    if (space && after_space) continue;
    out += space ? ' ' : c;
    after_space = space;
  }
  return out;
}

Tiny::Entry::Entry(const char* key, const char* value) : key_(NormalizeKey(key)), value_(value) {}

Tiny::Entry::Entry(const char* key, int value) : key_(NormalizeKey(key)), value_(value) {}

bool Tiny::Entry::IsKey(const char* text) const { return text && key_ == text; }

bool Tiny::Entry::IsValue(const char* text) const { return text && value_.GetText() == text; }

std::ostream& Tiny::operator<<(std::ostream& out, const Entry& entry) {
  return out << entry.GetKey() << " = " << entry.GetText() << std::endl;
}

bool Tiny::Config::Load(const char* path) {
  if (!path) return false;
  std::vector<uint8_t> bytes;
  // One byte past the limit tells a longer file, whose cut line is dropped, from one that just fits.
  if (!System::LoadFile(bytes, path, kMaxFileSize + 1)) return false;
  std::string text(bytes.begin(), bytes.end());
  if (text.size() > kMaxFileSize) {
    // The search starts at the last byte within the limit, so a newline exactly there keeps the
    // full kMaxFileSize bytes. With no newline at all the text becomes empty, and Load still
    // returns true without adding entries.
    const size_t cut = text.rfind('\n', kMaxFileSize - 1);
    text.resize(cut == std::string::npos ? 0 : cut + 1);
  }
  std::istringstream in(std::move(text));
  std::string line;
  while (std::getline(in, line)) {
    line = String::Trim(std::move(line));
    // The comment sign counts only as the first character after trimming; later in a line it stays
    // part of the value.
    if (line.empty() || line.front() == comment_) continue;
    // Only the first separator splits, so "a = b = c" gives the key "a" and the value "b = c".
    const size_t pos = line.find(separator_);
    if (pos == std::string::npos) continue;
    const std::string key = String::Trim(line.substr(0, pos));
    const std::string value = String::Trim(line.substr(pos + 1));
    entries_.emplace_back(key.c_str(), value.c_str());
  }
  return true;
}

bool Tiny::Config::Save(const char* path) const {
  if (!path) return false;
  std::ostringstream out;
  Dump(out);
  return File::Write(path, std::string_view(out.str()));
}

void Tiny::Config::Dump(std::ostream& out) const {
  for (const Entry& entry : entries_) out << entry;
}

// Entries live in a std::list, so the returned pointer survives later additions, but not Clear.
const Tiny::Entry* Tiny::Config::Find(const char* key) const {
  const std::string normal = NormalizeKey(key);
  for (const Entry& entry : entries_)
    if (entry.GetKey() == normal) return &entry;
  return nullptr;
}

Tiny::Entry* Tiny::Config::FindEntry(const std::string& normal) {
  for (Entry& entry : entries_)
    if (entry.GetKey() == normal) return &entry;
  return nullptr;
}

// Null means the key is absent, while an entry without a value gives "". The pointer belongs to
// the entry and can dangle once that entry is set again or cleared.
const char* Tiny::Config::GetText(const char* key) const {
  const Entry* entry = Find(key);
  return entry ? entry->GetText().c_str() : nullptr;
}

int Tiny::Config::GetInt(const char* key) const {
  const Entry* entry = Find(key);
  return entry ? entry->GetInt() : 0;
}

void Tiny::Config::GetList(const char* key, std::list<std::string>& out) const {
  const std::string normal = NormalizeKey(key);
  for (const Entry& entry : entries_)
    if (entry.GetKey() == normal) out.push_back(entry.GetText());
}

void Tiny::Config::AddEntry(const char* key, const char* value, bool unique) {
  // Only the first match is overwritten; later duplicates stay, and GetList and Save still see
  // them.
  if (Entry* entry = unique ? FindEntry(NormalizeKey(key)) : nullptr) {
    entry->Set(value);
    return;
  }
  entries_.emplace_back(key, value);
}

void Tiny::Config::AddEntry(const char* key, int value, bool unique) {
  if (Entry* entry = unique ? FindEntry(NormalizeKey(key)) : nullptr) {
    entry->Set(value);
    return;
  }
  entries_.emplace_back(key, value);
}
