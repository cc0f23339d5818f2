#include "soak_game.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <random>
#include <sstream>

#include <zlib.h>

#include "actors/castle.h"
#include "actors/hero_table.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "ai/ai_turn.h"
#include "config/game_type.h"
#include "config/settings.h"
#include "engine/error.h"
#include "engine/network_packet.h"
#include "engine/rand.h"
#include "game/saved_game.h"
#include "resources/agg.h"
#include "rules/color.h"
#include "rules/players.h"
#include "sample_data/computer_turns.h"
#include "world/world.h"
#include "world_checks.h"

namespace {
using Stream = std::vector<std::uint8_t>;

// A game that cannot go on: where, and what was found.
struct Failure {
  std::string where;
  std::vector<std::string> findings;
};

// The header's save time, the one field in which two saves of one game may differ: after the tag, the format
// version, the two version bytes and the build text with its end.
std::size_t TimeOffset() { return 2 + 2 + 1 + 1 + Settings::Get().BuildText().size() + 1; }
constexpr std::size_t kTimeSize = 4;
// The week's day is played twice from the same random numbers: the game's seed times this, plus the day.
constexpr unsigned kDaySeedFactor = 7919;

Stream SavedStream() {
  NetworkPacket packet;
  if (!Game::IO::SaveBIN(packet)) throw Failure{"saving", {"the game could not be written to a stream"}};
  return Stream(packet.Data(), packet.Data() + packet.Size());
}

// Empty when the two streams are the same but for the save time.
std::string StreamDifference(const Stream& first, const Stream& second) {
  const std::size_t time = TimeOffset();
  const std::size_t common = std::min(first.size(), second.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (i >= time && i < time + kTimeSize) continue;
    if (first[i] != second[i]) {
      std::ostringstream text;
      text << "first difference at byte " << i << " of " << first.size() << " and " << second.size();
      return text.str();
    }
  }
  if (first.size() != second.size())
    return "one stream is a prefix of the other: " + std::to_string(first.size()) + " and " +
           std::to_string(second.size()) + " bytes";
  return {};
}

// The stream's checksum with its save time left out: two builds that played the same game agree on it.
std::uint32_t StreamChecksum(Stream bytes) {
  const std::size_t time = TimeOffset();
  if (bytes.size() >= time + kTimeSize) std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(time), kTimeSize, 0);
  return static_cast<std::uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

void WriteStream(const std::filesystem::path& path, const Stream& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The options that change how a game plays, as opposed to how it looks.
constexpr std::uint32_t kPlayOptions[] = {
    Settings::WORLD_SHOW_VISITED_CONTENT,
    Settings::WORLD_SCOUTING_EXTENDED,
    Settings::WORLD_ABANDONED_MINE_RANDOM,
    Settings::WORLD_SAVE_MONSTER_BATTLE,
    Settings::WORLD_ALLOW_SET_GUARDIAN,
    Settings::WORLD_NO_REQUIREMENTS_FOR_ARTIFACTS,
    Settings::WORLD_ONLY_FIRST_MONSTER_ATTACK,
    Settings::WORLD_EAGLE_EYE_AS_SCHOLAR,
    Settings::WORLD_BUY_SPELL_BOOK_FROM_SHRINE,
    Settings::WORLD_BAN_WEEK_OF,
    Settings::WORLD_NEW_VERSION_WEEK_OF,
    Settings::WORLD_BAN_PLAGUES,
    Settings::WORLD_MONTH_OF_MONSTERS_NO_PLACEMENT,
    Settings::WORLD_CRYSTAL_BALL_ADDS_SPELLS,
    Settings::WORLD_ARTESIAN_SPRING_SEPARATELY,
    Settings::CASTLE_ALLOW_BUY_FROM_WELL,
    Settings::CASTLE_ALLOW_GUARDIANS,
    Settings::CASTLE_MAGE_GUILD_RESTORE_POINTS,
    Settings::HEROES_LEARN_SPELLS_WITH_DAY,
    Settings::HEROES_FIXED_RACE_WITH_PORTRAIT,
    Settings::HEROES_RECRUIT_COST_BY_LEVEL,
    Settings::HEROES_REMEMBER_POINTS_FOR_RETREAT,
    Settings::HEROES_SURRENDERING_GIVE_EXP,
    Settings::HEROES_RECALCULATE_MOVEMENT,
    Settings::HEROES_PATROL_ALLOW_PICKUP,
    Settings::HEROES_AFTER_BATTLE_MOVE_TO_TARGET,
    Settings::HEROES_ALLOW_TRANSCRIBING_SCROLLS,
    Settings::UNIONS_ALLOW_HEROES_MEETINGS,
    Settings::UNIONS_ALLOW_CASTLE_VISITING,
    Settings::UNIONS_ALLOW_VIEW_MAPS,
    Settings::BATTLE_TROOP_DIRECTION,
    Settings::BATTLE_SOFT_WAIT,
    Settings::BATTLE_OBJECTS_ARCHERS_PENALTY,
    Settings::BATTLE_MERGE_ARMIES,
    Settings::BATTLE_ARCHMAGE_RESIST_BAD_SPELLS,
    Settings::BATTLE_MAGIC_TROOP_RESIST,
    Settings::BATTLE_SKIP_INCREASE_DEFENSE,
};

// Each option on with even odds, from a generator of its own so that the game's random numbers stay the seed's.
void DrawPlayOptions(unsigned seed, std::vector<std::string>& names) {
  std::mt19937 draw(seed);
  Settings& conf = Settings::Get();
  for (const std::uint32_t option : kPlayOptions)
    if (draw() & 1) {
      conf.ExtSetModes(option);
      names.push_back(Settings::ExtName(option));
    }
}

std::string ColorName(std::uint8_t color) { return color == Color::NONE ? "none" : Color::String(color); }

class PlayedGame {
 public:
  PlayedGame(const std::filesystem::path& scratch, Soak::GameReport& report) : scratch_(scratch), report_(report) {}

  void Start(const std::filesystem::path& program_dir) {
    Settings& conf = Settings::Get();
    conf = Settings();
    conf.SetLocalPrefix(program_dir.string().c_str());
    if (!AGG::Cache::Get().ReadDataDir()) throw Failure{"starting", {"no archive in " + program_dir.string()}};
    conf.SetNoGUI(true);
    conf.SetAIMoveSpeed(0);

    Rand::Seed(report_.setup.seed);
    const std::filesystem::path map = program_dir / "maps" / report_.setup.scenario;
    if (!conf.LoadFileMaps(map.string())) throw Failure{"starting", {"cannot read " + map.string()}};
    for (const auto& player : conf.GetPlayers())
      if (player) Players::SetPlayerControl(player->color, Game::CONTROL_AI);
    conf.GetPlayers().SetStartGame();
    conf.SetGameType(Game::TYPE_STANDARD);
    conf.SetGameDifficulty(report_.setup.difficulty);
    if (report_.setup.random_options) DrawPlayOptions(report_.setup.seed, report_.options);
    try {
      world.LoadScenario(conf.MapsFile());
    } catch (const Error::Exception&) {
      throw Failure{"starting", {"the scenario could not be loaded"}};
    }
    AIReset();
    Check("the first day");
  }

  // False once the game is over.
  bool PlayDay() {
    world.AdvanceDay();
    report_.days = world.GetDay();
    Check("the start of the day");
    if (!world.isFirstDayOfWeek() || world.GetWeek() == 1) return PlayTurns("");
    return PlayWeekDay();
  }

 private:
  // The day's turns; false once the game is over.
  bool PlayTurns(const std::string& which) {
    const bool going_on = SampleData::PlayComputerTurns([&](std::uint8_t color) {
      Check(which + ColorName(color) + "'s turn");
      ++report_.turns_checked;
      const std::uint8_t winner = Winner();
      if (winner == Color::NONE) return true;
      report_.winner = winner;
      return false;
    });
    if (!going_on) return false;
    return AnyInGame();
  }

  // The first day of a week: the game is saved as at the start of a player's turn, to a file that is read back. The
  // day is played from the running game, then the save is loaded, saved again to the same stream, and the day played
  // from it once more: both must end in the same stream, or the save lost something that play depends on.
  bool PlayWeekDay() {
    Settings& conf = Settings::Get();
    const std::uint32_t current = conf.CurrentColor();
    std::uint8_t first_player = Color::NONE;
    for (const auto& player : conf.GetPlayers())
      if (player && world.GetKingdom(player->color).Modes(Kingdom::INGAME)) {
        first_player = player->color;
        break;
      }
    conf.SetCurrentColor(first_player);
    conf.SetTurnColor(first_player);
    AIReset();
    ListInTableOrder();
    const std::string where = "day " + std::to_string(world.GetDay()) + ", the week's save";

    const Stream saved = SavedStream();
    const std::filesystem::path file = scratch_ / "soak.sav";
    std::filesystem::remove(file);
    if (!Game::Save(file.string())) throw Failure{where, {"the game could not be saved to " + file.string()}};
    NetworkPacket packet;
    if (!Game::IO::LoadFile(packet, file.string())) throw Failure{where, {"the saved file could not be read"}};
    Compare(where, "the file read back differs from the saved stream", saved,
            Stream(packet.Data(), packet.Data() + packet.Size()));

    const unsigned day_seed = report_.setup.seed * kDaySeedFactor + world.GetDay();
    Rand::Seed(day_seed);
    const std::uint8_t winner_before = report_.winner;
    PlayTurns("");
    const Stream played = SavedStream();
    const std::uint8_t winner_played = report_.winner;
    report_.winner = winner_before;

    if (!Game::IO::LoadBIN(packet)) throw Failure{where, {"the saved game does not load"}};
    conf.SetTurnColor(conf.CurrentColor());
    Compare(where, "the game saved again after loading differs from its save", saved, SavedStream());
    AIReset();
    Check("after loading the week's save");
    Rand::Seed(day_seed);
    const bool goes_on = PlayTurns("replayed from the save, ");
    Compare(where, "the day replayed from the save ends otherwise than played from the running game", played,
            SavedStream());
    if (report_.winner != winner_played)
      throw Failure{where,
                    {"the day replayed from the save ends with winner " + ColorName(report_.winner) + ", not " +
                     ColorName(winner_played)}};
    conf.SetCurrentColor(current);
    ++report_.saves_checked;
    return goes_on;
  }

  // A load lists a kingdom's castles and heroes in the order of the world's tables, while play appends them as they
  // come; the running game's lists are put in the load's order so that both play the day alike. Each list keeps at
  // least one entry throughout, so no kingdom is beaten by the reordering.
  static void ListInTableOrder() {
    for (const auto& entry : world.GetCastles()) {
      Castle* castle = entry.get();
      Kingdom& kingdom = world.GetKingdom(castle->GetColor());
      if (castle->GetColor() == Color::NONE || kingdom.GetCastles().size() < 2) continue;
      kingdom.RemoveCastle(castle);
      kingdom.AddCastle(castle);
    }
    for (const auto& entry : world.GetHeroTable()) {
      Heroes* hero = entry.get();
      Kingdom& kingdom = world.GetKingdom(hero->GetColor());
      if (hero->GetColor() == Color::NONE || kingdom.GetHeroes().size() < 2) continue;
      kingdom.RemoveHero(hero);
      kingdom.AddHero(hero);
    }
  }

  void Check(const std::string& when) {
    std::vector<std::string> findings = Soak::CheckWorld();
    if (!findings.empty()) throw Failure{"day " + std::to_string(world.GetDay()) + ", " + when, std::move(findings)};
  }

  static std::uint8_t Winner() {
    std::uint8_t in_game = 0;
    for (const auto& player : Settings::Get().GetPlayers()) {
      if (!player) continue;
      const Kingdom& kingdom = world.GetKingdom(player->color);
      if (!kingdom.Modes(Kingdom::INGAME)) continue;
      in_game |= player->color;
      if (world.CheckWinConditions(kingdom) != 0) return player->color;
    }
    return Color::Count(in_game) == 1 ? in_game : std::uint8_t{Color::NONE};
  }

  static bool AnyInGame() {
    for (const auto& player : Settings::Get().GetPlayers())
      if (player && world.GetKingdom(player->color).Modes(Kingdom::INGAME)) return true;
    return false;
  }

  void Compare(const std::string& where, const std::string& what, const Stream& first, const Stream& second) {
    const std::string difference = StreamDifference(first, second);
    if (difference.empty()) return;
    const std::string stem = "soak-" + std::to_string(report_.setup.seed);
    const std::filesystem::path first_path = scratch_ / (stem + "-saved.bin");
    const std::filesystem::path second_path = scratch_ / (stem + "-again.bin");
    WriteStream(first_path, first);
    WriteStream(second_path, second);
    throw Failure{
        where, {what + ": " + difference, "streams kept in " + first_path.string() + " and " + second_path.string()}};
  }

  std::filesystem::path scratch_;
  Soak::GameReport& report_;
};
}  // namespace

Soak::GameReport Soak::PlayGame(const std::filesystem::path& program_dir, const GameSetup& setup, int max_days,
                                const std::filesystem::path& scratch) {
  GameReport report;
  report.setup = setup;
  PlayedGame game(scratch, report);
  try {
    game.Start(program_dir);
    while (report.days < max_days && game.PlayDay()) {
    }
    report.checksum = StreamChecksum(SavedStream());
  } catch (Failure& failure) {
    report.failed_at = std::move(failure.where);
    report.findings = std::move(failure.findings);
  } catch (const std::exception& error) {
    report.failed_at = "day " + std::to_string(world.GetDay());
    report.findings = {std::string("the game threw: ") + error.what()};
  } catch (const Error::Exception&) {
    report.failed_at = "day " + std::to_string(world.GetDay());
    report.findings = {"the game raised an error"};
  }
  world.Clear();
  return report;
}
