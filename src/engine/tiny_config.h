#pragma once

#include <cstdint>
#include <iosfwd>
#include <list>
#include <string>

// A parser of "key = value" text files. Keys are normalised (lower case, single blanks);
// values stay as written and are read both as text and as a number.
namespace Tiny {
class Value {
 public:
  Value() = default;
  Value(const char* text) { Set(text); }
  Value(int n) { Set(n); }

  void Set(const char* text);
  void Set(int n);

  int GetInt() const { return int_; }
  const std::string& GetText() const { return text_; }

 private:
  int32_t int_ = 0;
  std::string text_;
};

class Entry {
 public:
  Entry() = default;
  Entry(const char* key, const char* value);
  Entry(const char* key, int value);

  // Compares with the stored key exactly; the text is not normalised here.
  bool IsKey(const char* text) const;
  bool IsValue(const char* text) const;
  bool IsValue(int n) const { return value_.GetInt() == n; }

  const std::string& GetKey() const { return key_; }
  const std::string& GetText() const { return value_.GetText(); }
  int GetInt() const { return value_.GetInt(); }
  void Set(const char* text) { value_.Set(text); }
  void Set(int n) { value_.Set(n); }

 private:
  std::string key_;
  Value value_;
};

std::ostream& operator<<(std::ostream& out, const Entry& entry);

// Lower case, trimmed, runs of white space cut to one blank.
std::string NormalizeKey(const char* key);

class Config {
 public:
  Config() = default;
  Config(const Config&) = delete;
  Config& operator=(const Config&) = delete;

  void SetSeparator(char c) { separator_ = c; }
  void SetComment(char c) { comment_ = c; }

  // Appends the file's entries; false when it cannot be read.
  bool Load(const char* path);
  // A file of hand-written lines; bytes past this are not read, nor the line they cut.
  static constexpr size_t kMaxFileSize = size_t{256} << 10;
  // One "key = value" line per entry, through the checked write.
  bool Save(const char* path) const;
  void Dump(std::ostream& out) const;
  void Clear() { entries_.clear(); }

  // The first entry with the key, or null.
  const Entry* Find(const char* key) const;
  const char* GetText(const char* key) const;
  int GetInt(const char* key) const;
  // Appends the values of every entry with the key, in order.
  void GetList(const char* key, std::list<std::string>& out) const;

  // With unique, the first entry of the key gets the value; otherwise a new entry is appended.
  void AddEntry(const char* key, const char* value, bool unique);
  void AddEntry(const char* key, int value, bool unique);

  const std::list<Entry>& Entries() const { return entries_; }

 private:
  Entry* FindEntry(const std::string& key);

  char separator_ = '=';
  char comment_ = ';';
  std::list<Entry> entries_;
};
}  // namespace Tiny
