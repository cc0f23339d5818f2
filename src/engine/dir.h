#pragma once

#include <list>
#include <string>

// Full paths of regular files.
class Dir : public std::list<std::string> {
 public:
  // Appends the regular files of the directory whose names contain filter (any file for an
  // empty filter), in the order the system lists them; a missing directory adds nothing.
  void Read(const std::string& path, const std::string& filter, bool sensitive);
  // The rule by which Read takes a name: true when it contains filter (always for an empty filter),
  // without sensitive in any case.
  static bool isMatch(const std::string& name, const std::string& filter, bool sensitive);
};
