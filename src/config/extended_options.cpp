/*
 * Keeps on/off options as bits in four words and applies the rules that tie some of them to the
 * screen mode. An option id carries its group in the top four bits and its flag in the rest;
 * OptionWord() turns the group into a member word, and ExtModes(), ExtSetModes() and
 * ExtResetModes() test or change the flag there. ExtName() finds the text for an id. PostLoad()
 * has to run after the options are loaded or the video mode changes, since it switches options and
 * flags to fit the mode.
 */
#include <algorithm>
#include <iterator>

#include "config/settings.h"
#include "engine/translation.h"

namespace {

// Option groups, the top four bits of an id.
enum : std::uint32_t {
  // These numbers are built into the option ids, so changing one here alone would send its ids to
  // another word or to none.
  kGroupGame = 1,
  kGroupWorld = 2,
  kGroupAddons = 3,
  kGroupBattle = 4,
};

// An id such as 0x20000010 splits into group 2 and bit 0x10, which leaves room for 28 options in
// one group.
constexpr std::uint32_t kGroupShift = 28;
constexpr std::uint32_t kBitsMask = 0x0FFFFFFF;
constexpr int kTileSize = 32;

// The description is kept untranslated; ExtName() passes it through _() at the moment of the call.
struct ExtOption {
  std::uint32_t id;
  const char* description;
};

// The options in the order of the extended-options dialog.
// clang-format off
constexpr ExtOption kExtOptions[] = {
    {Settings::GAME_REWRITE_CONFIRM,                 "game: always confirm for rewrite savefile"},
    {Settings::GAME_AUTOSAVE_CONFIRM,                "game: also confirm autosave"},
    {Settings::GAME_REMEMBER_LAST_FOCUS,             "game: remember last focus"},
    {Settings::GAME_REMEMBER_LAST_FILENAME,          "game: remember last filename"},
    {Settings::GAME_BATTLE_SHOW_GRID,                "game: battle show grid"},
    {Settings::GAME_BATTLE_MOUSE_SHADOW,             "game: battle mouse shadow"},
    {Settings::GAME_BATTLE_MOVE_SHADOW,              "game: battle move shadow"},
    {Settings::GAME_BATTLE_SHOW_DAMAGE,              "game: battle show damage info"},
    {Settings::GAME_PICKUP_ARTIFACT_DIALOG,          "game: pickup artifact + info dialog"},
    {Settings::GAME_CASTLE_FLASH_BUILDING,           "game: castle flash building"},
    {Settings::WORLD_SHOW_VISITED_CONTENT,           "world: show visited content from objects"},
    {Settings::WORLD_SCOUTING_EXTENDED,              "world: scouting skill show extended content info"},
    {Settings::WORLD_ABANDONED_MINE_RANDOM,          "world: abandoned mine random resource"},
    {Settings::WORLD_SAVE_MONSTER_BATTLE,            "world: save count monster after battle"},
    {Settings::WORLD_ALLOW_SET_GUARDIAN,             "world: allow set guardian to objects"},
    {Settings::WORLD_NO_REQUIREMENTS_FOR_ARTIFACTS,  "world: no in-built requirements or guardians for placed artifacts"},
    {Settings::WORLD_ONLY_FIRST_MONSTER_ATTACK,      "world: only the first monster will attack (OSK2 bug)."},
    {Settings::WORLD_EAGLE_EYE_AS_SCHOLAR,           "world: Eagle Eye also works like Scholar in OSK3."},
    {Settings::WORLD_BUY_SPELL_BOOK_FROM_SHRINE,     "world: allow buy a spellbook from Shrines"},
    {Settings::WORLD_BAN_WEEK_OF,                    "world: ban for WeekOf/MonthOf Monsters"},
    {Settings::WORLD_NEW_VERSION_WEEK_OF,            "world: new version WeekOf (+growth)"},
    {Settings::WORLD_BAN_PLAGUES,                    "world: ban plagues months"},
    {Settings::WORLD_MONTH_OF_MONSTERS_NO_PLACEMENT, "world: Months Of Monsters do not place creatures on map"},
    {Settings::WORLD_CRYSTAL_BALL_ADDS_SPELLS,       "world: Crystal Ball also added Identify Hero and Visions spells"},
    {Settings::WORLD_ARTESIAN_SPRING_SEPARATELY,     "world: Artesian Springs have two separately visitable squares (osk3 ver)"},
    {Settings::CASTLE_ALLOW_BUY_FROM_WELL,           "castle: allow buy from well"},
    {Settings::CASTLE_ALLOW_GUARDIANS,               "castle: allow guardians"},
    {Settings::CASTLE_MAGE_GUILD_RESTORE_POINTS,     "castle: higher mage guilds regenerate more spell points/turn (20/40/60/80/100%)"},
    {Settings::HEROES_LEARN_SPELLS_WITH_DAY,         "heroes: learn new spells with day"},
    {Settings::HEROES_FIXED_RACE_WITH_PORTRAIT,      "heroes: fixed race with custom portrait"},
    {Settings::HEROES_RECRUIT_COST_BY_LEVEL,         "heroes: recruit cost to be dependent on hero level"},
    {Settings::HEROES_REMEMBER_POINTS_FOR_RETREAT,   "heroes: remember MP/SP for retreat/surrender result"},
    {Settings::HEROES_SURRENDERING_GIVE_EXP,         "heroes: surrendering gives some experience"},
    {Settings::HEROES_RECALCULATE_MOVEMENT,          "heroes: recalculate movement points after creatures movement"},
    {Settings::HEROES_PATROL_ALLOW_PICKUP,           "heroes: allow pickup objects for patrol"},
    {Settings::HEROES_AFTER_BATTLE_MOVE_TO_TARGET,   "heroes: after battle move to target cell"},
    {Settings::HEROES_ALLOW_TRANSCRIBING_SCROLLS,    "heroes: allow transcribing scrolls (needs: Eye Eagle skill)"},
    {Settings::UNIONS_ALLOW_HEROES_MEETINGS,         "unions: allow meeting heroes"},
    {Settings::UNIONS_ALLOW_CASTLE_VISITING,         "unions: allow castle visiting"},
    {Settings::UNIONS_ALLOW_VIEW_MAPS,               "unions: allow view maps"},
    {Settings::BATTLE_TROOP_DIRECTION,               "battle: troop direction to move"},
    {Settings::BATTLE_SOFT_WAIT,                     "battle: soft wait troop"},
    {Settings::BATTLE_OBJECTS_ARCHERS_PENALTY,       "battle: high objects are an obstacle for archers"},
    {Settings::BATTLE_MERGE_ARMIES,                  "battle: merge armies for hero from castle"},
    {Settings::BATTLE_ARCHMAGE_RESIST_BAD_SPELLS,    "battle: archmage can resists (20%) bad spells"},
    {Settings::BATTLE_MAGIC_TROOP_RESIST,            "battle: magical creature resists (20%) the same magic"},
    {Settings::BATTLE_SKIP_INCREASE_DEFENSE,         "battle: skip increase +2 defense"},
    {Settings::GAME_SHOW_SYSTEM_INFO,                "game: show system info"},
    {Settings::GAME_AUTOSAVE_ON,                     "game: autosave on"},
    {Settings::GAME_AUTOSAVE_BEGIN_OF_DAY,           "game: autosave will be made at the beginning of the day"},
    {Settings::GAME_USE_FADE,                        "game: use fade"},
    {Settings::GAME_SHOW_SDL_LOGO,                   "game: show SDL logo"},
    {Settings::GAME_EVIL_INTERFACE,                  "game: use evil interface"},
    {Settings::GAME_DYNAMIC_CASTLE_INTERFACE,        "game: also use dynamic interface for castles"},
    {Settings::GAME_HIDE_INTERFACE,                  "game: hide interface"},
    {Settings::POCKET_HIDE_CURSOR,                   "pocketpc: hide cursor"},
    {Settings::POCKET_TAP_MODE,                      "pocketpc: tap mode"},
    {Settings::POCKET_DRAG_DROP_SCROLL,              "pocketpc: drag&drop gamearea as scroll"},
    {Settings::POCKET_LOW_RESOLUTION,                "pocketpc: low display resolution (needs restart)"},
    {Settings::POCKET_LOW_MEMORY,                    "pocketpc: low memory"},
};
// clang-format on

}  // namespace

// Reuses the const overload so that the group switch exists once. The const_cast is allowed
// because this overload can only be called on a non-const Settings.
std::uint32_t* Settings::OptionWord(std::uint32_t id) {
  return const_cast<std::uint32_t*>(static_cast<const Settings*>(this)->OptionWord(id));
}

// Groups 0 and 5 to 15 have no word and give nullptr, which a caller must test before it touches
// the bits.
const std::uint32_t* Settings::OptionWord(std::uint32_t id) const {
  switch (id >> kGroupShift) {
    case kGroupGame:
      return &opt_game_;
    case kGroupWorld:
      return &opt_world_;
    case kGroupAddons:
      return &opt_addons_;
    case kGroupBattle:
      return &opt_battle_;
    default:
      return nullptr;
  }
}

// True if at least one flag bit of the id is set, so an id combining several flags of one group
// asks for any of them. An unknown group counts as off.
bool Settings::ExtModes(std::uint32_t id) const {
  const std::uint32_t* word = OptionWord(id);
  return word != nullptr && (*word & id & kBitsMask) != 0;
}

// Without the mask the group number would be stored in the word as well. An unknown group changes
// nothing.
void Settings::ExtSetModes(std::uint32_t id) {
  if (std::uint32_t* word = OptionWord(id)) *word |= id & kBitsMask;
}

// The mask is applied before the inversion, so the group bits of the id clear nothing: with id
// 0x10000002 a word of 0x7 becomes 0x5.
void Settings::ExtResetModes(std::uint32_t id) {
  if (std::uint32_t* word = OptionWord(id)) *word &= ~(id & kBitsMask);
}

// Looks for the exact id, so two ids combined find no row. An id that is not in the table gives
// nullptr, which a caller must test for before using the text.
const char* Settings::ExtName(std::uint32_t id) {
  const auto it = std::ranges::find(kExtOptions, id, &ExtOption::id);
  return it != std::end(kExtOptions) ? _(it->description) : nullptr;
}

// Changes the option in memory only; it reaches the options file when SaveOptions() writes the
// option words.
void Settings::SetExtGameBattleMouseShadow(bool on) {
  on ? ExtSetModes(GAME_BATTLE_MOUSE_SHADOW) : ExtResetModes(GAME_BATTLE_MOUSE_SHADOW);
}

void Settings::SetExtGameBattleMoveShadow(bool on) {
  on ? ExtSetModes(GAME_BATTLE_MOVE_SHADOW) : ExtResetModes(GAME_BATTLE_MOVE_SHADOW);
}

void Settings::SetExtGameBattleShowGrid(bool on) {
  on ? ExtSetModes(GAME_BATTLE_SHOW_GRID) : ExtResetModes(GAME_BATTLE_SHOW_GRID);
}

void Settings::SetExtGameEvilInterface(bool on) {
  on ? ExtSetModes(GAME_EVIL_INTERFACE) : ExtResetModes(GAME_EVIL_INTERFACE);
}

// Runs again after later mode changes, so a repeated call must not spoil the result of an earlier
// one. The steps build on each other: tile alignment clears the hide-interface option, a small
// screen may set it again, and the last step acts on what is then set. The result tells whether
// the interface is hidden, not whether the call succeeded.
bool Settings::PostLoad() {
  if (TileAlignedMode()) {
    ExtResetModes(GAME_HIDE_INTERFACE);
    // Cuts each side down to whole tiles: 1000 x 700 becomes 992 x 672. The small-screen limits
    // 640 and 480 are multiples of 32 themselves, so a side at or above its limit stays there.
    video_mode_.w -= video_mode_.w % kTileSize;
    video_mode_.h -= video_mode_.h % kTileSize;
  }

  if (SmallScreen()) {
    // Saved only once, ahead of the switches below. A second copy would record flags that the
    // small mode has already changed, and DropSmallModeSwitches() would then bring those back
    // instead of the earlier ones.
    if (!before_small_mode_) before_small_mode_ = Switches{flags_, ExtGameHideInterface()};
    SetFlag(FLAG_POCKET_PC, true);
    ExtSetModes(GAME_HIDE_INTERFACE);
  }

  // Tested after the small-screen step, so a small screen keeps these three. Otherwise they are
  // cleared even if the options file had them on; the other two pocketpc options in the table are
  // left as they are.
  if (!PocketPC()) {
    ExtResetModes(POCKET_HIDE_CURSOR);
    ExtResetModes(POCKET_TAP_MODE);
    ExtResetModes(POCKET_LOW_MEMORY);
  }

  // The hide-interface adventure screen starts with only its control panel.
  if (ExtGameHideInterface()) {
    // There is no opposite branch: with the option off, these flags stay as they are. After a
    // small mode it is DropSmallModeSwitches() that restores the earlier ones.
    SetFlag(FLAG_SHOW_RADAR | FLAG_SHOW_ICONS | FLAG_SHOW_BUTTONS | FLAG_SHOW_STATUS, false);
    SetFlag(FLAG_SHOW_CONTROL_PANEL, true);
  }

  return ExtGameHideInterface();
}
