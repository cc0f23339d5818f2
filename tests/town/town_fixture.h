#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "actors/castle.h"
#include "actors/castle_fixture.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "dialogs/dialog_fixture.h"
#include "rules/color.h"
#include "rules/players.h"
#include "support/virtual_sdl.h"
#include "world/world.h"

// The dialogs' screen and sample archive over a 36 x 36 grass map with water two rows below (5, 5), where a
// castle of the test's choice stands; blue is the human at the controls, red a computer.
class TownTest : public DialogTest {
 protected:
  static constexpr Point kCastleAt{5, 5};

  void SetUp() override {
    DialogTest::SetUp();
    Players& players = Settings::Get().GetPlayers();
    players.Init(Color::BLUE | Color::RED);
    Players::SetPlayerControl(Color::BLUE, Game::CONTROL_HUMAN);
    Players::SetPlayerControl(Color::RED, Game::CONTROL_AI);
    GrassMap(36, {Point(5, 7)});
  }

  void TearDown() override {
    castle_.reset();
    world.Clear();
    Settings::Get().GetPlayers().Init(0);
    DialogTest::TearDown();
  }

  // A blue castle of the race with the buildings and a treasury; it replaces the last one made.
  Castle& MakeCastle(std::uint8_t race, std::uint32_t buildings, const Funds& funds = RichTreasury()) {
    castle_ = std::make_unique<Castle>(kCastleAt.x, kCastleAt.y, race);
    BlueCastle(*castle_, buildings, funds);
    return *castle_;
  }

  // The screen as it stands when the script reaches this point, saved for a person to look at; unlike Snapshot,
  // several may wait in one script.
  static void Picture(const std::string& name) {
    static std::deque<std::string> names;
    names.push_back("town_" + name);
    LocalEvent::Get().SetGlobalFilterKeysEvents([](std::int32_t sym, std::uint16_t) {
      if (sym != SDLK_F12 || names.empty()) return;
      TestScreen::Save(names.front());
      names.pop_front();
    });
    LocalEvent::Get().SetGlobalFilter(true);
    ScriptedInput::Key(SDLK_F12);
  }

  const Funds& BlueFunds() const { return world.GetKingdom(Color::BLUE).GetFunds(); }

  std::unique_ptr<Castle> castle_;
};
