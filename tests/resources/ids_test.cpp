/*
 * Pins the numeric values of resource ids and the chunk or file names that belong to them.
 * Inserting or removing an enumerator shifts the ones after it, so checks near the start and at
 * the end of the lists catch a change in between. The remaining tests cover the way back from name
 * to id, the music file names and the frames that are halved.
 */
#include <gtest/gtest.h>

#include <string>

#include "resources/icn.h"
#include "resources/m82.h"
#include "resources/mus.h"
#include "resources/til.h"
#include "resources/xmi_ids.h"

namespace {

TEST(ResourceIds, NameTheirChunks) {
  EXPECT_STREQ(ICN::GetString(ICN::ADVMCO), "ADVMCO.ICN");
  EXPECT_EQ(ICN::ADVMCO, 4);
  // The chunk name has a hyphen, which a C++ identifier cannot contain, so the name cannot be
  // derived from the enumerator's spelling.
  EXPECT_STREQ(ICN::GetString(ICN::B_BFLG32), "B-BFLG32.ICN");
  EXPECT_STREQ(ICN::GetString(ICN::ZOMBIE), "ZOMBIE.ICN");
  EXPECT_EQ(ICN::ZOMBIE, 861);
  EXPECT_STREQ(ICN::GetString(ICN::ROUTE_LATER), "MANUAL.ICN");
  EXPECT_STREQ(ICN::GetString(ICN::BOAT_MARK), "MANUAL.ICN");
  EXPECT_EQ(ICN::BOAT_MARK, 875);
  EXPECT_STREQ(ICN::GetString(ICN::UNKNOWN), "UNKNOWN.ICN");
  EXPECT_EQ(ICN::UNKNOWN, 876);

  EXPECT_STREQ(M82::GetString(M82::AELMATTK), "AELMATTK.82M");
  EXPECT_STREQ(M82::GetString(M82::METEOR), "METEOR~1.82M");
  EXPECT_STREQ(M82::GetString(M82::ZOMBWNCE), "ZOMBWNCE.82M");
  EXPECT_EQ(M82::ZOMBWNCE, 308);
  // Unlike the other id families here, sounds have no placeholder name: callers get a null pointer
  // and must test for it.
  EXPECT_EQ(M82::GetString(M82::UNKNOWN), nullptr);

  EXPECT_STREQ(TIL::GetString(TIL::STON), "STON.TIL");
  EXPECT_STREQ(XMI::GetString(XMI::UNKNOWN), "???");
  EXPECT_STREQ(XMI::GetString(XMI::MIDI0043), "MIDI0043.XMI");
  EXPECT_EQ(XMI::MIDI0043, 17);
}

TEST(ResourceIds, FromStringMatchesExactly) {
  EXPECT_EQ(ICN::FromString("FONT.ICN"), ICN::FONT);
  EXPECT_EQ(ICN::FONT, 247);
  EXPECT_EQ(ICN::FromString("font.icn"), ICN::UNKNOWN);
  // ROUTE_LATER and BOAT_MARK share this name, so the way back cannot return BOAT_MARK.
  EXPECT_EQ(ICN::FromString("MANUAL.ICN"), ICN::ROUTE_LATER);
  // A null name gives id 0, which is a different answer from the UNKNOWN given for a name that is
  // not found.
  EXPECT_EQ(ICN::FromString(nullptr), ICN::icn_t(0));
  EXPECT_TRUE(ICN::isGenerated(ICN::ROUTE_LATER));
  EXPECT_TRUE(ICN::isGenerated(ICN::BOAT_MARK));
  EXPECT_FALSE(ICN::isGenerated(ICN::ZOMBIE));
  EXPECT_FALSE(ICN::isGenerated(ICN::UNKNOWN));
}

TEST(ResourceIds, MusicFileNames) {
  EXPECT_EQ(MUS::GetString(MUS::BATTLE1, false), "02 Battle (1).ogg");
  EXPECT_EQ(MUS::GetString(MUS::GRASS, false), "18 Grass Theme.ogg");
  // A track without a title of its own repeats its number in that place.
  EXPECT_EQ(MUS::GetString(MUS::TRACK32, false), "32 32.ogg");
  EXPECT_EQ(MUS::GetString(MUS::BATTLE1, true), "02.ogg");
  EXPECT_STREQ(MUS::GetTitle(MUS::UNKNOWN), "???");
  EXPECT_EQ(MUS::UNKNOWN, 44);
}

TEST(ResourceIds, SmallScreensHalveTheBattleGraphics) {
  EXPECT_TRUE(ICN::NeedMinify(ICN::AELEM, 0));
  EXPECT_TRUE(ICN::NeedMinify(ICN::COBJ0031, 3));
  EXPECT_TRUE(ICN::NeedMinify(ICN::BTN_BATTLE_ONLY, 1));
  EXPECT_FALSE(ICN::NeedMinify(ICN::ADVMCO, 0));
  EXPECT_FALSE(ICN::NeedMinify(ICN::BOAT_MARK, 0));
  // In these sets the answer depends on the frame: HISCORE starts at 6, TEXTBAR stops after 9 and
  // TOWNWIND stops after 1.
  EXPECT_TRUE(ICN::NeedMinify(ICN::HISCORE, 6));
  EXPECT_FALSE(ICN::NeedMinify(ICN::HISCORE, 5));
  EXPECT_TRUE(ICN::NeedMinify(ICN::TEXTBAR, 9));
  EXPECT_FALSE(ICN::NeedMinify(ICN::TEXTBAR, 10));
  EXPECT_TRUE(ICN::NeedMinify(ICN::TOWNWIND, 1));
  EXPECT_FALSE(ICN::NeedMinify(ICN::TOWNWIND, 2));
}

}  // namespace
