#pragma once

#include <cstdint>

// A word of mode bits.
class BitModes {
 public:
  void SetModes(std::uint32_t bits) { modes_ |= bits; }
  void ResetModes(std::uint32_t bits) { modes_ &= ~bits; }
  // Any of the bits is set.
  bool Modes(std::uint32_t bits) const { return (modes_ & bits) != 0; }

 protected:
  std::uint32_t modes_ = 0;
};
