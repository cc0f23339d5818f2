/*
 * Runs the writer on the one directory given and prints its report; the exit code is 0 on success,
 * 1 on an exception and 2 on wrong usage.
 */
#include <chrono>
#include <cstdio>
#include <exception>

#include "program_directory.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\nwrites a complete program directory of sample data into DIR\n", argv[0]);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  try {
    // The report exists only once the whole write has returned, so after an exception no file is
    // listed.
    const SampleData::WriteReport report = SampleData::WriteProgramDirectory(argv[1]);
    for (const std::string& line : report.written) std::printf("wrote %s\n", line.c_str());
    for (const std::string& line : report.kept) std::printf("kept %s: not written by this tool\n", line.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tarvex-sample-data: %s\n", e.what());
    return 1;
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  std::printf("done in %lld ms\n", static_cast<long long>(ms.count()));
  return 0;
}
