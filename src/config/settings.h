#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"

class Players;
struct ScreenSizes;
namespace Tiny {
class Config;
}
namespace Maps {
struct FileInfo;
}

// Debug categories: a 2-bit level each in the debug word.
enum debug_t : std::uint16_t {
  DBG_ENGINE = 0x000C,
  DBG_GAME = 0x0030,
  DBG_BATTLE = 0x00C0,
  DBG_AI = 0x0300,
  DBG_NETWORK = 0x0C00,
  DBG_ROUTE = 0x3000,
  DBG_DEVMODE = 0xC000,
};
// The developer aids are on from this level of DBG_DEVMODE.
constexpr int kDeveloperLevel = 2;

// How the program runs: global flags, extended options, directories, volumes, speeds, the scenario
// being set up or played and its players. One object, reached through Settings::Get.
class Settings {
 public:
  // Extended options: the top four bits pick the option word (1 game, 2 world, 3 addons, 4 battle),
  // the low 28 bits are the option's bit in that word.
  // clang-format off
  enum ext_t : std::uint32_t {
    GAME_REWRITE_CONFIRM                 = 0x10000040,
    GAME_AUTOSAVE_CONFIRM                = 0x10004000,
    GAME_REMEMBER_LAST_FOCUS             = 0x10000020,
    GAME_REMEMBER_LAST_FILENAME          = 0x10008000,
    GAME_BATTLE_SHOW_GRID                = 0x10020000,
    GAME_BATTLE_MOUSE_SHADOW             = 0x10040000,
    GAME_BATTLE_MOVE_SHADOW              = 0x10080000,
    GAME_BATTLE_SHOW_DAMAGE              = 0x10100000,
    GAME_PICKUP_ARTIFACT_DIALOG          = 0x10200000,
    GAME_CASTLE_FLASH_BUILDING           = 0x10000080,
    WORLD_SHOW_VISITED_CONTENT           = 0x20000001,
    WORLD_SCOUTING_EXTENDED              = 0x20000040,
    WORLD_ABANDONED_MINE_RANDOM          = 0x20000002,
    WORLD_SAVE_MONSTER_BATTLE            = 0x20000004,
    WORLD_ALLOW_SET_GUARDIAN             = 0x20000008,
    WORLD_NO_REQUIREMENTS_FOR_ARTIFACTS  = 0x20000010,
    WORLD_ONLY_FIRST_MONSTER_ATTACK      = 0x20000080,
    WORLD_EAGLE_EYE_AS_SCHOLAR           = 0x20000100,
    WORLD_BUY_SPELL_BOOK_FROM_SHRINE     = 0x20000200,
    WORLD_BAN_WEEK_OF                    = 0x20000400,
    WORLD_NEW_VERSION_WEEK_OF            = 0x20040000,
    WORLD_BAN_PLAGUES                    = 0x20000800,
    WORLD_MONTH_OF_MONSTERS_NO_PLACEMENT = 0x20010000,
    WORLD_CRYSTAL_BALL_ADDS_SPELLS       = 0x20000020,
    WORLD_ARTESIAN_SPRING_SEPARATELY     = 0x30000002,
    CASTLE_ALLOW_BUY_FROM_WELL           = 0x20100000,
    CASTLE_ALLOW_GUARDIANS               = 0x20080000,
    CASTLE_MAGE_GUILD_RESTORE_POINTS     = 0x30000001,
    HEROES_LEARN_SPELLS_WITH_DAY         = 0x20200000,
    HEROES_FIXED_RACE_WITH_PORTRAIT      = 0x20400000,
    HEROES_RECRUIT_COST_BY_LEVEL         = 0x20800000,
    HEROES_REMEMBER_POINTS_FOR_RETREAT   = 0x21000000,
    HEROES_SURRENDERING_GIVE_EXP         = 0x22000000,
    HEROES_RECALCULATE_MOVEMENT          = 0x24000000,
    HEROES_PATROL_ALLOW_PICKUP           = 0x28000000,
    HEROES_AFTER_BATTLE_MOVE_TO_TARGET   = 0x20008000,
    HEROES_ALLOW_TRANSCRIBING_SCROLLS    = 0x20020000,
    UNIONS_ALLOW_HEROES_MEETINGS         = 0x20001000,
    UNIONS_ALLOW_CASTLE_VISITING         = 0x20002000,
    UNIONS_ALLOW_VIEW_MAPS               = 0x20004000,
    BATTLE_TROOP_DIRECTION               = 0x40008000,
    BATTLE_SOFT_WAIT                     = 0x40010000,
    BATTLE_OBJECTS_ARCHERS_PENALTY       = 0x42000000,
    BATTLE_MERGE_ARMIES                  = 0x40100000,
    BATTLE_ARCHMAGE_RESIST_BAD_SPELLS    = 0x40001000,
    BATTLE_MAGIC_TROOP_RESIST            = 0x40002000,
    BATTLE_SKIP_INCREASE_DEFENSE         = 0x40200000,
    GAME_SHOW_SYSTEM_INFO                = 0x10000100,
    GAME_AUTOSAVE_ON                     = 0x10000200,
    GAME_AUTOSAVE_BEGIN_OF_DAY           = 0x10000010,
    GAME_USE_FADE                        = 0x10000400,
    GAME_SHOW_SDL_LOGO                   = 0x10000800,
    GAME_EVIL_INTERFACE                  = 0x10001000,
    GAME_DYNAMIC_CASTLE_INTERFACE        = 0x10010000,
    GAME_HIDE_INTERFACE                  = 0x10002000,
    POCKET_HIDE_CURSOR                   = 0x10400000,
    POCKET_TAP_MODE                      = 0x11000000,
    POCKET_DRAG_DROP_SCROLL              = 0x12000000,
    POCKET_LOW_RESOLUTION                = 0x14000000,
    POCKET_LOW_MEMORY                    = 0x10800000,
  };
  // clang-format on

  static Settings& Get();

  Settings();
  Settings(Settings&&) noexcept;
  Settings& operator=(Settings&&) noexcept;
  ~Settings();

  std::uint8_t MajorVersion() const { return major_version_; }
  std::uint8_t MinorVersion() const { return minor_version_; }
  const std::string& BuildVersion() const { return version_text_; }
  // The optional suffix of the version text; a saved game carries it.
  const std::string& BuildText() const { return build_text_; }
  void SetBuildText(const std::string& text) { build_text_ = text; }

  std::uint16_t Debug() const { return debug_; }
  void SetDebug(std::uint16_t debug) { debug_ = debug; }
  // True when any category of `categories` is at `level` or above.
  static bool isDebug(std::uint16_t categories, int level);
  // The developer aids: the whole map shown, every walk drawn, the allowance, the hero of the developer.
  static bool isDeveloperMode() { return isDebug(DBG_DEVMODE, kDeveloperLevel); }
  static const char* DebugCategoryName(std::uint16_t mask);

  // The smallest layouts are drawn for this size; no video mode is smaller.
  static constexpr Size kSmallestVideoMode{320, 240};
  // 0 x 0 while no mode is chosen.
  const Size& VideoMode() const { return video_mode_; }
  void SetAutoVideoMode();
  // Start-up's mode: the display's largest for "auto", otherwise the configured one; either fitted to the
  // screen it opens on, as SDL tells it for a full screen and for a window.
  void ChooseVideoMode();
  bool SmallScreen() const;
  std::uint32_t DisplayFlags() const;
  const std::string& VideoDriver() const { return video_driver_; }

  const std::string& LocalPrefix() const { return local_prefix_; }
  void SetLocalPrefix(const char* dir);
  const std::string& DataDirectory() const { return data_directory_; }
  const std::list<std::string>& MapsDirectories() const { return maps_directories_; }

  const std::string& FontsNormal() const { return font_normal_; }
  const std::string& FontsSmall() const { return font_small_; }
  std::uint8_t FontsNormalSize() const { return font_normal_size_; }
  std::uint8_t FontsSmallSize() const { return font_small_size_; }
  const std::string& Language() const { return language_; }
  void SetLanguage(const std::string& language) { language_ = language; }
  const std::string& MapsCharset() const { return maps_charset_; }
  bool FontsNormalRenderBlended() const;
  bool FontsSmallRenderBlended() const;
  bool Unicode() const;
  void SetUnicode(bool on);

  bool Sound() const;
  void ResetSound();
  bool Music() const;
  bool MusicExt() const;
  bool MusicCD() const;
  bool MusicMIDI() const;
  bool MusicExtOrCD() const;
  void ResetMusic();
  std::uint8_t SoundVolume() const { return sound_volume_; }
  void SetSoundVolume(std::uint8_t volume);
  std::uint8_t MusicVolume() const { return music_volume_; }
  void SetMusicVolume(std::uint8_t volume);
  const std::string& PlayMusCommand() const { return playmus_command_; }

  std::uint8_t HeroesMoveSpeed() const { return heroes_speed_; }
  void SetHeroesMoveSpeed(std::uint8_t speed);
  std::uint8_t AIMoveSpeed() const { return ai_speed_; }
  void SetAIMoveSpeed(std::uint8_t speed);
  std::uint8_t BattleSpeed() const { return battle_speed_; }
  void SetBattleSpeed(std::uint8_t speed);
  // Pixels per scroll step of the adventure map: 4, 8, 16 or 32.
  std::uint8_t ScrollSpeed() const { return scroll_speed_; }
  void SetScrollSpeed(std::uint8_t speed);

  std::uint8_t GameDifficulty() const { return game_difficulty_; }
  void SetGameDifficulty(std::uint8_t difficulty) { game_difficulty_ = difficulty; }
  // The colour of the player at the controls; only one of the six colour bits is stored, else 0.
  std::uint32_t CurrentColor() const { return current_color_; }
  void SetCurrentColor(std::uint32_t color);
  // The colour of the kingdom whose turn runs; same rule.
  std::uint32_t TurnColor() const { return turn_color_; }
  void SetTurnColor(std::uint32_t color);
  std::uint8_t GameType() const { return game_type_; }
  void SetGameType(std::uint8_t type) { game_type_ = type; }
  bool isGameType(std::uint8_t types) const { return (game_type_ & types) != 0; }
  bool LoadedGame() const;
  std::uint8_t PreferredCountPlayers() const { return preferred_count_players_; }
  void SetPreferredCountPlayers(std::uint8_t count);

  Players& GetPlayers() { return *players_; }
  const Players& GetPlayers() const { return *players_; }
  bool isUnion(std::uint8_t color1, std::uint8_t color2) const;
  std::uint8_t GetUnions(std::uint8_t color) const;

  Maps::FileInfo& CurrentFileInfo() { return *current_maps_file_; }
  const Maps::FileInfo& CurrentFileInfo() const { return *current_maps_file_; }
  // Makes the header the current scenario and rebuilds the players from it.
  void SetCurrentFileInfo(const Maps::FileInfo& info);
  // Reads the header of the scenario file at path; on success it becomes the current one.
  bool LoadFileMaps(const std::string& path);
  const std::string& MapsFile() const;
  const std::string& MapsName() const;
  const std::string& MapsDescription() const;
  std::uint8_t MapsDifficulty() const;
  std::uint16_t MapsWidth() const;
  bool AllowChangeRace(std::uint8_t color) const;
  bool MapsStartWithHero() const;

  std::uint16_t ConditionWins() const;
  std::uint16_t ConditionLoss() const;
  bool WinsCompAlsoWins() const;
  bool WinsAllowNormalVictory() const;
  std::uint8_t WinsFindArtifactID() const;
  bool WinsFindUltimateArtifact() const;
  std::uint32_t WinsAccumulateGold() const;
  std::uint16_t WinsSidePart() const;
  std::int32_t WinsMapsIndexObject() const;
  std::int32_t LossMapsIndexObject() const;
  std::uint16_t LossCountDays() const;

  // Saved places of the floating windows of the hide-interface adventure screen; (0, 0) = default place.
  const Point& PosRadar() const { return pos_radar_; }
  const Point& PosButtons() const { return pos_buttons_; }
  const Point& PosIcons() const { return pos_icons_; }
  const Point& PosStatus() const { return pos_status_; }
  void SetPosRadar(const Point& pos) { pos_radar_ = pos; }
  void SetPosButtons(const Point& pos) { pos_buttons_ = pos; }
  void SetPosIcons(const Point& pos) { pos_icons_ = pos; }
  void SetPosStatus(const Point& pos) { pos_status_ = pos; }
  bool ShowRadar() const;
  bool ShowButtons() const;
  bool ShowIcons() const;
  bool ShowStatus() const;
  bool ShowControlPanel() const;
  void SetShowRadar(bool on);
  void SetShowButtons(bool on);
  void SetShowIcons(bool on);
  void SetShowStatus(bool on);
  void SetShowControlPanel(bool on);

  bool PocketPC() const;
  bool NoGUI() const;
  void SetNoGUI(bool on);
  bool ExpansionData() const;
  void SetExpansionData(bool on);
  bool AltResource() const;
  bool TileAlignedMode() const;
  void SetTileAlignedMode();

  // Bytes; 0 means no limit.
  std::uint32_t MemoryLimit() const { return memory_limit_; }
  void SetMemoryLimit(std::uint32_t limit) { memory_limit_ = limit; }
  std::uint16_t Port() const { return port_; }

  // The configuration file: one "key = value" per line.
  bool Read(const std::string& path);
  // The settings in the configuration file's format; also the report printed after a fatal error.
  std::string String() const;
  bool Save(const std::string& path) const;

  // The options file <prefix>/tarvex.bin: the option words and the window positions.
  void LoadOptions();
  // False, with the old file kept, when the file cannot be written.
  bool SaveOptions() const;
  // The write at program exit, skipped (true) when the game in progress came from a saved file.
  bool SaveOptionsAtExit() const;

  // The option words of the game, world and battle groups, as a saved game stores them.
  std::uint32_t GameOptions() const { return opt_game_; }
  std::uint32_t WorldOptions() const { return opt_world_; }
  std::uint32_t BattleOptions() const { return opt_battle_; }
  void SetWorldOptions(std::uint32_t word) { opt_world_ = word; }
  void SetBattleOptions(std::uint32_t word) { opt_battle_ = word; }
  bool ExtModes(std::uint32_t id) const;
  void ExtSetModes(std::uint32_t id);
  void ExtResetModes(std::uint32_t id);
  // The description of an option, or null for an id that names none.
  static const char* ExtName(std::uint32_t id);
  // Makes the options, the flags and the video mode agree; answers whether "hide interface" is on.
  bool PostLoad();

  bool ExtGameRewriteConfirm() const { return ExtModes(GAME_REWRITE_CONFIRM); }
  bool ExtGameAutosaveConfirm() const { return ExtModes(GAME_AUTOSAVE_CONFIRM); }
  bool ExtGameRememberLastFocus() const { return ExtModes(GAME_REMEMBER_LAST_FOCUS); }
  bool ExtGameRememberLastFilename() const { return ExtModes(GAME_REMEMBER_LAST_FILENAME); }
  bool ExtGameBattleShowGrid() const { return ExtModes(GAME_BATTLE_SHOW_GRID); }
  bool ExtGameBattleMouseShadow() const { return ExtModes(GAME_BATTLE_MOUSE_SHADOW); }
  bool ExtGameBattleMoveShadow() const { return ExtModes(GAME_BATTLE_MOVE_SHADOW); }
  bool ExtGameBattleShowDamage() const { return ExtModes(GAME_BATTLE_SHOW_DAMAGE); }
  bool ExtGamePickupArtifactDialog() const { return ExtModes(GAME_PICKUP_ARTIFACT_DIALOG); }
  bool ExtGameCastleFlashBuilding() const { return ExtModes(GAME_CASTLE_FLASH_BUILDING); }
  bool ExtWorldShowVisitedContent() const { return ExtModes(WORLD_SHOW_VISITED_CONTENT); }
  bool ExtWorldScoutingExtended() const { return ExtModes(WORLD_SCOUTING_EXTENDED); }
  bool ExtWorldAbandonedMineRandom() const { return ExtModes(WORLD_ABANDONED_MINE_RANDOM); }
  bool ExtWorldSaveMonsterBattle() const { return ExtModes(WORLD_SAVE_MONSTER_BATTLE); }
  bool ExtWorldAllowSetGuardian() const { return ExtModes(WORLD_ALLOW_SET_GUARDIAN); }
  bool ExtWorldNoRequirementsForArtifacts() const { return ExtModes(WORLD_NO_REQUIREMENTS_FOR_ARTIFACTS); }
  bool ExtWorldOnlyFirstMonsterAttack() const { return ExtModes(WORLD_ONLY_FIRST_MONSTER_ATTACK); }
  bool ExtWorldEagleEyeAsScholar() const { return ExtModes(WORLD_EAGLE_EYE_AS_SCHOLAR); }
  bool ExtWorldBuySpellBookFromShrine() const { return ExtModes(WORLD_BUY_SPELL_BOOK_FROM_SHRINE); }
  bool ExtWorldBanWeekOf() const { return ExtModes(WORLD_BAN_WEEK_OF); }
  bool ExtWorldNewVersionWeekOf() const { return ExtModes(WORLD_NEW_VERSION_WEEK_OF); }
  bool ExtWorldBanPlagues() const { return ExtModes(WORLD_BAN_PLAGUES); }
  bool ExtWorldMonthOfMonstersNoPlacement() const { return ExtModes(WORLD_MONTH_OF_MONSTERS_NO_PLACEMENT); }
  bool ExtWorldCrystalBallAddsSpells() const { return ExtModes(WORLD_CRYSTAL_BALL_ADDS_SPELLS); }
  bool ExtWorldArtesianSpringSeparately() const { return ExtModes(WORLD_ARTESIAN_SPRING_SEPARATELY); }
  bool ExtCastleAllowBuyFromWell() const { return ExtModes(CASTLE_ALLOW_BUY_FROM_WELL); }
  bool ExtCastleAllowGuardians() const { return ExtModes(CASTLE_ALLOW_GUARDIANS); }
  bool ExtCastleMageGuildRestorePoints() const { return ExtModes(CASTLE_MAGE_GUILD_RESTORE_POINTS); }
  bool ExtHeroesLearnSpellsWithDay() const { return ExtModes(HEROES_LEARN_SPELLS_WITH_DAY); }
  bool ExtHeroesFixedRaceWithPortrait() const { return ExtModes(HEROES_FIXED_RACE_WITH_PORTRAIT); }
  bool ExtHeroesRecruitCostByLevel() const { return ExtModes(HEROES_RECRUIT_COST_BY_LEVEL); }
  bool ExtHeroesRememberPointsForRetreat() const { return ExtModes(HEROES_REMEMBER_POINTS_FOR_RETREAT); }
  bool ExtHeroesSurrenderingGiveExp() const { return ExtModes(HEROES_SURRENDERING_GIVE_EXP); }
  bool ExtHeroesRecalculateMovement() const { return ExtModes(HEROES_RECALCULATE_MOVEMENT); }
  bool ExtHeroesPatrolAllowPickup() const { return ExtModes(HEROES_PATROL_ALLOW_PICKUP); }
  bool ExtHeroesAfterBattleMoveToTarget() const { return ExtModes(HEROES_AFTER_BATTLE_MOVE_TO_TARGET); }
  bool ExtHeroesAllowTranscribingScrolls() const { return ExtModes(HEROES_ALLOW_TRANSCRIBING_SCROLLS); }
  bool ExtUnionsAllowHeroesMeetings() const { return ExtModes(UNIONS_ALLOW_HEROES_MEETINGS); }
  bool ExtUnionsAllowCastleVisiting() const { return ExtModes(UNIONS_ALLOW_CASTLE_VISITING); }
  bool ExtUnionsAllowViewMaps() const { return ExtModes(UNIONS_ALLOW_VIEW_MAPS); }
  bool ExtBattleTroopDirection() const { return ExtModes(BATTLE_TROOP_DIRECTION); }
  bool ExtBattleSoftWait() const { return ExtModes(BATTLE_SOFT_WAIT); }
  bool ExtBattleObjectsArchersPenalty() const { return ExtModes(BATTLE_OBJECTS_ARCHERS_PENALTY); }
  bool ExtBattleMergeArmies() const { return ExtModes(BATTLE_MERGE_ARMIES); }
  bool ExtBattleArchmageResistBadSpells() const { return ExtModes(BATTLE_ARCHMAGE_RESIST_BAD_SPELLS); }
  bool ExtBattleMagicTroopResist() const { return ExtModes(BATTLE_MAGIC_TROOP_RESIST); }
  bool ExtBattleSkipIncreaseDefense() const { return ExtModes(BATTLE_SKIP_INCREASE_DEFENSE); }
  bool ExtGameShowSystemInfo() const { return ExtModes(GAME_SHOW_SYSTEM_INFO); }
  bool ExtGameAutosaveOn() const { return ExtModes(GAME_AUTOSAVE_ON); }
  bool ExtGameAutosaveBeginOfDay() const { return ExtModes(GAME_AUTOSAVE_BEGIN_OF_DAY); }
  bool ExtGameUseFade() const { return ExtModes(GAME_USE_FADE); }
  bool ExtGameShowSDLLogo() const { return ExtModes(GAME_SHOW_SDL_LOGO); }
  bool ExtGameEvilInterface() const { return ExtModes(GAME_EVIL_INTERFACE); }
  bool ExtGameDynamicCastleInterface() const { return ExtModes(GAME_DYNAMIC_CASTLE_INTERFACE); }
  bool ExtGameHideInterface() const { return ExtModes(GAME_HIDE_INTERFACE); }
  bool ExtPocketHideCursor() const { return ExtModes(POCKET_HIDE_CURSOR); }
  bool ExtPocketTapMode() const { return ExtModes(POCKET_TAP_MODE); }
  bool ExtPocketDragDropScroll() const { return ExtModes(POCKET_DRAG_DROP_SCROLL); }
  bool ExtPocketLowResolution() const { return ExtModes(POCKET_LOW_RESOLUTION); }
  bool ExtPocketLowMemory() const { return ExtModes(POCKET_LOW_MEMORY); }

  void SetExtGameBattleMouseShadow(bool on);
  void SetExtGameBattleMoveShadow(bool on);
  void SetExtGameBattleShowGrid(bool on);
  void SetExtGameEvilInterface(bool on);

 private:
  // The parts of Read: the on and off keys, the fonts and language, the music kind, volumes and speeds.
  void ReadSwitches(const Tiny::Config& config);
  void ReadFonts(const Tiny::Config& config);
  void ReadMusicKind(const Tiny::Config& config);
  void ReadVolumesAndSpeeds(const Tiny::Config& config);
  // "W x H" in any case, "auto" (0 x 0) for the display's largest; the default mode for anything else.
  Size ParseVideoMode(const char* text) const;
  // The pocket-device layouts are landscape: there, and for a small mode, a portrait mode is turned.
  static Size TurnedForLayouts(Size mode, bool pocket);
  // A mode that does not fit the screen as it opens (full screen within a mode SDL lists, a window within
  // the screen as it stands) becomes the largest that fits, landscape for the pocket-device layouts; a
  // full-screen mode that no listed mode can hold opens in a window; where no landscape smallest layout
  // fits, that layout opens in a window all the same. Each says so in one line on standard error, and the
  // pocket flags, full screen and layout are those of the mode opened. A screen that tells no size keeps
  // any mode. `automatic`: the mode is the display's largest, chosen as no mode was written.
  void FitVideoModeToScreen(const ScreenSizes& full_screen, const ScreenSizes& window, bool automatic);
  // Undoes what a small mode switched on (pocket-device mode, its full screen, the hidden interface),
  // for a mode that is not small.
  void DropSmallModeSwitches();
  // Pocket-device mode opens full screen unless the configuration file says "fullscreen = off".
  bool PocketFullScreen(bool pocket, bool full_screen) const { return full_screen || (pocket && !window_written_); }

  static constexpr std::uint16_t kDefaultPort = 5154;
  // Every debug category but the developer aids at level 1.
  static constexpr std::uint16_t kDefaultDebug = 0x1554;

  // The global mode flags.
  enum flag_t : std::uint32_t {
    FLAG_EXPANSION_DATA = 0x4,
    FLAG_POCKET_PC = 0x10,
    FLAG_NO_GUI = 0x20,
    FLAG_SHOW_CONTROL_PANEL = 0x100,
    FLAG_SHOW_RADAR = 0x200,
    FLAG_SHOW_ICONS = 0x400,
    FLAG_SHOW_BUTTONS = 0x800,
    FLAG_SHOW_STATUS = 0x1000,
    FLAG_FONT_SMALL_BLENDED = 0x20000,
    FLAG_FONT_NORMAL_BLENDED = 0x40000,
    FLAG_FULL_SCREEN = 0x400000,
    FLAG_SOFTWARE_SURFACE = 0x800000,
    FLAG_SOUND = 0x1000000,
    FLAG_MUSIC_EXT = 0x2000000,
    FLAG_MUSIC_CD = 0x4000000,
    FLAG_MUSIC_MIDI = 0x8000000,
    FLAG_MUSIC_ANY = FLAG_MUSIC_EXT | FLAG_MUSIC_CD | FLAG_MUSIC_MIDI,
    FLAG_TILE_ALIGNED = 0x20000000,
    FLAG_UNICODE = 0x40000000,
    FLAG_ALT_RESOURCE = 0x80000000,
  };

  std::uint32_t* OptionWord(std::uint32_t id);
  const std::uint32_t* OptionWord(std::uint32_t id) const;
  bool isFlag(std::uint32_t flag) const { return (flags_ & flag) != 0; }
  void SetFlag(std::uint32_t flag, bool on);

  std::uint32_t flags_;
  std::uint32_t opt_game_;
  std::uint32_t opt_battle_;
  std::uint32_t opt_world_;
  std::uint32_t opt_addons_;
  std::uint8_t major_version_;
  std::uint8_t minor_version_;
  std::string build_text_;
  std::uint16_t debug_;
  Size video_mode_;
  // The "videomode" value as the configuration file wrote it; empty without the line.
  std::string video_mode_text_;
  // Whether the configuration file says "fullscreen = off".
  bool window_written_ = false;
  std::uint8_t game_difficulty_;
  std::uint32_t current_color_;
  std::uint32_t turn_color_;
  std::string version_text_;
  std::string data_directory_;
  std::string local_prefix_;
  std::list<std::string> maps_directories_;
  std::string font_normal_;
  std::string font_small_;
  std::string language_;
  std::string maps_charset_;
  std::uint8_t font_normal_size_;
  std::uint8_t font_small_size_;
  std::unique_ptr<Maps::FileInfo> current_maps_file_;
  std::uint8_t sound_volume_;
  std::uint8_t music_volume_;
  std::uint8_t heroes_speed_;
  std::uint8_t ai_speed_;
  std::uint8_t scroll_speed_;
  std::uint8_t battle_speed_;
  std::uint8_t game_type_;
  std::uint8_t preferred_count_players_;
  std::string playmus_command_;
  std::string video_driver_;
  std::uint16_t port_;
  std::uint32_t memory_limit_;
  Point pos_radar_;
  Point pos_buttons_;
  Point pos_icons_;
  Point pos_status_;
  std::unique_ptr<Players> players_;
  // The flags and the hidden interface as they stood before a small mode first switched pocket-device
  // mode and the hidden interface on; empty until it did.
  struct Switches {
    std::uint32_t flags;
    bool hidden_interface;
  };
  std::optional<Switches> before_small_mode_;
};
