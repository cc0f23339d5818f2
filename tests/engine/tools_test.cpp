/*
 * Checks the small helpers of Tools: byte order, clipping, sign, key codes and number entry. Most
 * cases are plain calls, but PressIntKey takes its key from the input state, so those tests first
 * send a scripted key through LocalEvent with Hold. They reset the scripted input before they
 * start, because that state is shared by the whole test program.
 */
#include "engine/tools.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/local_event.h"
#include "support/scripted_input.h"

namespace {
// One pass of the input loop with the key held down.
void Hold(SDLKey key) {
  ScriptedInput::KeyDown(key);
  LocalEvent::Get().HandleEvents(false);
}
}  // namespace

TEST(Tools, ByteOrderReadersAndWriters) {
  const uint8_t bytes[] = {0x01, 0x02, 0x03, 0x04};
  EXPECT_EQ(Tools::ReadLE16(bytes), 0x0201);
  EXPECT_EQ(Tools::ReadBE16(bytes), 0x0102);
  EXPECT_EQ(Tools::ReadLE32(bytes), 0x04030201u);
  EXPECT_EQ(Tools::ReadBE32(bytes), 0x01020304u);

  uint8_t out[4] = {};
  Tools::WriteLE32(out, 0xA1B2C3D4);
  EXPECT_EQ(Tools::ReadLE32(out), 0xA1B2C3D4u);
  EXPECT_EQ(out[0], 0xD4);
  Tools::WriteBE32(out, 0xA1B2C3D4);
  EXPECT_EQ(out[0], 0xA1);
  Tools::WriteBE16(out, 0xBEEF);
  EXPECT_EQ(out[0], 0xBE);
  EXPECT_EQ(out[1], 0xEF);
  Tools::WriteLE16(out, 0xBEEF);
  EXPECT_EQ(out[0], 0xEF);
  EXPECT_EQ(out[1], 0xBE);
}

TEST(Tools, ClipToAreaMovesTheObjectAndKeepsTheWidthOnALeftOverhang) {
  const Rect area(0, 0, 100, 100);
  int16_t x = -10, y = 20;
  // The object spans -10 to 20. The 10 columns cut off become the offset into the object and x
  // moves to 0, while the width stays 30.
  EXPECT_EQ(Tools::ClipToArea(x, y, 30, 10, area), Rect(10, 0, 30, 10));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 20);

  // From 90 the object would reach 120, so 10 of its 30 columns remain.
  x = 90;
  EXPECT_EQ(Tools::ClipToArea(x, y, 30, 10, area), Rect(0, 0, 10, 10));
  EXPECT_EQ(x, 90);

  y = 95;
  x = 5;
  EXPECT_EQ(Tools::ClipToArea(x, y, 30, 10, area), Rect(0, 0, 30, 5));
}

TEST(Tools, ClipToAreaOutsideOrEmptyGivesNothingAndLeavesThePosition) {
  const Rect area(10, 10, 50, 50);
  const struct {
    int16_t x, y;
    // The first four touch the area from outside, such as 0 + 10 = 10 at its left edge: right and
    // bottom edges are exclusive. The last two have no width or no height.
    uint16_t w, h;
  } cases[] = {{0, 20, 10, 5}, {60, 20, 5, 5}, {20, 0, 5, 10}, {20, 60, 5, 5}, {20, 20, 0, 5}, {20, 20, 5, 0}};
  for (const auto& c : cases) {
    int16_t x = c.x, y = c.y;
    EXPECT_EQ(Tools::ClipToArea(x, y, c.w, c.h, area), Rect()) << c.x << "," << c.y;
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
}

TEST(Tools, Sign) {
  EXPECT_EQ(Tools::Sign(-7), -1);
  EXPECT_EQ(Tools::Sign(0), 0);
  EXPECT_EQ(Tools::Sign(12), 1);
  // INT32_MIN has no positive counterpart, so negating it would overflow.
  EXPECT_EQ(Tools::Sign(INT32_MIN), -1);
}

TEST(Tools, KeySymFromCharKnowsTheTypedCharacters) {
  EXPECT_EQ(Tools::KeySymFromChar('a'), 97);
  EXPECT_EQ(Tools::KeySymFromChar('@'), 64);
  EXPECT_EQ(Tools::KeySymFromChar(' '), 32);
  EXPECT_EQ(Tools::KeySymFromChar('9'), '9');
  for (const char c : {'A', 'Z', '%', '`', '{', '~', '\n', '\x7F', '\xE9'})
    EXPECT_EQ(Tools::KeySymFromChar(c), -1) << int(c);
}

TEST(Tools, PressIntKeyAppendsDigitsUpToTheMaximum) {
  ScriptedInput::Reset();
  uint32_t value = 49;
  // 49 * 10 + 9 = 499; the next 9 would make 4999, which is cut to the maximum of 500.
  Hold(SDLK_9);
  EXPECT_TRUE(Tools::PressIntKey(0, 500, value));
  EXPECT_EQ(value, 499u);
  Hold(SDLK_9);
  EXPECT_TRUE(Tools::PressIntKey(0, 500, value));
  EXPECT_EQ(value, 500u);
  Hold(SDLK_KP1);
  EXPECT_TRUE(Tools::PressIntKey(0, 500, value));
  EXPECT_EQ(value, 500u);
  Hold(SDLK_BACKSPACE);
  EXPECT_TRUE(Tools::PressIntKey(0, 500, value));
  EXPECT_EQ(value, 50u);
  Hold(SDLK_KP7);
  EXPECT_TRUE(Tools::PressIntKey(0, 500, value));
  EXPECT_EQ(value, 500u);

  // Backspace divides by ten: 12 becomes 1, which is raised to the minimum of 10.
  value = 12;
  Hold(SDLK_BACKSPACE);
  EXPECT_TRUE(Tools::PressIntKey(10, 500, value));
  EXPECT_EQ(value, 10u);
  // No new pass is needed, since the key still counts as held.
  EXPECT_TRUE(Tools::PressIntKey(10, 500, value));
  EXPECT_EQ(value, 10u);

  // Ten times this value does not fit into 32 bits. A wrapped sum would be 1345294341, below the
  // maximum and wrongly accepted.
  value = 4000000000u;
  Hold(SDLK_5);
  EXPECT_TRUE(Tools::PressIntKey(0, 4100000000u, value));
  EXPECT_EQ(value, 4100000000u);
}

TEST(Tools, PressIntKeyIgnoresOtherKeysAndReleasedKeys) {
  ScriptedInput::Reset();
  uint32_t value = 3;
  Hold(SDLK_a);
  EXPECT_FALSE(Tools::PressIntKey(0, 500, value));
  ScriptedInput::KeyUp(SDLK_a);
  LocalEvent::Get().HandleEvents(false);
  EXPECT_FALSE(Tools::PressIntKey(0, 500, value));
  EXPECT_EQ(value, 3u);
  ScriptedInput::Reset();
}
