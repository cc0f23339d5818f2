#pragma once

#include <cstdint>

#include "config/settings.h"

// Switches an extended option for the length of a test, then back.
class OptionGuard {
 public:
  OptionGuard(std::uint32_t option, bool on) : option_(option), was_(Settings::Get().ExtModes(option)) { Set(on); }
  ~OptionGuard() { Set(was_); }
  OptionGuard(const OptionGuard&) = delete;
  OptionGuard& operator=(const OptionGuard&) = delete;

 private:
  void Set(bool on) {
    if (on)
      Settings::Get().ExtSetModes(option_);
    else
      Settings::Get().ExtResetModes(option_);
  }

  std::uint32_t option_;
  bool was_;
};
