/*
 * Lays out, draws and handles a row of player columns, each with a flag, a race picture and a swap
 * button between neighbours. UpdateInfo must run first: it takes the players and computes the
 * rectangles that both drawing and hit tests then use. RedrawInfo picks sprite frames from the
 * players' current state, and QueueEventProcessing changes that state, so a redraw is needed to
 * show the result. The entries point at players owned elsewhere, which must outlive their use
 * here.
 */
#include "gui/players_rows.h"

#include <algorithm>
#include <bit>
#include <string>

#include "config/game_type.h"
#include "config/settings.h"
#include "dialogs/text_input.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/match_outcome.h"
#include "gui/message_dialog.h"
#include "gui/text.h"
#include "resources/agg.h"
#include "rules/color.h"
#include "rules/players.h"
#include "rules/race.h"
#include "world/file_info.h"

namespace {
constexpr size_t kMaxPlayers = 6;

// NGEXTRA.ICN: the flags start at these frames plus the colour's slot; name plates 24 further on.
constexpr uint8_t kFlagFrame = 3;
// With six colour slots the three runs stay apart: 3 to 8, 9 to 14 and 15 to 20, or 27 to 44 with
// name plates.
constexpr uint8_t kHumanFlagFrame = 9;
constexpr uint8_t kComputerOnlyFlagFrame = 15;
constexpr uint8_t kNamePlateStep = 24;
constexpr uint8_t kSwapButtonFrame = 8;  // of ADVMCO.ICN

// The race pictures, where the race may change and where it is fixed.
// clang-format off
struct race_frame_t { Race::race_t race; uint8_t changeable; uint8_t fixed; };
constexpr race_frame_t kRaceFrames[] = {
    {Race::KNIGHT,      51, 70},
    {Race::BARBARIAN,   52, 71},
    {Race::SORCERESS,   53, 72},
    {Race::WARLOCK,     54, 73},
    {Race::WIZARD,      55, 74},
    {Race::NECROMANCER, 56, 75},
    {Race::MULTI,       76, 76},
    {Race::RANDOM,      58, 58},
};
// A click steps a changeable race on; RANDOM leads back to the first.
constexpr Race::race_t kRaceCycle[] = {Race::KNIGHT, Race::BARBARIAN, Race::SORCERESS, Race::WARLOCK,
                                       Race::WIZARD, Race::NECROMANCER, Race::RANDOM};
// clang-format on

// The name strip under a flag, the name's rise into the flag, the race name under the picture, and
// the swap button's place under the race row and left of the gap's middle.
constexpr uint16_t kNameStripHeight = 10;
constexpr int16_t kNameRise = 1;
constexpr int16_t kRaceNameGap = 2;
constexpr int16_t kSwapTop = 11;
constexpr int16_t kSwapLeft = 5;

// A colour that a human may still take.
constexpr uint8_t kHumanOrComputer = Game::CONTROL_HUMAN | Game::CONTROL_AI;

// Null for a race without a picture; callers must test for it.
const race_frame_t* RaceFrame(uint8_t race) {
  for (const race_frame_t& row : kRaceFrames)
    if (row.race == race) return &row;
  return nullptr;
}

const char* RaceName(uint8_t race) { return race == Race::NECROMANCER ? _("Necroman") : Race::String(race); }

// Cut to the area's width: a player's name is typed and may be of any length.
void DrawFittedCentred(const std::string& text, const Rect& area, int16_t y) {
  // Cutting before centring makes a long name lose its end instead of spilling over both sides.
  TextItem(std::string(Font::FitHead(text, Font::SMALL, area.w)), Font::SMALL).BlitCentred(area, y);
}

// The clickable strip starts right below the flag, while the name itself is drawn kNameRise
// higher.
Rect NameStrip(const Rect& flag) { return Rect(flag.x, int16_t(flag.y + flag.h), flag.w, kNameStripHeight); }
}  // namespace

PlayersInfo::PlayersInfo(bool show_name, bool show_race, bool show_swap)
    : show_name_(show_name), show_race_(show_race), show_swap_(show_swap) {
  reserve(kMaxPlayers);
}

// Rebuilds the row from scratch, so it can be called again after the players or the positions
// change. It keeps the address of players for later redraws and clicks.
void PlayersInfo::UpdateInfo(Players& players, const Point& opponents, const Point& classes) {
  players_ = &players;
  const Sprite& flag = AGG::GetICN(ICN::NGEXTRA, kFlagFrame);
  const uint16_t w = flag.GetWidth();
  const uint16_t h = flag.GetHeight();
  clear();
  const uint8_t count = uint8_t(std::min(players.size(), kMaxPlayers));
  for (uint8_t i = 0; i < count; ++i) {
    // One offset serves both rows, so each race picture lines up with its flag.
    const int16_t offset = int16_t(Game::FlagRowOffset(i, w, count));
    Interface::PlayerInfo info;
    info.player = players[i];
    info.opponent_area = Rect(int16_t(opponents.x + offset), opponents.y, w, h);
    info.class_area = Rect(int16_t(classes.x + offset), classes.y, w, h);
    push_back(info);
  }
  const Sprite& button = AGG::GetICN(ICN::ADVMCO, kSwapButtonFrame);
  // Written as i + 1 < size() because size() - 1 would wrap for an empty row. The last entry has
  // no right neighbour and gets no swap area.
  for (size_t i = 0; i + 1 < size(); ++i) {
    const Rect& here = (*this)[i].class_area;
    const Rect& next = (*this)[i + 1].class_area;
    // For a column at 100, 60 wide, with the next at 180, the gap is 20 and the button's left edge
    // lies at 100 + 60 + 10 - 5 = 165.
    const int gap = next.x - here.x - here.w;
    (*this)[i].swap_area = Rect(int16_t(here.x + here.w + gap / 2 - kSwapLeft), int16_t(here.y + here.h + kSwapTop),
                                button.GetWidth(), button.GetHeight());
  }
}

void PlayersInfo::RedrawInfo() const {
  if (players_ == nullptr) return;
  const Settings& conf = Settings::Get();
  Display& display = Display::Get();
  const uint8_t humans = players_->GetColors(Game::CONTROL_HUMAN, true);
  const uint8_t computer_only = conf.CurrentFileInfo().ComputerOnlyColors();
  for (size_t i = 0; i < size(); ++i) {
    const Interface::PlayerInfo& info = (*this)[i];
    const Player& player = *info.player;
    // The human test comes first, so a human's flag wins over the computer-only one. Slot 2 held
    // by a human gives 2 + 9 = 11, or 35 with a name plate.
    uint8_t frame = Color::GetIndex(player.color);
    if (humans & player.color)
      frame = uint8_t(frame + kHumanFlagFrame);
    else if (computer_only & player.color)
      frame = uint8_t(frame + kComputerOnlyFlagFrame);
    else
      frame = uint8_t(frame + kFlagFrame);
    if (show_name_) frame = uint8_t(frame + kNamePlateStep);
    display.Blit(AGG::GetICN(ICN::NGEXTRA, frame), info.opponent_area.x, info.opponent_area.y);
    if (show_name_)
      DrawFittedCentred(player.name, info.opponent_area,
                        int16_t(info.opponent_area.y + info.opponent_area.h - kNameRise));

    const race_frame_t* race = RaceFrame(player.race);
    // Skips the rest of this column, the race name and the swap button included.
    if (race == nullptr) continue;
    // The same AllowChangeRace test decides whether a click steps the race, so picture and
    // behaviour agree.
    const uint8_t picture = conf.AllowChangeRace(player.color) ? race->changeable : race->fixed;
    display.Blit(AGG::GetICN(ICN::NGEXTRA, picture), info.class_area.x, info.class_area.y);
    if (show_race_)
      DrawFittedCentred(RaceName(player.race), info.class_area,
                        int16_t(info.class_area.y + info.class_area.h + kRaceNameGap));
    if (show_swap_ && !conf.SmallScreen() && i + 1 < size())
      display.Blit(AGG::GetICN(ICN::ADVMCO, kSwapButtonFrame), info.swap_area.x, info.swap_area.y);
  }
}

Player* PlayersInfo::GetFromOpponentClick(const Point& point) const {
  for (const Interface::PlayerInfo& info : *this)
    if (info.opponent_area.Contains(point)) return info.player;
  return nullptr;
}

Player* PlayersInfo::GetFromOpponentNameClick(const Point& point) const {
  for (const Interface::PlayerInfo& info : *this)
    if (NameStrip(info.opponent_area).Contains(point)) return info.player;
  return nullptr;
}

Player* PlayersInfo::GetFromClassClick(const Point& point) const {
  for (const Interface::PlayerInfo& info : *this)
    if (info.class_area.Contains(point)) return info.player;
  return nullptr;
}

// Answers the left player of the pair that the button would swap, as SwapWithNext expects.
Player* PlayersInfo::GetFromOpponentChangeClick(const Point& point) const {
  for (const Interface::PlayerInfo& info : *this)
    if (info.swap_area.Contains(point)) return info.player;
  return nullptr;
}

// Outside hotseat and network games the clicked colour becomes the single human. In those games a
// click toggles the colour between human and open to either. False means the map's colour rules
// refuse the click; true does not promise a change.
bool PlayersInfo::ChangeControl(Player& player) const {
  const Settings& conf = Settings::Get();
  const Maps::FileInfo& info = conf.CurrentFileInfo();
  const bool multi = conf.isGameType(Game::TYPE_HOTSEAT | Game::TYPE_NETWORK);
  if ((info.GetHumanColors() & player.color) == 0) return false;
  if (multi && (info.GetHumanOnlyColors() & player.color) != 0) return false;
  // Read before any control changes, so the tests and the loop below work on the old set of
  // humans.
  const uint8_t humans = players_->GetColors(Game::CONTROL_HUMAN, true);
  if (multi) {
    if ((humans & player.color) == 0)
      player.SetControl(Game::CONTROL_HUMAN);
    else if (std::popcount(unsigned(humans)) >= 2)
      player.SetControl(kHumanOrComputer);
    return true;
  }
  // Old humans are released before the clicked player is set. In the opposite order, a clicked
  // player who was already human would lose control again.
  for (const auto& other : *players_)
    if (humans & other->color) other->SetControl(kHumanOrComputer);
  player.SetControl(Game::CONTROL_HUMAN);
  return true;
}

bool PlayersInfo::SwapWithNext(const Player* player) {
  const auto entry = std::find(begin(), end(), player);
  if (entry == end() || entry + 1 == end()) return false;
  Player* first = entry->player;
  Player* second = (entry + 1)->player;
  // The players trade places while the rectangles stay with their columns, so no new layout is
  // needed.
  entry->player = second;
  (entry + 1)->player = first;
  // UpdateInfo fills the row from players_, so that list has to take the same swap.
  players_->Swap(first, second);
  return true;
}

// Apart from the right press, the mouse position alone decides and no left click is tested. The
// caller should therefore call this once per click; calling it on every pass would keep toggling
// controls and stepping races. True means that the input hit something, even if nothing changed.
bool PlayersInfo::QueueEventProcessing() {
  if (players_ == nullptr) return false;
  LocalEvent& le = LocalEvent::Get();
  const Point& mouse = le.GetMouseCursor();
  const Settings& conf = Settings::Get();

  if (le.MousePressRight()) {
    if (GetFromOpponentClick(mouse)) {
      Dialog::TextMessage(_("Opponents"),
                          _("This lets you change player starting positions and colors. A particular color will "
                            "always start in a particular location. Some positions may only be played by a computer "
                            "player or only by a human player."),
                          Font::NORMAL, 0);
      return true;
    }
    if (GetFromClassClick(mouse)) {
      Dialog::TextMessage(_("Class"),
                          _("This lets you change the class of a player. Classes are not always changeable. "
                            "Depending on the scenario, a player may receive additional towns and/or heroes not of "
                            "their primary alignment."),
                          Font::NORMAL, 0);
      return true;
    }
    return false;
  }
  if (Player* player = GetFromOpponentClick(mouse)) {
    ChangeControl(*player);
    return true;
  }
  if (show_name_) {
    if (Player* player = GetFromOpponentNameClick(mouse)) {
      std::string header = _("%{color} player");
      String::Replace(header, "%{color}", Color::String(player->color));
      std::string name;
      // A cancelled or empty entry keeps the old name.
      if (Dialog::InputText(header, name) && !name.empty()) player->name = name;
      return true;
    }
  }
  if (Player* player = GetFromClassClick(mouse)) {
    if (conf.AllowChangeRace(player->color)) {
      // WIZARD steps to NECROMANCER and RANDOM wraps to KNIGHT. MULTI is not in the cycle, so it
      // stays.
      const auto step = std::find(std::begin(kRaceCycle), std::end(kRaceCycle), player->race);
      if (step != std::end(kRaceCycle)) player->race = step + 1 == std::end(kRaceCycle) ? kRaceCycle[0] : *(step + 1);
    }
    return true;
  }
  // Matches the drawing condition, so a button that is not shown takes no clicks.
  if (show_swap_ && !conf.SmallScreen())
    if (Player* player = GetFromOpponentChangeClick(mouse)) return SwapWithNext(player);
  return false;
}
