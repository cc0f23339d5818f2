/*
 * Shows what lies under the mouse on the adventure map in a popup that stays while the right
 * button is held. For a tile, a caption is composed first, by the kind of object, and then drawn;
 * for a hero or a castle the popup is filled directly from the object. How much is told depends on
 * the hero in focus, whose scouting level for the tile runs from nothing up to exact numbers, on
 * what the current player owns or has visited, and on a setting for visited content. The popups
 * share one routine that places the sprite, saves the screen under it, draws once and waits.
 */
#include "dialogs/quick_info.h"

#include <array>
#include <cstdlib>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "dialogs/saved_screen.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/rand.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/focus.h"
#include "gui/cursor.h"
#include "gui/text.h"
#include "interface/game_area.h"
#include "resources/agg.h"
#include "rules/army.h"
#include "rules/artifact.h"
#include "rules/barrier_color.h"
#include "rules/color.h"
#include "rules/funds.h"
#include "rules/heading.h"
#include "rules/monster.h"
#include "rules/race.h"
#include "rules/skill.h"
#include "rules/spell.h"
#include "world/ground.h"
#include "world/maps.h"
#include "world/mp2.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {
// clang-format off
struct SizePhrase { uint32_t threshold; const char* text; };
// Ordered from the largest threshold down, because MonsterCaption takes the first row that the
// troop's threshold reaches. The last row has 0, so a phrase is always found.
constexpr std::array<SizePhrase, 9> kSizePhrases{{
    {1000, "A legion of\n%{monster}"},
    {500,  "Zounds of\n%{monster}"},
    {250,  "A swarm of\n%{monster}"},
    {100,  "A throng of\n%{monster}"},
    {50,   "A horde of\n%{monster}"},
    {20,   "Lots of\n%{monster}"},
    {10,   "A pack of\n%{monster}"},
    {5,    "Several\n%{monster}"},
    {0,    "A few\n%{monster}"},
}};

struct ColorFlag { uint32_t color; uint16_t frame; };
// Each frame is the left flag of a pair and the next number is the right one, which is why the
// frames go up in twos.
constexpr std::array<ColorFlag, 6> kFlags{{
    {Color::BLUE, 0}, {Color::GREEN, 2}, {Color::RED, 4}, {Color::YELLOW, 6}, {Color::ORANGE, 8}, {Color::PURPLE, 10},
}};
constexpr uint16_t kNoColorFlag = 12;

struct RaceLocator { uint8_t race; uint16_t castle; uint16_t town; };
// The castle and town columns are frames of LOCATORS. A race without a row gets no picture in the
// castle popup.
constexpr std::array<RaceLocator, 6> kLocators{{
    {Race::KNIGHT, 9, 15}, {Race::BARBARIAN, 10, 16}, {Race::SORCERESS, 11, 17},
    {Race::WARLOCK, 12, 18}, {Race::WIZARD, 13, 19}, {Race::NECROMANCER, 14, 20},
}};

// The values are used directly as frame numbers of MINILKMR, so their order must follow the
// sprites.
enum minilkmr_frame_t : uint16_t { LUCK_BAD = 0, LUCK_GOOD, LUCK_NEUTRAL, MORALE_BAD, MORALE_GOOD, MORALE_NEUTRAL };

// The highest scouting level. Captions also pass it in place of the hero's level when the player
// owns or has visited the object.
constexpr uint8_t  kExact          = 3;
constexpr uint32_t kSpreadLevel2   = 15;   // per cent of the count either way
constexpr uint32_t kSpreadLevel1   = 30;
constexpr int16_t  kCell           = 32;
constexpr uint16_t kCaptionWidth   = 118;
constexpr int16_t  kShadow         = 16;   // of the popup sprites, right and below

// Relative to the popup's corner, while the hero offsets below are relative to this area. The
// army's x of -5 therefore starts 28 - 5 = 23 pixels into the popup.
constexpr Rect     kHeroArea{28, 10, 146, 144};
constexpr int16_t  kHeroPortraitY  = 13;
constexpr int16_t  kLuckX          = 120;
constexpr int16_t  kMoraleX        = 10;
// Counted from the top of the area, not from the portrait; DrawModifier subtracts the portrait's
// 13 and puts a lone symbol 7 pixels below the portrait's top.
constexpr int16_t  kSingleSymbolY  = 20;
constexpr int16_t  kHeroFlagLeftEnd = 53;
constexpr int16_t  kHeroFlagRight  = 93;
constexpr int16_t  kRowStep        = 12;
constexpr int16_t  kLabelX         = 10;
constexpr int16_t  kValueX         = 85;
constexpr Point    kHeroArmy{-5, 114};
constexpr uint16_t kHeroArmyWidth  = 160;

// Works as the hero area does: the castle offsets below are taken from this rectangle, not from
// the popup.
constexpr Rect     kCastleArea{28, 12, 178, 140};
constexpr int16_t  kCastleNameY    = 5;
constexpr int16_t  kCastlePictureY = 23;
constexpr int16_t  kCastleFlagLeftEnd = 59;
constexpr int16_t  kCastleFlagRight = 119;
constexpr int16_t  kDefendersGap   = 5;
constexpr int16_t  kGuardianNameY  = 10;
constexpr int16_t  kGuardianPortraitY = 25;
constexpr int16_t  kNoneBelow      = 45;
constexpr Point    kCastleArmy{-5, 100};
constexpr uint16_t kCastleArmyWidth = 192;
constexpr uint8_t  kSeeGuardian    = 2;    // the Scouting value that shows a foreign castle's guardian
// clang-format on

const Heroes* FocusedHero() {
  // Null when the focus is not on a hero, for instance on a castle. Callers have to treat that as
  // having no scout.
  const Game::Focus& focus = Game::Focus::Get();
  return focus.Type() == Game::Focus::HEROES ? focus.GetHeroes() : nullptr;
}
uint8_t ScoutLevel(int32_t index) {
  const Heroes* hero = FocusedHero();
  return hero ? hero->GetScoutLevelForTile(index) : 0;
}
Kingdom& CurrentKingdom() { return world.GetKingdom(Settings::Get().CurrentColor()); }

std::string ObjectName(const Maps::Tiles& tile) { return MP2::String(tile.GetObject()); }
std::string MonsterName(const Monster& monster) { return String::Lower(monster.GetMultiName()); }
std::string InBrackets(const std::string& text) { return "\n(" + text + ")"; }
std::string Visited(bool visited) { return visited ? _("(already visited)") : _("(not visited)"); }

uint16_t FlagFrame(uint32_t color) {
  // A colour that is not in the table falls through to the pair of frames 12 and 13.
  for (const ColorFlag& flag : kFlags)
    if (flag.color == color) return flag.frame;
  return kNoColorFlag;
}

// The flags of a colour beside a picture: the left one ends at left_end, the right one starts at right.
void DrawFlags(uint32_t color, int16_t left_end, int16_t right, int16_t y) {
  const uint16_t frame = FlagFrame(color);
  const Sprite& left = AGG::GetICN(ICN::FLAG32, frame);
  Display& display = Display::Get();
  // The left flag is placed by its right edge, so its width may change without opening a gap to
  // the picture.
  display.Blit(left, int16_t(left_end - left.GetWidth()), y);
  display.Blit(AGG::GetICN(ICN::FLAG32, uint16_t(frame + 1)), right, y);
}

void CentreText(const std::string& text, const Rect& area, int16_t y) {
  TextItem(text, Font::SMALL).BlitCentred(area, y);
}
void CentreSprite(const Sprite& sprite, const Rect& area, int16_t y) {
  Display::Get().Blit(sprite, int16_t(area.x + (area.w - sprite.GetWidth()) / 2), y);
}

// Where a popup of the sprite goes for the mouse at the pointer: beside the cell under it, towards
// the middle of the map view.
Point PopupPos(const Sprite& popup, bool centred) {
  const Display& display = Display::Get();
  if (centred)
    return Point(int16_t((display.GetWidth() - popup.GetWidth()) / 2),
                 int16_t((display.GetHeight() - popup.GetHeight()) / 2));
  const Point& mouse = LocalEvent::Get().GetMouseCursor();
  const Rect& view = Interface::GameArea::Get().GetArea();
  // Integer division rounds the mouse down to the grid of cells: x = 200 gives (200 - 16) / 32 =
  // 5, so cx = 160. In a view 448 wide the middle is 16 + 224 = 240, which is not left of 160, so
  // the popup starts at 160 + 32 = 192. For cx = 320 it would go to the left instead, at 320 less
  // the popup's width.
  const int cx = (mouse.x - kShadow) / kCell * kCell;
  const int cy = (mouse.y - kShadow) / kCell * kCell;
  const int x = kShadow + view.w / 2 >= cx ? cx + kCell : cx - popup.GetWidth();
  const int y = kShadow + view.h / 2 >= cy ? cy + kCell : cy - popup.GetHeight();
  return Point(int16_t(x), int16_t(y));
}

// Draws the contents of a popup over the screen it saved, and waits for the right button to go up.
template <typename Contents>
void ShowPopup(ICN::icn_t icn, bool centred, Contents contents) {
  Cursor& cursor = Cursor::Get();
  // Hidden before the screen is saved and the popup drawn, so that the cursor's image gets into
  // neither.
  cursor.Hide();
  const Sprite& sprite = AGG::GetICN(icn, 0);
  const Point pos = PopupPos(sprite, centred);
  {
    // Lives for the inner block only, so it is gone before the cursor is shown and the display
    // flipped for the last time.
    const SavedScreen back(Rect(pos.x, pos.y, sprite.GetWidth(), sprite.GetHeight()));
    Display::Get().Blit(sprite, pos.x, pos.y);
    // Runs once, before the wait. The loop below draws nothing, so the popup doesn't change while
    // the button is held.
    contents(pos, sprite);
    cursor.Show();
    Display::Get().Flip();
    LocalEvent& le = LocalEvent::Get();
    // Also ends when the events do, so closing the program doesn't leave the popup waiting.
    while (le.HandleEvents() && le.MousePressRight()) {
    }
  }
  cursor.Show();
  Display::Get().Flip();
}

// The luck or morale symbols of a value: stacked for two or three, one for less.
void DrawModifier(int value, uint16_t bad, uint16_t good, uint16_t neutral, int16_t x, int16_t top) {
  const uint16_t frame = value < 0 ? bad : value > 0 ? good : neutral;
  const Sprite& symbol = AGG::GetICN(ICN::MINILKMR, frame);
  const int count = std::abs(value);
  // Covers 0 as well as 1 and -1: a value of 0 still shows one symbol, the neutral one.
  if (count < 2) {
    Display::Get().Blit(symbol, x, int16_t(top + kSingleSymbolY - kHeroPortraitY));
    return;
  }
  int16_t y = top;
  for (int i = 0; i < count; ++i) {
    Display::Get().Blit(symbol, x, y);
    // Stacked symbols overlap by one pixel: with a height of 12 they start at top, top + 11 and
    // top + 22.
    y = int16_t(y + symbol.GetHeight() - 1);
  }
}

bool isForeign(uint32_t color) {
  const Settings& conf = Settings::Get();
  // An ally's colour is not foreign, so allied armies and guardians are shown as fully as the
  // player's own.
  return color != conf.CurrentColor() && !conf.isUnion(uint8_t(color), uint8_t(conf.CurrentColor()));
}
}  // namespace

std::string ScoutedCountText(std::uint32_t count, std::uint8_t level) {
  // Any level other than 1, 2 and 3 gets words instead of a number, level 0 among them.
  if (level != 2 && level != 1 && level != kExact) return Army::SizeString(count);
  if (level == kExact) return std::to_string(count);
  // Rounded down, so small counts have no spread and come out exact: below 7 at level 2 and below
  // 4 at level 1.
  const uint32_t spread = count * (level == 2 ? kSpreadLevel2 : kSpreadLevel1) / 100;
  const uint32_t drawn = Rand::Get(count - spread, count + spread);
  // One end of the range is the drawn number and the other is the full spread on the far side of
  // the count, so the true count always lies within it without being its middle. For 40 at level 2
  // the spread is 6: a draw of 43 gives "34-43", and a draw of 36 gives "36-46". Each call draws
  // anew, so asking twice can give two ranges.
  const uint32_t low = drawn > count ? count - spread : drawn;
  const uint32_t high = drawn > count ? drawn : count + spread;
  std::string text = std::to_string(low);
  if (low != high) text += '-' + std::to_string(high);
  return text;
}

std::string GuardedObjectCaption(const Maps::Tiles& tile, std::uint8_t level) {
  // Mines are named after their resource; other objects, an abandoned mine included, keep the name
  // of their kind.
  std::string text =
      tile.GetObject() == MP2::OBJ_MINES ? std::string(Maps::GetMineName(tile.GetMineResource())) : ObjectName(tile);
  const Army::Troop troop(tile);
  // Without a valid troop on the tile the caption is the name alone, at any level.
  if (troop.isValid()) {
    std::string guard = _("guarded by %{count} of %{monster}");
    String::Replace(guard, "%{count}", ScoutedCountText(troop.GetCount(), level));
    String::Replace(guard, "%{monster}", MonsterName(troop));
    text += "\n" + guard;
  }
  return text;
}

std::string MonsterCaption(const Maps::Tiles& tile, std::uint8_t level) {
  const Army::Troop troop(tile);
  std::string text;
  // From level 1 on the caption has a number or a range. At level 0 the count is turned into a
  // threshold and the threshold into a phrase, so that the name of the monster fits into the
  // wording.
  if (level != 0) {
    text = _("%{count} %{monster}");
    String::Replace(text, "%{count}", ScoutedCountText(troop.GetCount(), level));
  } else {
    const uint32_t threshold = Army::GetSizeThreshold(troop.GetCount());
    for (const SizePhrase& phrase : kSizePhrases)
      if (threshold >= phrase.threshold) {
        text = _(phrase.text);
        break;
      }
  }
  String::Replace(text, "%{monster}", MonsterName(troop));
  return text;
}

std::string DwellingCaption(const Maps::Tiles& tile, std::uint8_t level) {
  std::string text = ObjectName(tile);
  // Comes before the count is read, so an unscouted dwelling doesn't even tell whether it is
  // empty.
  if (level == 0) return text;
  const uint32_t count = tile.GetMonsterCount();
  if (count == 0) return text + "\n" + _("(empty)");
  std::string available = _("(available: %{count})");
  String::Replace(available, "%{count}", ScoutedCountText(count, level));
  return text + "\n" + available;
}

std::string ResourceCaption(const Maps::Tiles& tile, bool show, std::uint8_t level) {
  std::string text = ObjectName(tile);
  // show and level are separate: with show set and level 0 the kind of resource is told without
  // its amount.
  if (!show) return text;
  const uint8_t kind = tile.GetQuantity1();
  text += "\n(" + std::string(Resource::String(kind));
  if (level != 0) {
    // Gold lies on the map in hundreds.
    const uint32_t count = kind == Resource::GOLD ? tile.GetQuantity2() * 100u : tile.GetQuantity2();
    text += ": " + ScoutedCountText(count, level);
  }
  return text + ")";
}

std::string ArtifactCaption(const Maps::Tiles& tile, bool show) {
  std::string text = ObjectName(tile);
  if (show) text += InBrackets(Artifact(tile.GetQuantity1()).GetName());
  return text;
}

std::string ShrineCaption(const Maps::Tiles& tile, const Heroes* hero, std::uint8_t level) {
  std::string text = ObjectName(tile);
  const uint8_t object = tile.GetObject();
  // Each kind of shrine needs a scouting level at least equal to its own number, so level 2
  // reveals the spell of the first two and not of the third.
  const bool shown = (object == MP2::OBJ_SHRINE1 && level >= 1) || (object == MP2::OBJ_SHRINE2 && level >= 2) ||
                     (object == MP2::OBJ_SHRINE3 && level == kExact);
  if (!shown) return text;
  const Spell spell(tile.GetQuantity1());
  text += InBrackets(spell.GetName());
  // Reached only when the spell is named, so the note can't hint at a spell that is still hidden.
  if (hero && hero->HasSpell(spell)) text += InBrackets(_("already learned"));
  return text;
}

std::string WitchHutCaption(const Maps::Tiles& tile, const Heroes* hero, bool show) {
  std::string text = ObjectName(tile);
  if (!show) return text;
  const uint8_t skill = tile.GetQuantity1();
  text += InBrackets(Skill::Secondary::String(skill));
  if (hero) {
    // Knowing the skill is tested first: a hero with full skills who has this one already is told
    // that he knows it.
    if (hero->isSkillLearned(skill))
      text += InBrackets(_("already knows this skill"));
    else if (hero->isSecondarySkillsFull())
      text += InBrackets(_("already has max skills"));
  }
  return text;
}

std::string HeroVisitedKindCaption(const Maps::Tiles& tile, const Heroes* hero) {
  std::string text = ObjectName(tile);
  // Asks by the kind of object, so having visited one makes the others of its kind read as
  // visited. HeroVisitedTileCaption asks about the single tile instead. Without a hero neither
  // says anything about visits.
  if (hero) text += '\n' + Visited(hero->isVisited(tile.GetObject()));
  return text;
}

std::string HeroVisitedTileCaption(const Maps::Tiles& tile, const Heroes* hero) {
  std::string text = ObjectName(tile);
  if (hero) text += '\n' + Visited(hero->isVisited(tile));
  return text;
}

std::string KingdomVisitedCaption(const Maps::Tiles& tile, const Kingdom& kingdom) {
  // Both outcomes are written here, visited or not, and no hero is needed, since the kingdom keeps
  // the record.
  return ObjectName(tile) + "\n" + Visited(kingdom.isVisited(tile));
}

std::string VisitedContentCaption(const Maps::Tiles& tile, const Kingdom& kingdom, bool show) {
  std::string text = ObjectName(tile);
  // Only a past visit is mentioned. An unvisited object shows just its name, so the player isn't
  // told that something may be left there.
  if (show && kingdom.isVisited(tile)) text += "\n" + Visited(true);
  return text;
}

std::string BarrierCaption(const Maps::Tiles& tile, const Kingdom& kingdom) {
  const uint8_t color = tile.GetQuantity1();
  std::string text = std::string(BarrierColor::String(color)) + " " + ObjectName(tile);
  // Only the tent gets the note; a barrier shows its colour and name even when the tent of that
  // colour has been visited.
  if (tile.GetObject() == MP2::OBJ_TRAVELLERTENT && kingdom.isVisitedTent(color)) text += "\n" + Visited(true);
  return text;
}

std::string GroundCaption(const Maps::Tiles& tile, bool show, const Heroes* hero) {
  std::string text = Maps::Ground::String(tile.GetGround());
  if (!show || !hero) return text;
  // The direction is taken from the hero's tile to this one. Where there is none, or the penalty
  // is 0, the ground's name stands alone.
  const uint16_t direction = Heading::GetFromIndexes(hero->GetIndex(), tile.GetIndex());
  if (direction == 0) return text;
  const uint16_t cost =
      Maps::Ground::GetPenalty(tile.GetIndex(), direction, hero->GetSecondarySkillLevel(Skill::Secondary::PATHFINDING));
  if (cost == 0) return text;
  std::string penalty = _("penalty: %{cost}");
  String::Replace(penalty, "%{cost}", int32_t(cost));
  return text + "\n" + penalty;
}

std::string TreasureChestCaption(const Maps::Tiles& tile) {
  // The ground decides and not the stored kind, so both chest kinds may come here and still get
  // the name that fits where they lie.
  if (tile.GetGround() == Maps::Ground::WATER) return _("Sea Chest");
  return MP2::String(MP2::OBJ_TREASURECHEST);
}

std::string TileCaption(const Maps::Tiles& tile) {
  const Settings& conf = Settings::Get();
  const uint32_t color = conf.CurrentColor();
  // Has to come before everything else, so that no caption reveals what lies under the fog.
  if (tile.isFog(uint8_t(color))) return _("Unchartered Territory");
  const Kingdom& kingdom = CurrentKingdom();
  const Heroes* hero = FocusedHero();
  const uint8_t level = ScoutLevel(tile.GetIndex());
  const bool visited_content = conf.ExtWorldShowVisitedContent();
  const uint8_t object = tile.GetObject();
  // Guards are dealt with before the switch, so a mine reaches its own case there only when it has
  // no capture guardians. The owner sees the exact number of his guards, whatever his hero can
  // scout.
  if (object == MP2::OBJ_ABANDONEDMINE || tile.HasCaptureGuardians(color))
    return GuardedObjectCaption(tile, world.GetCaptureColor(tile.GetIndex()) == color ? kExact : level);
  // A visit by the kingdom counts as full scouting, so the number available is then exact even
  // without a hero.
  if (MP2::isRecruitDwelling(object)) return DwellingCaption(tile, kingdom.isVisited(tile) ? kExact : level);

  switch (object) {
    case MP2::OBJ_ZERO:
    case MP2::OBJ_EVENT:
      return GroundCaption(tile, visited_content, hero);
    case MP2::OBJ_BUOY:
    case MP2::OBJ_FAERIERING:
    case MP2::OBJ_FOUNTAIN:
    case MP2::OBJ_OASIS:
    case MP2::OBJ_IDOL:
    case MP2::OBJ_TEMPLE:
    case MP2::OBJ_WATERINGHOLE:
    case MP2::OBJ_MAGICWELL:
    case MP2::OBJ_STABLES:
    case MP2::OBJ_ARENA:
      return HeroVisitedKindCaption(tile, hero);
    case MP2::OBJ_SKELETON:
    case MP2::OBJ_DAEMONCAVE:
    case MP2::OBJ_GRAVEYARD:
    case MP2::OBJ_WATERWHEEL:
    case MP2::OBJ_SHIPWRECK:
    case MP2::OBJ_WINDMILL:
    case MP2::OBJ_PYRAMID:
    case MP2::OBJ_WAGON:
    case MP2::OBJ_LEANTO:
    case MP2::OBJ_DERELICTSHIP:
    case MP2::OBJ_MAGICGARDEN:
      return VisitedContentCaption(tile, kingdom, visited_content);
    // A chest on water is stored as its own kind when the map loads.
    case MP2::OBJ_TREASURECHEST:
    case MP2::OBJ_WATERCHEST:
      return TreasureChestCaption(tile);
    case MP2::OBJ_CAMPFIRE:
      // Unlike a resource on the ground, a campfire tells nothing at level 0, even with visited
      // content switched on.
      return ResourceCaption(tile, level != 0, level);
    case MP2::OBJ_GAZEBO:
    case MP2::OBJ_FORT:
    case MP2::OBJ_STANDINGSTONES:
    case MP2::OBJ_TREEKNOWLEDGE:
    case MP2::OBJ_WITCHDOCTORSHUT:
    case MP2::OBJ_MERCENARYCAMP:
    case MP2::OBJ_ARTESIANSPRING:
    case MP2::OBJ_XANADU:
      return HeroVisitedTileCaption(tile, hero);
    case MP2::OBJ_MINES:
      return Maps::GetMineName(tile.GetMineResource());
    case MP2::OBJ_MONSTER:
      return MonsterCaption(tile, level);
    case MP2::OBJ_OBELISK:
      return KingdomVisitedCaption(tile, kingdom);
    case MP2::OBJ_RESOURCE:
      // With the setting on and no scouting, the kind is shown and the amount is left out.
      return ResourceCaption(tile, level != 0 || visited_content, level);
    case MP2::OBJ_SHRINE1:
    case MP2::OBJ_SHRINE2:
    case MP2::OBJ_SHRINE3:
      // With the setting on, a visit raises the level to 3, which is enough for all three kinds of
      // shrine.
      return ShrineCaption(tile, hero, visited_content && kingdom.isVisited(tile) ? kExact : level);
    case MP2::OBJ_ARTIFACT:
      return ArtifactCaption(tile, level != 0 || visited_content);
    case MP2::OBJ_WITCHHUT:
      return WitchHutCaption(tile, hero, (visited_content && kingdom.isVisited(tile)) || level == kExact);
    case MP2::OBJ_BARRIER:
    case MP2::OBJ_TRAVELLERTENT:
      return BarrierCaption(tile, kingdom);
    default:
      return ObjectName(tile);
  }
}

void Dialog::QuickInfo(const Maps::Tiles& tile) {
  const Maps::Tiles* shown = &tile;
  const uint8_t object = tile.GetObject();
  // The scenery of a few wide buildings tells of the building beside it.
  if (object == MP2::OBJN_ALCHEMYLAB || object == MP2::OBJN_MINES || object == MP2::OBJN_SAWMILL ||
      object == MP2::OBJN_ABANDONEDMINE) {
    // The left neighbour is tried before the right one, and the tile itself is kept when neither
    // is a land action object. The column tests stop the search from wrapping into another row: on
    // a map 36 wide, tile 36 has x = 0, and tile 35 is the far end of the row above.
    const int32_t index = tile.GetIndex();
    const int32_t x = index % world.w();
    if (x > 0 && MP2::isLandActionObject(world.GetTiles(index - 1).GetObject()))
      shown = &world.GetTiles(index - 1);
    else if (x + 1 < world.w() && MP2::isLandActionObject(world.GetTiles(index + 1).GetObject()))
      shown = &world.GetTiles(index + 1);
  }
  // Composed before the popup opens, so the random ranges in it are drawn once for each popup.
  const std::string caption = TileCaption(*shown);
  ShowPopup(ICN::QWIKINFO, false, [&](const Point& pos, const Sprite& popup) {
    TextBlock block(caption, Font::SMALL, kCaptionWidth);
    const Rect& area = block.GetArea();
    // Centres the text in the sprite less 16 pixels on the left and at the bottom. A text 100 wide
    // in a popup 160 wide starts at (160 - 100 - 16) / 2 + 16 = 38 and leaves 22 on the right.
    block.Blit(int16_t(pos.x + (popup.GetWidth() - area.w - kShadow) / 2 + kShadow),
               int16_t(pos.y + (popup.GetHeight() - area.h - kShadow) / 2));
  });
}

void Dialog::QuickInfo(const Heroes& hero) {
  // On a small screen the popup is centred instead of being placed beside the mouse.
  const bool small = Settings::Get().SmallScreen();
  ShowPopup(ICN::QWIKHERO, small, [&](const Point& pos, const Sprite&) {
    const Rect area(int16_t(pos.x + kHeroArea.x), int16_t(pos.y + kHeroArea.y), kHeroArea.w, kHeroArea.h);
    std::string title = _("%{name} ( Level %{level} )");
    String::Replace(title, "%{name}", hero.GetName());
    String::Replace(title, "%{level}", int32_t(hero.GetLevel()));
    CentreText(title, area, area.y);
    const Sprite& portrait = hero.GetSmallPortrait();
    const int16_t top = int16_t(area.y + kHeroPortraitY);
    CentreSprite(portrait, area, top);
    const uint32_t current = Settings::Get().CurrentColor();
    // Compares the colour itself and not isForeign, so luck and morale stay hidden for an ally's
    // hero too.
    if (hero.GetColor() == current) {
      DrawModifier(hero.GetLuck(), LUCK_BAD, LUCK_GOOD, LUCK_NEUTRAL, int16_t(area.x + kLuckX), top);
      DrawModifier(hero.GetMorale(), MORALE_BAD, MORALE_GOOD, MORALE_NEUTRAL, int16_t(area.x + kMoraleX), top);
    }
    DrawFlags(hero.GetColor(), int16_t(area.x + kHeroFlagLeftEnd), int16_t(area.x + kHeroFlagRight), top);

    const std::string points = std::to_string(hero.GetSpellPoints()) + "/" + std::to_string(hero.GetMaxSpellPoints());
    const std::string moves = std::to_string(hero.GetMobilityBarFrame()) + "/" + std::to_string(hero.GetMovePoints()) +
                              "/" + std::to_string(hero.GetMaxMovePoints());
    const std::pair<const char*, std::string> rows[] = {
        {"Attack", std::to_string(hero.GetAttack())},
        {"Defense", std::to_string(hero.GetDefense())},
        {"Spell Power", std::to_string(hero.GetPower())},
        {"Knowledge", std::to_string(hero.GetKnowledge())},
        {"Spell Points", points},
        {"Move Points", moves},
    };
    // The rows start right under the portrait, so its height moves all six of them; they take 6 *
    // 12 = 72 pixels.
    int16_t y = int16_t(top + portrait.GetHeight());
    for (const auto& [label, value] : rows) {
      TextItem(std::string(_(label)) + ":", Font::SMALL).Blit(int16_t(area.x + kLabelX), y);
      TextItem(value, Font::SMALL).Blit(int16_t(area.x + kValueX), y);
      y = int16_t(y + kRowStep);
    }
    const Heroes* focused = FocusedHero();
    // True only for a foreign hero whom no focused hero scouts. A level of 1 is enough to turn it
    // off, and for the player's own and allied heroes it is off without any scouting.
    const bool size_words =
        isForeign(hero.GetColor()) && (!focused || focused->GetScoutLevelForTile(hero.GetIndex()) == 0);
    const Army& army = hero.GetArmy();
    army.DrawMons32Line(int16_t(area.x + kHeroArmy.x), int16_t(area.y + kHeroArmy.y), kHeroArmyWidth, 0,
                        army.GetCount(), size_words);
  });
}

void Dialog::QuickInfo(const Castle& castle) {
  const bool small = Settings::Get().SmallScreen();
  ShowPopup(ICN::QWIKTOWN, small, [&](const Point& pos, const Sprite&) {
    const Rect area(int16_t(pos.x + kCastleArea.x), int16_t(pos.y + kCastleArea.y), kCastleArea.w, kCastleArea.h);
    CentreText(castle.GetName(), area, int16_t(area.y + kCastleNameY));
    const int16_t top = int16_t(area.y + kCastlePictureY);
    // Holds when no row matches the race; otherwise the loop moves the line below the picture.
    int16_t defenders = int16_t(top + kDefendersGap);
    for (const RaceLocator& locator : kLocators) {
      if (locator.race != castle.GetRace()) continue;
      const Sprite& picture = AGG::GetICN(ICN::LOCATORS, castle.isCastle() ? locator.castle : locator.town);
      CentreSprite(picture, area, top);
      defenders = int16_t(top + picture.GetHeight() + kDefendersGap);
    }
    DrawFlags(castle.GetColor(), int16_t(area.x + kCastleFlagLeftEnd), int16_t(area.x + kCastleFlagRight), top);
    CentreText(_("Defenders:"), area, defenders);

    const bool foreign = isForeign(castle.GetColor());
    const Heroes* focused = FocusedHero();
    // Uses the hero's Scouting skill value itself and not the level for the tile, so distance
    // plays no part in showing the guardian. size_words below does go by the tile.
    const bool hide_guardian =
        foreign && (!focused || focused->GetSecondarySkillValue(Skill::Secondary::SCOUTING) < kSeeGuardian);
    const bool size_words = foreign && (!focused || focused->GetScoutLevelForTile(castle.GetIndex()) == 0);
    // Tracks the lowest thing drawn, so that "None" clears the guardian's portrait: it goes to
    // defenders + 45 without a guardian shown and to defenders + 25 + 45 = defenders + 70 with
    // one.
    int16_t last_line = defenders;
    const Heroes* guardian = castle.GetHeroPair().guardian;
    if (guardian && !hide_guardian) {
      CentreText(guardian->GetName(), area, int16_t(defenders + kGuardianNameY));
      CentreSprite(guardian->GetSmallPortrait(), area, int16_t(defenders + kGuardianPortraitY));
      last_line = int16_t(defenders + kGuardianPortraitY);
    }
    const Army& army = castle.GetArmy();
    // "None" speaks of the castle's own army. It can stand under a guardian's portrait, and it
    // also appears when a guardian is there but kept from the player.
    if (army.isValid())
      army.DrawMons32Line(int16_t(area.x + kCastleArmy.x), int16_t(area.y + kCastleArmy.y), kCastleArmyWidth, 0,
                          army.GetCount(), size_words);
    else
      CentreText(_("None"), area, int16_t(last_line + kNoneBelow));
  });
}
