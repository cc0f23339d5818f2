#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

#include <vector>

#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "game/flow_fixture.h"
#include "game/focus.h"
#include "gui/gui_archive.h"
#include "resources/icn.h"
#include "rules/artifact.h"
#include "rules/color.h"
#include "rules/funds.h"
#include "rules/monster.h"
#include "rules/players.h"
#include "support/virtual_sdl.h"
#include "world/hero_path.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

// A 20 by 20 grass map with the message boxes of the interface: blue is the human at the controls with Lord Kilburn
// at (5, 5), red a computer with Sir Gallanth at (12, 12), yellow another computer. Both lead ten peasants and start
// with no funds.
class ActionTest : public GuiTest {
 public:
  // The sample data's whole archive as the base archive beside the toolkit's, so that what a handler draws
  // after its message (the map, the panels, a battle) finds its sprites; the toolkit's archive overrides it.
  void OpenArchives() override {
    dir_.Write("data/ostrand.agg", FlowFixture::AsText(FlowFixture::SampleArchive()));
    GuiTest::OpenArchives();
  }

  // The addon byte of a sprite file.
  static std::uint8_t AddonByte(ICN::icn_t icn) {
    for (int object = 0; object < 256; ++object)
      if (Maps::IcnOfAddonObject(static_cast<std::uint8_t>(object)) == icn) return static_cast<std::uint8_t>(object);
    return 0;
  }

 protected:
  static constexpr unsigned kProgramSeed = 1;  // the generator's seed before any is given
  static constexpr std::uint16_t kSize = 20;
  static constexpr std::uint16_t kGrass = 60;
  static constexpr std::uint16_t kWater = 16;

  void SetUp() override {
    // A won battle may bring a level and a random skill: every test draws from the generator as a program starts it.
    std::srand(kProgramSeed);
    GuiTest::SetUp();
    Players& players = Settings::Get().GetPlayers();
    players.Init(Color::BLUE | Color::RED | Color::YELLOW);
    Players::SetPlayerControl(Color::BLUE, Game::CONTROL_HUMAN);
    Players::SetPlayerControl(Color::RED, Game::CONTROL_AI);
    Players::SetPlayerControl(Color::YELLOW, Game::CONTROL_AI);
    Settings::Get().SetCurrentColor(Color::BLUE);
    world.CreateBlank(kSize, kSize);
    for (Maps::Tiles& tile : world.GetAllTiles()) {
      tile.SetTile(kGrass, 0);
      tile.SetFogColors(0);
    }
    // The focus may still point at a hero of the last test's world.
    Game::Focus::ResetAll(Game::Focus::CLEAR);
    blue_ = Place(Heroes::LORDKILBURN, Color::BLUE, Point(5, 5));
    red_ = Place(Heroes::SIRGALLANTH, Color::RED, Point(12, 12));
    world.GetKingdom(Color::BLUE).SpendFunds(world.GetKingdom(Color::BLUE).GetFunds());
    world.GetKingdom(Color::RED).SpendFunds(world.GetKingdom(Color::RED).GetFunds());
    DrawnText::Clear();
  }

  void TearDown() override {
    // A message closes on the press of its key, so the release of the last answer and the end of its pass may
    // stay; an answer left whole was meant for a message the player never saw.
    EXPECT_LE(VirtualSdl::Pending(), 2u) << "scripted answers left unused";
    Game::Focus::ResetAll(Game::Focus::CLEAR);
    world.Clear();
    Settings::Get().GetPlayers().Init(0);
    GuiTest::TearDown();
  }

  static Heroes* Place(Heroes::heroes_t id, std::uint32_t color, const Point& at) {
    Heroes* hero = world.GetHeroesByID(id);
    hero->GetSecondarySkills().clear();
    hero->GetArmy().Clear();
    hero->GetArmy().JoinTroop(Monster(Monster::PEASANT), 10);
    EXPECT_TRUE(hero->Recruit(color, at));
    return hero;
  }

  static std::int32_t At(int x, int y) { return x + y * kSize; }
  static Maps::Tiles& Tile(int x, int y) { return world.GetTiles(At(x, y)); }
  static Maps::Tiles& Tile(std::int32_t index) { return world.GetTiles(index); }
  static const Funds& FundsOf(std::uint32_t color) { return world.GetKingdom(color).GetFunds(); }

  // An object with its first two quantity bytes.
  static Maps::Tiles& Put(int x, int y, std::uint8_t object, std::uint8_t quantity1 = 0, std::uint8_t quantity2 = 0) {
    Maps::Tiles& tile = Tile(x, y);
    tile.SetObject(object);
    tile.SetQuantity1(quantity1);
    tile.SetQuantity2(quantity2);
    return tile;
  }

  // A drawn line of a message starts with the text.
  static bool Shown(const std::string& start) {
    for (const std::string& line : DrawnText::Strings())
      if (line.rfind(start, 0) == 0) return true;
    return false;
  }
  // The answers of the next message boxes: Return for OK or YES, Escape for NO.
  static void Press(std::initializer_list<SDLKey> keys) {
    for (const SDLKey key : keys) ScriptedInput::Key(key);
  }

  Heroes* blue_ = nullptr;
  Heroes* red_ = nullptr;
};
