#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace System {
// True when the file can be opened for reading.
bool IsFile(const std::string& path);
// The whole file, or its first `limit` bytes; false (and data untouched) when it cannot be read.
bool LoadFile(std::vector<uint8_t>& data, const std::string& path, size_t limit = SIZE_MAX);
// Through the checked write: false for empty data or any failure, and the old file stays.
bool SaveFile(const std::vector<uint8_t>& data, const std::string& path);

std::string GetBasename(const std::string& path);
std::string GetDirname(const std::string& path);

// Bytes of the process's total virtual size; 0 when unknown.
uint32_t GetMemoryUsage();

const char* GetEnvironment(const char* name);
// The entry stays valid for the rest of the process; 0 on success.
int SetEnvironment(const char* name, const char* value);

// The local time of day, "%X".
std::string GetTime();
}  // namespace System
