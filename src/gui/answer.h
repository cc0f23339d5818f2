#pragma once

#include <cstdint>

// The answers of every dialog, one bit each; a dialog's button set is the OR of those it offers.
namespace Answer {
enum answer_t : uint16_t {
  NONE = 0,
  YES = 1,
  OK = 2,
  NO = 4,
  CANCEL = 8,
  DISMISS = 16,
  UPGRADE = 32,
  PREV = 128,
  NEXT = 256,
};
}  // namespace Answer
