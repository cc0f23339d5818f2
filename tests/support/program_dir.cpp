/*
 * Points TARVEX_DATA at a temporary folder and moves whole files in and out of it in binary, so
 * bytes arrive unchanged.
 */
#include "support/program_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>

TempProgramDir::TempProgramDir() {
  // Copied, because setenv may invalidate the pointer from getenv. An unset variable leaves
  // previous_ empty, which differs from one set to an empty string.
  if (const char* old = std::getenv("TARVEX_DATA")) previous_ = old;
  setenv("TARVEX_DATA", Path().c_str(), 1);
}

TempProgramDir::~TempProgramDir() {
  if (previous_)
    setenv("TARVEX_DATA", previous_->c_str(), 1);
  else
    unsetenv("TARVEX_DATA");
}

std::filesystem::path TempProgramDir::Write(const std::string& relative, std::string_view bytes) const {
  const std::filesystem::path file = Path() / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Not fatal: the test goes on and still gets the path.
  if (!out) ADD_FAILURE() << "cannot write " << file;
  return file;
}

std::string TempProgramDir::Read(const std::string& relative) const {
  std::ifstream in(Path() / relative, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
