#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/color.h"

namespace Maps {
struct FileInfo;
}

namespace Game {
// Who controls a colour; HUMAN | AI is a colour a human may still take before the game starts.
enum control_t : std::uint8_t {
  CONTROL_NONE = 0,
  CONTROL_HUMAN = 1,
  CONTROL_REMOTE = 2,
  CONTROL_AI = 4,
};
}  // namespace Game

// One colour of the game and who plays it.
struct Player {
  explicit Player(std::uint8_t col);

  bool isRemote() const { return (control & Game::CONTROL_REMOTE) != 0; }
  bool isLocal() const { return !isRemote(); }
  bool isHuman() const { return (control & Game::CONTROL_HUMAN) != 0; }
  bool isAI() const { return (control & Game::CONTROL_AI) != 0; }
  bool isID(std::uint32_t value) const { return id == value; }
  bool isColor(std::uint8_t value) const { return color == value; }
  bool isName(const std::string& value) const { return name == value; }
  void SetControl(std::uint8_t value) { control = value; }
  // "Human or computer" becomes computer.
  void FixControl();
  // A random race becomes a real one.
  void FixRandomRace();

  std::uint8_t control;
  std::uint8_t color;
  std::uint8_t race;
  // The player's own colour and its allies.
  std::uint8_t friends;
  std::string name;
  std::uint32_t id;
};

// The players of the current game, in turn order; owns them. The functions that take a colour
// answer from _players, for the current game.
class Players {
 public:
  using List = std::vector<std::unique_ptr<Player>>;

  Players();
  ~Players();
  Players(const Players&) = delete;
  Players& operator=(const Players&) = delete;

  void clear();
  // One default player per colour of the mask, Blue to Purple.
  void Init(std::uint8_t colors);
  // The players of a scenario, from its header.
  void Init(const Maps::FileInfo& info);

  static Player* Get(std::uint8_t color);
  static std::uint8_t GetPlayerRace(std::uint8_t color);
  static std::uint8_t GetPlayerControl(std::uint8_t color);
  static void SetPlayerRace(std::uint8_t color, std::uint8_t race);
  static void SetPlayerControl(std::uint8_t color, std::uint8_t control);
  static bool isFriends(std::uint8_t color, std::uint8_t colors);

  // The colours of the players whose control equals (strong) or shares a bit with the value;
  // 255 selects every player.
  std::uint8_t GetColors(std::uint8_t control, bool strong) const;
  void SetHumanColors(std::uint8_t colors);
  // The two players change places in the turn order; each keeps its colour, race, control and name.
  void Swap(const Player* first, const Player* second);
  // Fixes random races and undecided controls, and gives the controls to the first human.
  void SetStartGame();

  std::string String() const;

  List::iterator begin() { return list_.begin(); }
  List::iterator end() { return list_.end(); }
  List::const_iterator begin() const { return list_.begin(); }
  List::const_iterator end() const { return list_.end(); }
  std::size_t size() const { return list_.size(); }
  bool empty() const { return list_.empty(); }
  Player* operator[](std::size_t i) const { return list_[i].get(); }

 private:
  void Add(std::unique_ptr<Player> player);

  List list_;
};

// The players of the current game by colour slot (Color::GetIndex); slot 6 stays empty. Does not own.
extern std::array<Player*, Color::kNeutralIndex + 1> _players;
