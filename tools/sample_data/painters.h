#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "art_catalogue.h"

// The painters of the sample art: each paints one frame of a sprite file.
namespace SampleData {

// Interface: fonts, screens, panels, buttons, frames, cursors.
Sprite PaintNormalFont(const SpriteFileSpec& file, int frame);
Sprite PaintSmallFont(const SpriteFileSpec& file, int frame);
Sprite PaintScreen(const SpriteFileSpec& file, int frame);
Sprite PaintPanel(const SpriteFileSpec& file, int frame);
// The pictures of the build screens' buildings.
Sprite PaintBuildingPicture(const SpriteFileSpec& file, int frame);
// The pictures of the system options.
Sprite PaintSystemPictures(const SpriteFileSpec& file, int frame);
// The icons of the status window's kingdom page.
Sprite PaintKingdomIcons(const SpriteFileSpec& file, int frame);
// The editor's buttons and the blank key of the on-screen keyboard.
Sprite PaintEditorButtons(const SpriteFileSpec& file, int frame);
// The buttons and icons of the map lists.
Sprite PaintRequests(const SpriteFileSpec& file, int frame);
// The check box, its mark and tokens.
Sprite PaintCellWindow(const SpriteFileSpec& file, int frame);
// The trading post's panels with its small arrow buttons.
Sprite PaintTradingPost(const SpriteFileSpec& file, int frame);
Sprite PaintAdventureBorder(const SpriteFileSpec& file, int frame);
Sprite PaintButtonPairs(const SpriteFileSpec& file, int frame);
Sprite PaintSystemButtons(const SpriteFileSpec& file, int frame);
Sprite PaintRecruitButtons(const SpriteFileSpec& file, int frame);
Sprite PaintAdventureButtons(const SpriteFileSpec& file, int frame);
Sprite PaintShingles(const SpriteFileSpec& file, int frame);
Sprite PaintShingleAnimation(const SpriteFileSpec& file, int frame);
Sprite PaintMessageBox(const SpriteFileSpec& file, int frame);
Sprite PaintFrameSprite(const SpriteFileSpec& file, int frame);
Sprite PaintSmallBar(const SpriteFileSpec& file, int frame);
Sprite PaintStrip(const SpriteFileSpec& file, int frame);
Sprite PaintTavernWindow(const SpriteFileSpec& file, int frame);
Sprite PaintScrollParts(const SpriteFileSpec& file, int frame);
// The page buttons, track and thumb of the select lists (LISTBOX), and of the settings list and the battle log
// (DROPLISL); the map lists' thumb (ESCROLL 3).
Sprite PaintListBox(const SpriteFileSpec& file, int frame);
Sprite PaintMapListScroll(const SpriteFileSpec& file, int frame);
Sprite PaintGauge(const SpriteFileSpec& file, int frame);
Sprite PaintLocators(const SpriteFileSpec& file, int frame);
Sprite PaintAdventureCursor(const SpriteFileSpec& file, int frame);
Sprite PaintBattleCursor(const SpriteFileSpec& file, int frame);
Sprite PaintSpellCursor(const SpriteFileSpec& file, int frame);
// The hero screen's overlay (HEROEXTG, HEROEXTE), buttons (HSBTNS) and small icons (HSICONS).
Sprite PaintHeroScreenOverlay(const SpriteFileSpec& file, int frame);
Sprite PaintHeroScreenButtons(const SpriteFileSpec& file, int frame);
Sprite PaintHeroScreenIcons(const SpriteFileSpec& file, int frame);
// The new-game panel and its flags, race pictures, difficulty frame and buttons.
Sprite PaintNewGamePanel(const SpriteFileSpec& file, int frame);
Sprite PaintNewGameExtras(const SpriteFileSpec& file, int frame);
// The quick-information popups: a panel with the shadow the game allows for at its left and bottom.
Sprite PaintPopup(const SpriteFileSpec& file, int frame);
// The fallback: a token of the file's size, with the catalogue's caption if it has one.
Sprite PaintToken(const SpriteFileSpec& file, int frame);
// Tokens with the small flags of the six colours.
Sprite PaintMiscTokens(const SpriteFileSpec& file, int frame);

// The adventure map.
Sprite PaintRoute(const SpriteFileSpec& file, int frame);
Sprite PaintFlag(const SpriteFileSpec& file, int frame);
Sprite PaintFog(const SpriteFileSpec& file, int frame);
Sprite PaintMapObject(const SpriteFileSpec& file, int frame);
// While one lives, the game's tables know the expansion's sprite files, as they do once its archive is read: the
// sample data is made for both archives whatever the tool itself has read.
class ExpansionFilesKnown {
 public:
  ExpansionFilesKnown();
  ~ExpansionFilesKnown();
  ExpansionFilesKnown(const ExpansionFilesKnown&) = delete;
  ExpansionFilesKnown& operator=(const ExpansionFilesKnown&) = delete;

 private:
  bool was_;
};
// The objects a hero visits on the sample maps, each shown by a sprite of its own.
struct SiteSprite {
  std::uint8_t sprite_set;  // the object byte of a tile or addon record
  std::uint8_t index;
};
// The sprite a sample map puts under the object on that ground (Maps::Ground::ground_t); nothing for an object the
// sample maps never place.
std::optional<SiteSprite> SiteSpriteOf(std::uint8_t object, std::uint16_t ground);
// A sprite of an object that lies beside its action tile, in the same row, on a tile given a code of its own.
struct SitePiece {
  int dx;  // -1 the left neighbour, 1 the right one
  SiteSprite sprite;
  std::uint8_t code;  // MP2::object_t
};
// What the object covers beside its action tile on that ground: nothing for most.
std::vector<SitePiece> SitePiecesOf(std::uint8_t object, std::uint16_t ground);
// The object whose sprite this frame of a map file is, MP2::OBJ_ZERO for none.
std::uint8_t SiteAt(std::string_view file, int frame);
// The still look of the object whose sprite this is; nothing where the frame holds none or another painter's.
std::optional<Sprite> PaintSite(std::string_view file, int frame);
// The ghost over a haunted mine, one frame per animation step.
Sprite PaintHauntedMine(const SpriteFileSpec& file, int frame);
Sprite PaintMountain(const SpriteFileSpec& file, int frame);
// A mountain file whose sprites the sample maps' sites take some of.
Sprite PaintMountainOrSite(const SpriteFileSpec& file, int frame);
Sprite PaintTree(const SpriteFileSpec& file, int frame);
Sprite PaintTrack(const SpriteFileSpec& file, int frame);
Sprite PaintHeroOnMap(const SpriteFileSpec& file, int frame);
Sprite PaintShadowShape(const SpriteFileSpec& file, int frame);
Sprite PaintFroth(const SpriteFileSpec& file, int frame);
Sprite PaintTownOnMap(const SpriteFileSpec& file, int frame);

// Things shown as tokens with a picture: creatures, artifacts, spells, heroes.
Sprite PaintMonsterIcon(const SpriteFileSpec& file, int frame);
Sprite PaintArtifact(const SpriteFileSpec& file, int frame);
Sprite PaintResource(const SpriteFileSpec& file, int frame);
Sprite PaintMineMark(const SpriteFileSpec& file, int frame);
Sprite PaintSpell(const SpriteFileSpec& file, int frame);
Sprite PaintSkill(const SpriteFileSpec& file, int frame);
Sprite PaintArenaSkill(const SpriteFileSpec& file, int frame);
Sprite PaintPortrait(const SpriteFileSpec& file, int frame);

// Pictures of one thing each: the crests by colour, the computer turn's hourglass, the sleeping hero's mark, the
// symbols of luck, morale and experience, the primary skills, the guild tower by level, the catapult, its
// boulder and the ship for sale.
Sprite PaintCrest(const SpriteFileSpec& file, int frame);
Sprite PaintHourglass(const SpriteFileSpec& file, int frame);
Sprite PaintSleeperMark(const SpriteFileSpec& file, int frame);
Sprite PaintLuckMoraleExperience(const SpriteFileSpec& file, int frame);
Sprite PaintPrimarySkills(const SpriteFileSpec& file, int frame);
Sprite PaintGuildTower(const SpriteFileSpec& file, int frame);
Sprite PaintCatapult(const SpriteFileSpec& file, int frame);
Sprite PaintBoulder(const SpriteFileSpec& file, int frame);
Sprite PaintShipForSale(const SpriteFileSpec& file, int frame);
// The yard and back wall of a besieged castle.
Sprite PaintCastleBackdrop(const SpriteFileSpec& file, int frame);

// The battle.
Sprite PaintCreature(const SpriteFileSpec& file, int frame);
// The heroes and captains in battle, a figure per race; the small screen's heroes by colour and race too.
Sprite PaintCommander(const SpriteFileSpec& file, int frame);
Sprite PaintMissile(const SpriteFileSpec& file, int frame);
Sprite PaintBattleBar(const SpriteFileSpec& file, int frame);
Sprite PaintEffect(const SpriteFileSpec& file, int frame);
Sprite PaintBattleground(const SpriteFileSpec& file, int frame);
Sprite PaintBattleObstacle(const SpriteFileSpec& file, int frame);
// The moat of a besieged castle, on its cells.
Sprite PaintMoat(const SpriteFileSpec& file, int frame);

// Dialogs: the troop window, the spell book, the marketplace, the spell-effect and luck-and-morale icons.
Sprite PaintTroopWindow(const SpriteFileSpec& file, int frame);
Sprite PaintSpellBook(const SpriteFileSpec& file, int frame);
Sprite PaintTradingPost(const SpriteFileSpec& file, int frame);
Sprite PaintEffectIcon(const SpriteFileSpec& file, int frame);
Sprite PaintLuckMorale(const SpriteFileSpec& file, int frame);
Sprite PaintCellFrame(const SpriteFileSpec& file, int frame);
// The battle's dialogs: the settings' speed pictures and toggles (CSPANEL), the commander's colour panels and
// buttons (VIEWGEN), and the results' animated pictures.
Sprite PaintBattleSettingsParts(const SpriteFileSpec& file, int frame);
Sprite PaintCommanderOptionsParts(const SpriteFileSpec& file, int frame);
Sprite PaintBattleResultPicture(const SpriteFileSpec& file, int frame);

// Towns and the obelisk puzzle.
Sprite PaintTownBackground(const SpriteFileSpec& file, int frame);
// The mage guild's open and closed scrolls (0, 1), the number field and its
// buttons (4 to 8) and the build markers (11 to 13).
Sprite PaintTownWindow(const SpriteFileSpec& file, int frame);
// The hero screen's background, with a picture of each primary skill.
Sprite PaintHeroBackground(const SpriteFileSpec& file, int frame);
// The meeting window, whose army slots the compact town screens cut out too.
Sprite PaintSwapWindow(const SpriteFileSpec& file, int frame);
// 48 pieces that cover the 448 x 448 puzzle picture by their offsets.
Sprite PaintPuzzle(const SpriteFileSpec& file, int frame);
Sprite PaintTownBuilding(const SpriteFileSpec& file, int frame);
// The name bars under a build screen's tiles: may be bought (1), may not (2).
Sprite PaintBuildBars(const SpriteFileSpec& file, int frame);
// The accept and decline buttons (0 to 3) of the surrender offer and the frame of a large portrait (4).
Sprite PaintSurrenderParts(const SpriteFileSpec& file, int frame);
// The high-score screen's campaign and standard buttons (0 to 3), its narrow exit button (4, 5), which sits
// at the right edge, and its title (6).
Sprite PaintHighScoreParts(const SpriteFileSpec& file, int frame);
// The exit button of the well, guild and thieves' guild screens (0, 1) and the status bar beside it (2).
Sprite PaintWellExtras(const SpriteFileSpec& file, int frame);

// Shared by the painters.
namespace Paint {
// A calm panel: a dark face, a light rim and a faint texture.
void Panel(Canvas& c, int x, int y, int w, int h, bool evil);
// A raised button with its caption; sunken and shifted when pressed.
void Button(Canvas& c, int x, int y, int w, int h, std::string_view caption, bool pressed, bool evil);
// A button's caption alone, centred in (x, y, w, h).
void Caption(Canvas& c, int x, int y, int w, int h, std::string_view caption, bool pressed, bool evil);
// A rounded token in a colour with a caption, and a number under it unless number is negative.
void Token(Canvas& c, Canvas::Pixel colour, std::string_view caption, int number);
// One of eight directions (0 up, clockwise) as an arrow centred at (cx, cy).
void Arrow(Canvas& c, int cx, int cy, int length, int direction, Canvas::Pixel colour);
Canvas::Pixel HashColour(std::string_view name, uint32_t salt = 0);
// Open water on a map tile, round a thing afloat in its middle.
void Afloat(Canvas& c);
// The colour of a player by colour index, blue first.
Canvas::Pixel PlayerInk(int colour);
// The colour of a resource, in the order of the resource sprites (wood to gold), wherever it is drawn.
Canvas::Pixel ResourceInk(int kind);
bool isEvil(const SpriteFileSpec& file);
}  // namespace Paint

}  // namespace SampleData
