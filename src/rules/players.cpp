/*
 * Keeps the list of players and a global table that finds them by colour. The list owns the Player
 * objects and sets the turn order, while _players holds plain pointers to the same objects, so
 * both must be filled and emptied together through Add and clear. Init builds the players, setters
 * may then adjust race and control, and SetStartGame settles what is still open before play
 * begins. The static functions read only the table and treat an empty slot as no player.
 */
#include "rules/players.h"

#include <algorithm>

#include "config/game_type.h"
#include "config/settings.h"
#include "rules/color.h"
#include "rules/race.h"
#include "world/file_info.h"
#include "world/world.h"

std::array<Player*, Color::kNeutralIndex + 1> _players{};

namespace {

// Equals 1 | 4 = 5. It is a setup state, which FixControl or an explicit choice turns into a
// single controller.
constexpr std::uint8_t kControlHumanOrAI = Game::CONTROL_HUMAN | Game::CONTROL_AI;
constexpr std::uint8_t kAnyControl = 0xFF;
// Only a size to reserve; nothing here enforces it as a limit.
constexpr std::size_t kMaxPlayers = 6;

const char* ControlName(std::uint8_t control) {
  switch (control) {
    case Game::CONTROL_HUMAN:
      return "human";
    case Game::CONTROL_REMOTE:
      return "remote";
    case Game::CONTROL_AI:
      return "ai";
    case kControlHumanOrAI:
      return "ai|human";
    default:
      return "unknown";
  }
}

}  // namespace

// A new player is allied with itself alone. The pre-increment of the shared counter gives each
// player a new id.
Player::Player(std::uint8_t col)
    : control(Game::CONTROL_NONE), color(col), race(0), friends(col), name(Color::String(col)), id(++World::uniq0) {}

// Only the exact combination changes; a plain human, remote or computer control stays as it is.
void Player::FixControl() {
  if (control == kControlHumanOrAI) control = Game::CONTROL_AI;
}

void Player::FixRandomRace() {
  if (race == Race::RANDOM) race = Race::Rand();
}

Players::Players() { list_.reserve(kMaxPlayers); }

Players::~Players() { clear(); }

// The table must be blanked with the list, or it would keep pointers to deleted players. It is
// shared, so clearing or destroying any Players object empties it.
void Players::clear() {
  list_.clear();
  _players.fill(nullptr);
}

// The table entry is taken before the move, which leaves the parameter empty.
void Players::Add(std::unique_ptr<Player> player) {
  _players[Color::GetIndex(player->color)] = player.get();
  list_.push_back(std::move(player));
}

void Players::Init(std::uint8_t colors) {
  clear();
  for (const Color::color_t color : Colors(colors)) Add(std::make_unique<Player>(color));
}

void Players::Init(const Maps::FileInfo& info) {
  // A header without kingdom colours returns before clear, so the previous players stay in place.
  if (info.kingdom_colors == 0) return;
  clear();

  // In hotseat and network games a human-only colour becomes human at once; otherwise the colour
  // can still become "human or computer" below.
  const bool humans_only = Settings::Get().isGameType(Game::TYPE_HOTSEAT | Game::TYPE_NETWORK);
  Player* first_human = nullptr;

  for (const Color::color_t color : Colors(info.kingdom_colors)) {
    auto player = std::make_unique<Player>(color);
    player->race = info.KingdomRace(color);
    player->SetControl(Game::CONTROL_AI);
    player->friends = color | info.unions[Color::GetIndex(color)];

    if ((info.GetHumanOnlyColors() & color) != 0 && humans_only)
      player->SetControl(Game::CONTROL_HUMAN);
    else if ((info.GetHumanColors() & color) != 0)
      player->SetControl(kControlHumanOrAI);

    // Remembered before the move; moving the unique_ptr does not move the Player, so the pointer
    // stays good. isHuman also accepts "human or computer".
    if (first_human == nullptr && player->isHuman()) first_human = player.get();
    Add(std::move(player));
  }

  // A scenario may offer no colour to a human at all.
  if (first_human != nullptr) first_human->SetControl(Game::CONTROL_HUMAN);
}

Player* Players::Get(std::uint8_t color) { return _players[Color::GetIndex(color)]; }

std::uint8_t Players::GetPlayerRace(std::uint8_t color) {
  const Player* player = Get(color);
  return player != nullptr ? player->race : 0;
}

std::uint8_t Players::GetPlayerControl(std::uint8_t color) {
  const Player* player = Get(color);
  return player != nullptr ? player->control : std::uint8_t{Game::CONTROL_NONE};
}

void Players::SetPlayerRace(std::uint8_t color, std::uint8_t race) {
  if (Player* player = Get(color)) player->race = race;
}

void Players::SetPlayerControl(std::uint8_t color, std::uint8_t control) {
  if (Player* player = Get(color)) player->SetControl(control);
}

bool Players::isFriends(std::uint8_t color, std::uint8_t colors) {
  const Player* player = Get(color);
  return player != nullptr && (player->friends & colors) != 0;
}

// Swaps only the owning pointers in the list. The objects stay where they are, so _players needs
// no update. Nothing happens unless both players are in this list.
void Players::Swap(const Player* first, const Player* second) {
  const auto place = [this](const Player* player) {
    return std::find_if(list_.begin(), list_.end(), [player](const auto& own) { return own.get() == player; });
  };
  const auto a = place(first);
  const auto b = place(second);
  if (a != list_.end() && b != list_.end()) std::iter_swap(a, b);
}

// For a player with control 5, asking for CONTROL_HUMAN matches when strong is false (5 & 1) but
// not when it is true (5 == 1).
std::uint8_t Players::GetColors(std::uint8_t control, bool strong) const {
  std::uint8_t colors = 0;
  for (const auto& player : list_) {
    const bool match =
        control == kAnyControl || (strong ? player->control == control : (player->control & control) != 0);
    if (match) colors |= player->color;
  }
  return colors;
}

// Overwrites every control, so a remote player becomes human or computer too.
void Players::SetHumanColors(std::uint8_t colors) {
  for (const auto& player : list_)
    player->SetControl((colors & player->color) != 0 ? Game::CONTROL_HUMAN : Game::CONTROL_AI);
}

void Players::SetStartGame() {
  for (const auto& player : list_) player->FixRandomRace();
  for (const auto& player : list_) player->FixControl();
  Settings& settings = Settings::Get();
  settings.SetCurrentColor(Color::GetFirst(GetColors(Game::CONTROL_HUMAN, true)));
  settings.SetTurnColor(Color::NONE);
}

std::string Players::String() const {
  std::string text = "Players: ";
  for (const auto& player : list_) {
    text += Color::String(player->color);
    text += "(";
    text += Race::String(player->race);
    text += ", ";
    text += ControlName(player->control);
    text += "), ";
  }
  return text;
}
