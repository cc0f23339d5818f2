// Two computer kingdoms play some weeks on the small sample scenario; the game they leave behind must
// save, load and save again to the same stream.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "ai/ai_turn.h"
#include "config/game_type.h"
#include "config/settings.h"
#include "engine/network_packet.h"
#include "engine/surface.h"
#include "game/delays.h"
#include "game/focus.h"
#include "game/saved_game.h"
#include "gui/cursor.h"
#include "interface/game_area.h"
#include "interface/radar.h"
#include "play/first_steps_game.h"
#include "resources/agg.h"
#include "rules/color.h"
#include "rules/players.h"
#include "sample_data/computer_turns.h"
#include "sample_data/program_directory.h"
#include "support/game_cache.h"
#include "support/program_dir.h"
#include "support/scripted_input.h"
#include "support/test_screen.h"
#include "world/world.h"

namespace {
constexpr unsigned kSeed = 20261230;
// Past a week and a month, so that week types, growth and month monsters are in the stream.
constexpr int kDays = 30;
// The header's save time: the one field that differs between two saves.
constexpr std::size_t kTimeOffset = 7;

std::vector<std::uint8_t> SavedStream() {
  NetworkPacket packet;
  EXPECT_TRUE(Game::IO::SaveBIN(packet));
  std::vector<std::uint8_t> bytes(packet.Data(), packet.Data() + packet.Size());
  for (std::size_t i = kTimeOffset; i < kTimeOffset + 4; ++i) bytes[i] = 0;
  return bytes;
}

void PlayDay() {
  world.AdvanceDay();
  SampleData::PlayComputerTurns();
}

class SavedGamePlay : public FirstStepsGame {};

TEST_F(SavedGamePlay, AGameAfterWeeksOfPlaySavesLoadsAndSavesToTheSameStream) {
  ASSERT_NO_FATAL_FAILURE(Load(Game::CONTROL_AI, kSeed));
  Settings& conf = Settings::Get();
  Interface::GameArea::Get().Build();
  Interface::Radar::Get().Build();
  AIReset();

  // The hero stays in the world's table even if the kingdom loses it.
  ASSERT_FALSE(world.GetKingdom(Color::RED).GetHeroes().empty());
  const Heroes& red_hero = *world.GetKingdom(Color::RED).GetHeroes().front();
  const std::uint32_t experience_before = red_hero.GetExperience();
  for (int day = 0; day < kDays; ++day) PlayDay();
  // Saved as in Blue's turn.
  conf.SetCurrentColor(Color::BLUE);
  conf.SetTurnColor(Color::BLUE);
  // The game did move on: the calendar, and the computer's hero walked and fought or collected.
  ASSERT_EQ(world.GetMonth(), 2);
  EXPECT_NE(red_hero.GetExperience(), experience_before);

  const std::vector<std::uint8_t> first = SavedStream();
  NetworkPacket packet;
  for (const std::uint8_t byte : first) packet.PutU8(byte);
  ASSERT_TRUE(Game::IO::LoadBIN(packet));
  // A load leaves the turn colour to the game loop, which resumes the saved player's turn.
  EXPECT_EQ(conf.TurnColor(), 0);
  conf.SetTurnColor(conf.CurrentColor());
  const std::vector<std::uint8_t> second = SavedStream();
  ASSERT_EQ(second.size(), first.size());
  const auto differ = std::mismatch(first.begin(), first.end(), second.begin());
  EXPECT_EQ(differ.first, first.end()) << "first difference at byte " << (differ.first - first.begin());
}
}  // namespace
