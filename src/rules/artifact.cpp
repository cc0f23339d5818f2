/*
 * Answers questions about a single artifact from constant tables indexed by its id, and manages
 * the fixed set of slots in which artifacts are carried. An artifact is an id plus one extra byte,
 * which holds the spell of a scroll. Map frames are turned into artifacts either by arithmetic or
 * by a random draw, and the draws share one record of what was already given. The bag marks an
 * empty slot with a default artifact, so adding, removing and combining only overwrite slots.
 * Levels depend on the expansion setting at the moment they are asked for.
 */
#include "rules/artifact.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "actors/hero_base.h"
#include "config/settings.h"
#include "engine/rand.h"
#include "engine/string_tools.h"
#include "engine/translation.h"

namespace {

using enum Artifact::artifact_t;
using enum Artifact::level_t;

// A row carries no id of its own, so the order of the rows must follow the artifact_t enumerators.
// A row inserted in the middle would shift the name, level and value of every later artifact.
struct artifact_stats_t {
  // One byte, so at most 255. Larger gold amounts are stored divided, and ExtraValue multiplies
  // them back.
  uint8_t extra;
  uint8_t level;            // without the expansion data
  // May combine several level flags. The Masthead is ART_EXPANSION alone without the data and
  // gains ART_LEVEL2 with it, which is what lets a level 2 draw find it.
  uint8_t level_expansion;  // with it
  const char* name;
};

// The singular is also a switch: when it is null, the description serves for every value and goes
// through translation.
struct artifact_text_t {
  const char* description;  // translated, or the plural of a pair that is used as it stands
  const char* singular;     // the text for a value of 1, when the wording depends on it
};

// clang-format off
constexpr std::array<artifact_stats_t, 104> kArtifacts{{
    // extra level        level with the expansion data   name
    {  12, ART_ULTIMATE,  ART_ULTIMATE,                   "Ultimate Book of Knowledge"},
    {  12, ART_ULTIMATE,  ART_ULTIMATE,                   "Ultimate Sword of Dominion"},
    {  12, ART_ULTIMATE,  ART_ULTIMATE,                   "Ultimate Cloak of Protection"},
    {  12, ART_ULTIMATE,  ART_ULTIMATE,                   "Ultimate Wand of Magic"},
    {   6, ART_ULTIMATE,  ART_ULTIMATE,                   "Ultimate Shield"},
    {   6, ART_ULTIMATE,  ART_ULTIMATE,                   "Ultimate Staff"},
    {   4, ART_ULTIMATE,  ART_ULTIMATE,                   "Ultimate Crown"},
    {  10, ART_ULTIMATE,  ART_ULTIMATE,                   "Golden Goose"},
    {   4, ART_LEVEL3,    ART_LEVEL3,                     "Arcane Necklace of Magic"},
    {   2, ART_LEVEL2,    ART_LEVEL2,                     "Caster's Bracelet of Magic"},
    {   2, ART_LEVEL2,    ART_LEVEL2,                     "Mage's Ring of Power"},
    {   3, ART_LEVEL3,    ART_LEVEL3,                     "Witch's Broach of Magic"},
    {   1, ART_LEVEL1,    ART_LEVEL1,                     "Medal of Valor"},
    {   1, ART_LEVEL1,    ART_LEVEL1,                     "Medal of Courage"},
    {   1, ART_LEVEL1,    ART_LEVEL1,                     "Medal of Honor"},
    {   1, ART_LEVEL1,    ART_LEVEL1,                     "Medal of Distinction"},
    {   2, ART_NORANDOM,  ART_NORANDOM,                   "Fizbin of Misfortune"},
    {   1, ART_LEVEL1,    ART_LEVEL1,                     "Thunder Mace of Dominion"},
    {   1, ART_LEVEL1,    ART_LEVEL1,                     "Armored Gauntlets of Protection"},
    {   1, ART_LEVEL1,    ART_LEVEL1,                     "Defender Helm of Protection"},
    {   1, ART_LEVEL1,    ART_LEVEL1,                     "Giant Flail of Dominion"},
    {   2, ART_LEVEL3,    ART_LEVEL3,                     "Ballista of Quickness"},
    {   2, ART_LEVEL2,    ART_LEVEL2,                     "Stealth Shield of Protection"},
    {   3, ART_LEVEL3,    ART_LEVEL3,                     "Dragon Sword of Dominion"},
    {   2, ART_LEVEL2,    ART_LEVEL2,                     "Power Axe of Dominion"},
    {   3, ART_LEVEL3,    ART_LEVEL3,                     "Divine Breastplate of Protection"},
    {   2, ART_LEVEL2,    ART_LEVEL2,                     "Minor Scroll of Knowledge"},
    {   3, ART_LEVEL3,    ART_LEVEL3,                     "Major Scroll of Knowledge"},
    {   4, ART_LEVEL3,    ART_LEVEL3,                     "Superior Scroll of Knowledge"},
    {   5, ART_LEVEL3,    ART_LEVEL3,                     "Foremost Scroll of Knowledge"},
    { 100, ART_LEVEL3,    ART_LEVEL3,                     "Endless Sack of Gold"},
    {  75, ART_LEVEL3,    ART_LEVEL3,                     "Endless Bag of Gold"},
    {  50, ART_LEVEL2,    ART_LEVEL2,                     "Endless Purse of Gold"},
    {   0, ART_LEVEL3,    ART_LEVEL3,                     "Nomad Boots of Mobility"},
    {   0, ART_LEVEL3,    ART_LEVEL3,                     "Traveler's Boots of Mobility"},
    {   1, ART_LEVEL1,    ART_LEVEL1,                     "Lucky Rabbit's Foot"},
    {   1, ART_LEVEL1,    ART_LEVEL1,                     "Golden Horseshoe"},
    {   1, ART_LEVEL1,    ART_LEVEL1,                     "Gambler's Lucky Coin"},
    {   1, ART_LEVEL1,    ART_LEVEL1,                     "Four-Leaf Clover"},
    {   0, ART_LEVEL3,    ART_LEVEL3,                     "True Compass of Mobility"},
    {   0, ART_LEVEL2,    ART_LEVEL2,                     "Sailor's Astrolabe of Mobility"},
    {   0, ART_LEVEL2,    ART_LEVEL2,                     "Evil Eye"},
    {   2, ART_LEVEL1,    ART_LEVEL1,                     "Enchanted Hourglass"},
    {   0, ART_LEVEL2,    ART_LEVEL2,                     "Gold Watch"},
    {   0, ART_LEVEL2,    ART_LEVEL2,                     "Skullcap"},
    {   0, ART_LEVEL1,    ART_LEVEL1,                     "Ice Cloak"},
    {   0, ART_LEVEL1,    ART_LEVEL1,                     "Fire Cloak"},
    {   0, ART_LEVEL1,    ART_LEVEL1,                     "Lightning Helm"},
    {  50, ART_LEVEL2,    ART_LEVEL2,                     "Evercold Icicle"},
    {  50, ART_LEVEL2,    ART_LEVEL2,                     "Everhot Lava Rock"},
    {  50, ART_LEVEL3,    ART_LEVEL3,                     "Lightning Rod"},
    {   0, ART_LEVEL1,    ART_LEVEL1,                     "Snake-Ring"},
    {   0, ART_LEVEL2,    ART_LEVEL2,                     "Ankh"},
    {   0, ART_LEVEL2,    ART_LEVEL2,                     "Book of Elements"},
    {   0, ART_LEVEL2,    ART_LEVEL2,                     "Elemental Ring"},
    {   0, ART_LEVEL1,    ART_LEVEL1,                     "Holy Pendant"},
    {   0, ART_LEVEL1,    ART_LEVEL1,                     "Pendant of Free Will"},
    {   0, ART_LEVEL1,    ART_LEVEL1,                     "Pendant of Life"},
    {   0, ART_LEVEL1,    ART_LEVEL1,                     "Serenity Pendant"},
    {   0, ART_LEVEL1,    ART_LEVEL1,                     "Seeing-eye Pendant"},
    {   0, ART_LEVEL1,    ART_LEVEL1,                     "Kinetic Pendant"},
    {   0, ART_LEVEL1,    ART_LEVEL1,                     "Pendant of Death"},
    {   0, ART_LEVEL3,    ART_LEVEL3,                     "Wand of Negation"},
    {  50, ART_LEVEL1,    ART_LEVEL1,                     "Golden Bow"},
    {   1, ART_LEVEL1,    ART_LEVEL1,                     "Telescope"},
    {  10, ART_LEVEL1,    ART_LEVEL1,                     "Statesman's Quill"},
    {  10, ART_LEVEL3,    ART_LEVEL3,                     "Wizard's Hat"},
    {   2, ART_LEVEL2,    ART_LEVEL2,                     "Power Ring"},
    {   0, ART_LEVEL2,    ART_LEVEL2,                     "Ammo Cart"},
    {  25, ART_NORANDOM,  ART_NORANDOM,                   "Tax Lien"},
    {   0, ART_NORANDOM,  ART_NORANDOM,                   "Hideous Mask"},
    {   1, ART_LEVEL3,    ART_LEVEL3,                     "Endless Pouch of Sulfur"},
    {   1, ART_LEVEL3,    ART_LEVEL3,                     "Endless Vial of Mercury"},
    {   1, ART_LEVEL3,    ART_LEVEL3,                     "Endless Pouch of Gems"},
    {   1, ART_LEVEL2,    ART_LEVEL2,                     "Endless Cord of Wood"},
    {   1, ART_LEVEL2,    ART_LEVEL2,                     "Endless Cart of Ore"},
    {   1, ART_LEVEL3,    ART_LEVEL3,                     "Endless Pouch of Crystal"},
    {   1, ART_LEVEL2,    ART_LEVEL2,                     "Spiked Helm"},
    {   2, ART_LEVEL3,    ART_LEVEL3,                     "Spiked Shield"},
    {   1, ART_LEVEL2,    ART_LEVEL2,                     "White Pearl"},
    {   2, ART_LEVEL3,    ART_LEVEL3,                     "Black Pearl"},
    {   0, ART_NORANDOM,  ART_NORANDOM,                   "Magic Book"},
    {   0, ART_NONE,      ART_NONE,                       "Dummy 1"},
    {   0, ART_NONE,      ART_NONE,                       "Dummy 2"},
    {   0, ART_NONE,      ART_NONE,                       "Dummy 3"},
    {   0, ART_NONE,      ART_NONE,                       "Dummy 4"},
    {   0, ART_EXPANSION, ART_EXPANSION | ART_NORANDOM,   "Spell Scroll"},
    {   3, ART_EXPANSION, ART_EXPANSION | ART_NORANDOM,   "Arm of the Martyr"},
    {   5, ART_EXPANSION, ART_EXPANSION | ART_LEVEL3,     "Breastplate of Anduran"},
    {  50, ART_EXPANSION, ART_EXPANSION | ART_NORANDOM,   "Broach of Shielding"},
    {   5, ART_EXPANSION, ART_EXPANSION | ART_LEVEL3,     "Battle Garb of Anduran"},
    {   0, ART_EXPANSION, ART_EXPANSION | ART_LEVEL3,     "Crystal Ball"},
    {  50, ART_EXPANSION, ART_EXPANSION | ART_NORANDOM,   "Heart of Fire"},
    {  50, ART_EXPANSION, ART_EXPANSION | ART_NORANDOM,   "Heart of Ice"},
    {   5, ART_EXPANSION, ART_EXPANSION | ART_LEVEL3,     "Helmet of Anduran"},
    {   5, ART_EXPANSION, ART_EXPANSION | ART_LEVEL3,     "Holy Hammer"},
    {   2, ART_EXPANSION, ART_EXPANSION | ART_LEVEL3,     "Legendary Scepter"},
    {   1, ART_EXPANSION, ART_EXPANSION | ART_LEVEL2,     "Masthead"},
    {   0, ART_EXPANSION, ART_EXPANSION | ART_LEVEL3,     "Sphere of Negation"},
    {   5, ART_EXPANSION, ART_EXPANSION | ART_LEVEL3,     "Staff of Wizardry"},
    {   4, ART_EXPANSION, ART_EXPANSION | ART_LEVEL3,     "Sword Breaker"},
    {   5, ART_EXPANSION, ART_EXPANSION | ART_LEVEL3,     "Sword of Anduran"},
    {   0, ART_EXPANSION, ART_EXPANSION | ART_LEVEL2,     "Spade of Necromancy"},
    {   0, ART_NONE,      ART_NONE,                       "Unknown"},
}};

// Has to keep the same order and length as kArtifacts, since both are indexed by the same id. A
// row without a count placeholder shows no number, whatever its extra value is; the medals, for
// example, only say that morale rises.
constexpr std::array<artifact_text_t, 104> kDescriptions{{
    // description, or its plural; the singular when the text depends on the count
    // 0 Ultimate Book of Knowledge
    {"The %{name} increases your knowledge by %{count}.", nullptr},
    // 1 Ultimate Sword of Dominion
    {"The %{name} increases your attack skill by %{count}.", nullptr},
    // 2 Ultimate Cloak of Protection
    {"The %{name} increases your defense skill by %{count}.", nullptr},
    // 3 Ultimate Wand of Magic
    {"The %{name} increases your spell power by %{count}.", nullptr},
    // 4 Ultimate Shield
    {"The %{name} increases your attack and defense skills by %{count} each.", nullptr},
    // 5 Ultimate Staff
    {"The %{name} increases your spell power and knowledge by %{count} each.", nullptr},
    // 6 Ultimate Crown
    {"The %{name} increases each of your basic skills by %{count} points.", nullptr},
    // 7 Golden Goose
    {"The %{name} brings in an income of %{count} gold per turn.", nullptr},
    // 8 Arcane Necklace of Magic
    {"The %{name} increases your spell power by %{count}.", nullptr},
    // 9 Caster's Bracelet of Magic
    {"The %{name} increases your spell power by %{count}.", nullptr},
    // 10 Mage's Ring of Power
    {"The %{name} increases your spell power by %{count}.", nullptr},
    // 11 Witch's Broach of Magic
    {"The %{name} increases your spell power by %{count}.", nullptr},
    // 12 Medal of Valor
    {"The %{name} increases your morale.", nullptr},
    // 13 Medal of Courage
    {"The %{name} increases your morale.", nullptr},
    // 14 Medal of Honor
    {"The %{name} increases your morale.", nullptr},
    // 15 Medal of Distinction
    {"The %{name} increases your morale.", nullptr},
    // 16 Fizbin of Misfortune
    {"The %{name} greatly decreases your morale by %{count}.", nullptr},
    // 17 Thunder Mace of Dominion
    {"The %{name} increases your attack skill by %{count}.", nullptr},
    // 18 Armored Gauntlets of Protection
    {"The %{name} increase your defense skill by %{count}.", nullptr},
    // 19 Defender Helm of Protection
    {"The %{name} increases your defense skill by %{count}.", nullptr},
    // 20 Giant Flail of Dominion
    {"The %{name} increases your attack skill by %{count}.", nullptr},
    // 21 Ballista of Quickness
    {"The %{name} lets your catapult fire twice per combat round.", nullptr},
    // 22 Stealth Shield of Protection
    {"The %{name} increases your defense skill by %{count}.", nullptr},
    // 23 Dragon Sword of Dominion
    {"The %{name} increases your attack skill by %{count}.", nullptr},
    // 24 Power Axe of Dominion
    {"The %{name} increases your attack skill by %{count}.", nullptr},
    // 25 Divine Breastplate of Protection
    {"The %{name} increases your defense skill by %{count}.", nullptr},
    // 26 Minor Scroll of Knowledge
    {"The %{name} increases your knowledge by %{count}.", nullptr},
    // 27 Major Scroll of Knowledge
    {"The %{name} increases your knowledge by %{count}.", nullptr},
    // 28 Superior Scroll of Knowledge
    {"The %{name} increases your knowledge by %{count}.", nullptr},
    // 29 Foremost Scroll of Knowledge
    {"The %{name} increases your knowledge by %{count}.", nullptr},
    // 30 Endless Sack of Gold
    {"The %{name} provides you with %{count} gold per day.", nullptr},
    // 31 Endless Bag of Gold
    {"The %{name} provides you with %{count} gold per day.", nullptr},
    // 32 Endless Purse of Gold
    {"The %{name} provides you with %{count} gold per day.", nullptr},
    // 33 Nomad Boots of Mobility
    {"The %{name} increase your movement on land.", nullptr},
    // 34 Traveler's Boots of Mobility
    {"The %{name} increase your movement on land.", nullptr},
    // 35 Lucky Rabbit's Foot
    {"The %{name} increases your luck in combat.", nullptr},
    // 36 Golden Horseshoe
    {"The %{name} increases your luck in combat.", nullptr},
    // 37 Gambler's Lucky Coin
    {"The %{name} increases your luck in combat.", nullptr},
    // 38 Four-Leaf Clover
    {"The %{name} increases your luck in combat.", nullptr},
    // 39 True Compass of Mobility
    {"The %{name} increases your movement on land and sea.", nullptr},
    // 40 Sailor's Astrolabe of Mobility
    {"The %{name} increases your movement on sea.", nullptr},
    // 41 Evil Eye
    {"The %{name} reduces the casting cost of curse spells by half.", nullptr},
    // 42 Enchanted Hourglass
    {"The %{name} extends the duration of all your spells by %{count} turns.", "The %{name} extends the duration of all your spells by %{count} turn."},
    // 43 Gold Watch
    {"The %{name} doubles the effectiveness of your hypnotize spells.", nullptr},
    // 44 Skullcap
    {"The %{name} halves the casting cost of all mind influencing spells.", nullptr},
    // 45 Ice Cloak
    {"The %{name} halves all damage your troops take from cold spells.", nullptr},
    // 46 Fire Cloak
    {"The %{name} halves all damage your troops take from fire spells.", nullptr},
    // 47 Lightning Helm
    {"The %{name} halves all damage your troops take from lightning spells.", nullptr},
    // 48 Evercold Icicle
    {"The %{name} causes your cold spells to do %{count} percent more damage to enemy troops.", nullptr},
    // 49 Everhot Lava Rock
    {"The %{name} causes your fire spells to do %{count} percent more damage to enemy troops.", nullptr},
    // 50 Lightning Rod
    {"The %{name} causes your lightning spells to do %{count} percent more damage to enemy troops.", nullptr},
    // 51 Snake-Ring
    {"The %{name} halves the casting cost of all your bless spells.", nullptr},
    // 52 Ankh
    {"The %{name} doubles the effectiveness of all your resurrect and animate spells.", nullptr},
    // 53 Book of Elements
    {"The %{name} doubles the effectiveness of all your summoning spells.", nullptr},
    // 54 Elemental Ring
    {"The %{name} halves the casting cost of all summoning spells.", nullptr},
    // 55 Holy Pendant
    {"The %{name} makes all your troops immune to curse spells.", nullptr},
    // 56 Pendant of Free Will
    {"The %{name} makes all your troops immune to hypnotize spells.", nullptr},
    // 57 Pendant of Life
    {"The %{name} makes all your troops immune to death spells.", nullptr},
    // 58 Serenity Pendant
    {"The %{name} makes all your troops immune to berserk spells.", nullptr},
    // 59 Seeing-eye Pendant
    {"The %{name} makes all your troops immune to blindness spells.", nullptr},
    // 60 Kinetic Pendant
    {"The %{name} makes all your troops immune to paralyze spells.", nullptr},
    // 61 Pendant of Death
    {"The %{name} makes all your troops immune to holy spells.", nullptr},
    // 62 Wand of Negation
    {"The %{name} protects your troops from the Dispel Magic spell.", nullptr},
    // 63 Golden Bow
    {"The %{name} eliminates the %{count} percent penalty for your troops shooting past obstacles. (e.g. castle walls)", nullptr},
    // 64 Telescope
    {"The %{name} increases the amount of terrain your hero reveals when adventuring by %{count} extra square.", nullptr},
    // 65 Statesman's Quill
    {"The %{name} reduces the cost of surrender to %{count} percent of the total cost of troops you have in your army.", nullptr},
    // 66 Wizard's Hat
    {"The %{name} increases the duration of your spells by %{count} turns.", "The %{name} increases the duration of your spells by %{count} turn."},
    // 67 Power Ring
    {"The %{name} returns %{count} extra power points/turn to your hero.", "The %{name} returns %{count} extra power point/turn to your hero."},
    // 68 Ammo Cart
    {"The %{name} provides endless ammunition for all your troops that shoot.", nullptr},
    // 69 Tax Lien
    {"The %{name} costs you %{count} gold pieces/turn.", nullptr},
    // 70 Hideous Mask
    {"The %{name} prevents all 'wandering' armies from joining your hero.", nullptr},
    // 71 Endless Pouch of Sulfur
    {"The %{name} provides %{count} units of sulfur per day.", "The %{name} provides %{count} unit of sulfur per day."},
    // 72 Endless Vial of Mercury
    {"The %{name} provides %{count} units of mercury per day.", "The %{name} provides %{count} unit of mercury per day."},
    // 73 Endless Pouch of Gems
    {"The %{name} provides %{count} units of gems per day.", "The %{name} provides %{count} unit of gems per day."},
    // 74 Endless Cord of Wood
    {"The %{name} provides %{count} units of wood per day.", "The %{name} provides %{count} unit of wood per day."},
    // 75 Endless Cart of Ore
    {"The %{name} provides %{count} units of ore per day.", "The %{name} provides %{count} unit of ore per day."},
    // 76 Endless Pouch of Crystal
    {"The %{name} provides %{count} units of crystal per day.", "The %{name} provides %{count} unit of crystal per day."},
    // 77 Spiked Helm
    {"The %{name} increases your attack and defense skills by %{count} each.", nullptr},
    // 78 Spiked Shield
    {"The %{name} increases your attack and defense skills by %{count} each.", nullptr},
    // 79 White Pearl
    {"The %{name} increases your spell power and knowledge by %{count} each.", nullptr},
    // 80 Black Pearl
    {"The %{name} increases your spell power and knowledge by %{count} each.", nullptr},
    // 81 Magic Book
    {"The %{name} enables you to cast spells.", nullptr},
    // 82 Dummy 1
    {"The reserved artifact.", nullptr},
    // 83 Dummy 2
    {"The reserved artifact.", nullptr},
    // 84 Dummy 3
    {"The reserved artifact.", nullptr},
    // 85 Dummy 4
    {"The reserved artifact.", nullptr},
    // 86 Spell Scroll
    {"This %{name} gives your hero the ability to cast the %{spell} spell.", nullptr},
    // 87 Arm of the Martyr
    {"The %{name} increases your spell power by %{count} but adds the undead morale penalty.", nullptr},
    // 88 Breastplate of Anduran
    {"The %{name} increases your defense by %{count}.", nullptr},
    // 89 Broach of Shielding
    {"The %{name} provides %{count} percent protection from Armageddon and Elemental Storm, but decreases spell power by 2.", nullptr},
    // 90 Battle Garb of Anduran
    {"The %{name} combines the powers of the three Anduran artifacts.  It provides maximum luck and morale for your troops and gives you the Town Portal spell.", nullptr},
    // 91 Crystal Ball
    {"The %{name} lets you get more specific information about monsters, enemy heroes, and castles nearby the hero who holds it.", nullptr},
    // 92 Heart of Fire
    {"The %{name} provides %{count} percent protection from fire, but doubles the damage taken from cold.", nullptr},
    // 93 Heart of Ice
    {"The %{name} provides %{count} percent protection from cold, but doubles the damage taken from fire.", nullptr},
    // 94 Helmet of Anduran
    {"The %{name} increases your spell power by %{count}.", nullptr},
    // 95 Holy Hammer
    {"The %{name} increases your attack skill by %{count}.", nullptr},
    // 96 Legendary Scepter
    {"The %{name} adds %{count} points to all attributes.", nullptr},
    // 97 Masthead
    {"The %{name} boosts your luck and morale by %{count} each in sea combat.", nullptr},
    // 98 Sphere of Negation
    {"The %{name} disables all spell casting, for both sides, in combat.", nullptr},
    // 99 Staff of Wizardry
    {"The %{name} boosts your spell power by %{count}.", nullptr},
    // 100 Sword Breaker
    {"The %{name} increases your defense by %{count} and attack by 1.", nullptr},
    // 101 Sword of Anduran
    {"The %{name} increases your attack skill by %{count}.", nullptr},
    // 102 Spade of Necromancy
    {"The %{name} gives you increased necromancy skill.", nullptr},
    // 103 Unknown
    {"Unknown", nullptr},
}};

// By id from SPELL_SCROLL.
constexpr std::array<const char*, 17> kDiscoveries{{
    "You find an elaborate old container, and inside it a vellum scroll. As you draw the scroll out, magical power fills you.",
    "One of your party picks up a severed arm that still moves. Your troops loathe the thing, yet you find that it sways your decisions.",
    "A sign over the grave of Anduran asks all who pass to swear him fealty. You kneel, and when you rise you are wearing a gleaming breastplate.",
    "A kindly Sorceress stops you on the road and, with a few soft words, enchants the broach on your cloak.",
    "You buy a chest of junk from a peasant for a few coins. Under the rubbish lie the three pieces of the battle garb of Anduran.",
    "A band of gypsies watches your attempt at their dance. They admire the effort and give you a Crystal Ball.",
    "In a burned glade a Fire Elemental throws a glowing object at you. It sears into your chest, and its fire stays with you.",
    "A biting cold seizes you, and a Frost Giant runs off laughing. The cold stays in your heart.",
    "One of your party digs in the earth and turns up a golden helmet: the helmet of Anduran.",
    "A dying Paladin hands you his hammer. When Zombies come out of the trees, the hammer slays them.",
    "A Sprite staggers up to you under a scepter it can hardly carry, and gladly hands it over.",
    "An old seaman's map leads you to a dock. Under its planks you find an enchanted masthead.",
    "A grateful peasant gives you a tiny sphere. As you hold it, you feel it drain your magical energy.",
    "Your troops find a staff that floats above the ground. A rhyme is carved into it: \"Lift me up, and you shall be a master of wizardry.\" You lift it.",
    "A former Captain of the Guard admires your cause and gives you his enchanted Sword Breaker.",
    "A Troll tries to steal a sword you have just found. He grabs it by the blade, howls and flees, leaving the sword of Anduran behind.",
    "In a mound of earth you find a dirty shovel. It proves to be the enchanted spade of the Gravediggers.",
}};
// clang-format on

// Artifacts already given by a random choice; kept for the whole run, across games, on purpose.
std::bitset<104> given;

// FromIndexSpriteMap tests this frame as a random one, so a Magic Book cannot be read back from
// the frame that GetIndexSpriteMap gives it: 81 * 2 + 1 = 163.
constexpr uint8_t kMapFrameRandom = 163;  // the Magic Book's own frame means a random artifact
constexpr uint8_t kMapFrameUltimate = 164;
constexpr uint8_t kMapFrameRandom1 = 167;
constexpr uint8_t kMapFrameRandom2 = 169;
constexpr uint8_t kMapFrameRandom3 = 171;
// The last frame below the special ones that is turned into an id by arithmetic: (161 - 1) / 2 =
// 80, the Black Pearl.
constexpr uint8_t kMapFrameLastBase = 161;
constexpr uint8_t kMapFrameFirstExpansion = 172;
// (205 - 1) / 2 = 102, the Spade of Necromancy, which is the last id before UNKNOWN. Higher frames
// give no artifact.
constexpr uint8_t kMapFrameLastExpansion = 205;

}  // namespace

// An id from UNKNOWN upward becomes UNKNOWN, so a byte such as 200 cannot index past the tables.
// The tables end with a row for UNKNOWN, and the other methods rely on this and index without a
// check of their own.
Artifact::Artifact(uint8_t id) : id_(id < UNKNOWN ? static_cast<artifact_t>(id) : UNKNOWN), ext_(0) {}

// Leaves the same state as constructing from an unknown id. The extra byte is cleared too, so the
// spell of a removed scroll does not stay behind in the slot.
void Artifact::Reset() {
  id_ = UNKNOWN;
  ext_ = 0;
}

// Translated on each call, since the table holds the untranslated text. An unknown artifact has a
// name as well, so the result comes from a real row for every id.
const char* Artifact::GetName() const { return _(kArtifacts[id_].name); }

// Gives the number in the unit the description shows, which for the gold artifacts is not the
// number in the table. Code that needs the income or the cost in gold has to come through here and
// not read the row.
uint16_t Artifact::ExtraValue() const {
  const uint16_t extra = kArtifacts[id_].extra;
  switch (id_) {
    case GOLDEN_GOOSE:
      // 10 in the table becomes 10000 gold. The product is narrowed to 16 bits on return, so a
      // table value above 65 would no longer fit.
      return extra * 1000;
    case ENDLESS_SACK_OF_GOLD:
    case ENDLESS_BAG_OF_GOLD:
    case ENDLESS_PURSE_OF_GOLD:
    case TAX_LIEN:
      // The sack's 100 becomes 1000 gold, the bag's 75 becomes 750 and the purse's 50 becomes 500.
      // The Tax Lien's 25 becomes 250; it is returned as a positive number although it is a cost.
      return extra * 10;
    default:
      return extra;
  }
}

// Reads the setting on every call, so the level of an expansion artifact changes with it. The
// result may be a combination of flags and not a single enumerator, so test it with a mask, as
// Rand does, and not with equality.
Artifact::level_t Artifact::Level() const {
  const artifact_stats_t& row = kArtifacts[id_];
  return static_cast<level_t>(Settings::Get().ExpansionData() ? row.level_expansion : row.level);
}

// The extra byte is read as a spell for a scroll alone; every other artifact answers NONE, even if
// SetSpell was called on it. Artifacts that grant spells by their nature are handled by the
// comparison with a Spell further down.
Spell::spell_t Artifact::GetSpell() const { return id_ == SPELL_SCROLL ? Spell(ext_).GetID() : Spell::NONE; }

// Stores the byte without checking the id or the spell, so the caller should make the artifact a
// scroll for GetSpell to return it.
void Artifact::SetSpell(uint8_t spell) { ext_ = spell; }

// Returns the text with its placeholders still in it; GetDescription fills them in. The count only
// chooses the wording and is not written into the text.
const char* Artifact::GetDescriptionTemplate(uint32_t count) const {
  const artifact_text_t& text = kDescriptions[id_];
  // Only exactly 1 takes the singular; 0 and everything from 2 up take the plural. The Endless
  // Cord of Wood, with value 1, reads "unit of wood", and the Power Ring, with value 2, reads
  // "power points".
  if (text.singular) return count == 1 ? text.singular : text.description;
  return _(text.description);
}

// The same value chooses the wording and replaces the placeholder, so the two cannot disagree. The
// Endless Sack of Gold has 100 in the table, ExtraValue makes it 1000, and the text says that it
// provides 1000 gold per day.
std::string Artifact::GetDescription() const {
  const uint16_t value = ExtraValue();
  // Copies the template into a string, because the replacements change the text and the tables are
  // constant.
  std::string text = GetDescriptionTemplate(value);
  String::Replace(text, "%{name}", GetName());
  // The scroll is the one row with a spell placeholder and without a count, so it is filled from
  // the stored spell instead of the value.
  if (id_ == SPELL_SCROLL)
    String::Replace(text, "%{spell}", Spell(GetSpell()).GetName());
  else
    String::Replace(text, "%{count}", value);
  return text;
}

// Null for every artifact outside the range from SPELL_SCROLL up to, but not including, UNKNOWN,
// so the caller must test the result before using it as text.
const char* Artifact::GetDiscoveryText() const {
  // The table starts at SPELL_SCROLL: id 86 reads entry 0 and id 102 reads entry 16, the last.
  // UNKNOWN would read entry 17, past the end, which is why the upper bound excludes it.
  return id_ >= SPELL_SCROLL && id_ < UNKNOWN ? _(kDiscoveries[id_ - SPELL_SCROLL]) : nullptr;
}

// Shifted by one against the id, so id 0 uses sprite 1. The three sprite methods count
// differently, and their results must not be exchanged.
uint8_t Artifact::GetIndexSprite() const { return id_ + 1; }

uint8_t Artifact::GetIndexSpriteFX() const { return id_; }

// Map artifacts are two frames apart: id 0 gives 1, id 8 gives 17 and id 102 gives 205, which
// still fits in the byte. An unknown artifact gives 0.
uint8_t Artifact::GetIndexSpriteMap() const { return id_ == UNKNOWN ? 0 : id_ * 2 + 1; }

// Draws one artifact whose level shares at least one flag with the mask, preferring those not
// given before. The candidates are gathered anew on each call, so the present expansion setting
// applies.
Artifact::artifact_t Artifact::Rand(uint8_t mask) {
  std::vector<artifact_t> candidates;
  // The first pass takes only artifacts not yet given. The second runs only if the first found
  // nothing, and then accepts repeats, so a used-up level still yields an artifact. If both find
  // nothing, no artifact has a matching level.
  for (int pass = 0; pass < 2 && candidates.empty(); ++pass)
    for (int id = ULTIMATE_BOOK_OF_KNOWLEDGE; id < UNKNOWN; ++id)
      if ((Artifact(id).Level() & mask) && (pass == 1 || !given[id])) candidates.push_back(static_cast<artifact_t>(id));
  // The test for an empty list must come first: the size is unsigned, and 0 - 1 would wrap to a
  // huge upper bound. The bound passed is the last index, so a list of five asks for at most 4.
  const artifact_t result = candidates.empty() ? UNKNOWN : candidates[Rand::Get(candidates.size() - 1)];
  // Also runs for UNKNOWN. That bit exists, since the set has 104 places, and it has no effect on
  // later draws because the loop above stops before UNKNOWN.
  given.set(result);
  return result;
}

// Not a pure lookup: the random frames draw a new artifact and record it as given. Two calls with
// the same random frame can differ, so convert a map object once and keep the result.
Artifact Artifact::FromIndexSpriteMap(uint8_t frame) {
  // Both frames of a pair lead to the same id, because the division drops the remainder: frames 17
  // and 18 both give 8.
  if (frame <= kMapFrameLastBase) return Artifact((frame - 1) / 2);
  // Without the expansion data these frames give an empty artifact instead of one the game is not
  // set up to use. With it, the arithmetic is the same as above: frame 173 gives 86, the scroll,
  // whose spell must still be set separately.
  if (frame >= kMapFrameFirstExpansion && frame <= kMapFrameLastExpansion)
    return Settings::Get().ExpansionData() ? Artifact((frame - 1) / 2) : Artifact();
  // Only frames from 162 to 171 and those above 205 get this far. The ones without a case, such as
  // 162 or 165, give an empty artifact.
  switch (frame) {
    case kMapFrameRandom:
      // The mask leaves out ART_ULTIMATE, so a plain random frame does not ask for an ultimate
      // artifact; those have a frame of their own below.
      return Artifact(Rand(ART_LEVEL1 | ART_LEVEL2 | ART_LEVEL3));
    case kMapFrameUltimate:
      return Artifact(Rand(ART_ULTIMATE));
    case kMapFrameRandom1:
      return Artifact(Rand(ART_LEVEL1));
    case kMapFrameRandom2:
      return Artifact(Rand(ART_LEVEL2));
    case kMapFrameRandom3:
      return Artifact(Rand(ART_LEVEL3));
    default:
      return Artifact();
  }
}

void Artifact::UpdateStats(const std::string&) {}

// Equality here means that the artifact grants the spell, not that the two are the same thing. One
// artifact can therefore equal several spells, as the Crystal Ball does, and one spell can equal
// several artifacts.
bool operator==(const Artifact& artifact, const Spell& spell) {
  switch (artifact.GetID()) {
    case Artifact::SPELL_SCROLL:
      // A scroll without a spell gives none, not the spell NONE.
      return spell.isValid() && artifact.GetSpell() == spell.GetID();
    case Artifact::BATTLE_GARB_OF_ANDURAN:
      // Fixed by the artifact's kind, so the extra byte plays no part. A scroll holding
      // TOWN_PORTAL matches the same spell through the case above.
      return spell == Spell::TOWN_PORTAL;
    case Artifact::CRYSTAL_BALL:
      return spell == Spell::IDENTIFY_HERO || spell == Spell::VISIONS;
    default:
      return false;
  }
}

// The bag is created at full size with empty slots, so size() is the number of slots and not of
// artifacts. The parentheses matter: with braces, kSlots could itself convert to an Artifact, and
// the vector would hold two elements.
ArtifactBag::ArtifactBag() : std::vector<Artifact>(kSlots, Artifact()) {}

// Uses the first empty slot and never grows the vector. Returns false, with the bag unchanged,
// when there is none. A second copy of an artifact already carried is accepted, so a caller that
// wants no duplicates has to ask isPresent first.
bool ArtifactBag::PushArtifact(const Artifact& artifact) {
  const auto slot = std::find(begin(), end(), Artifact());
  if (slot == end()) return false;
  *slot = artifact;
  // Keeps the book in the first slot. Whatever was there moves to the slot just filled: a bag of
  // helm, ring and an empty slot becomes book, ring, helm. If the first slot was the empty one,
  // the swap changes nothing.
  if (artifact.GetID() == Artifact::MAGIC_BOOK) std::iter_swap(slot, begin());
  return true;
}

// Asking for a default Artifact tells whether an empty slot is left, which is how isFull uses it.
bool ArtifactBag::isPresent(const Artifact& artifact) const { return std::find(begin(), end(), artifact) != end(); }

// Counts slots that compare equal to the argument, so duplicates add up. A default Artifact as
// argument counts the empty slots.
uint8_t ArtifactBag::Count(const Artifact& artifact) const { return std::count(begin(), end(), artifact); }

// Uses the comparison of an artifact with a spell, so it finds more than scrolls: the battle garb
// answers for TOWN_PORTAL, and the Crystal Ball for IDENTIFY_HERO and VISIONS.
bool ArtifactBag::ContainSpell(const Spell& spell) const {
  return std::any_of(begin(), end(), [&](const Artifact& artifact) { return artifact == spell; });
}

bool ArtifactBag::ContainUltimateArtifact() const {
  return std::any_of(begin(), end(), [](const Artifact& artifact) { return artifact.isUltimate(); });
}

// Needed because size() also counts the empty slots. Use this for the number of artifacts carried.
uint8_t ArtifactBag::CountArtifacts() const {
  return std::count_if(begin(), end(), [](const Artifact& artifact) { return artifact.isValid(); });
}

// Searches for the same default artifact as PushArtifact, so a push fails exactly when this is
// true.
bool ArtifactBag::isFull() const { return !isPresent(Artifact()); }

// Trades the three Anduran pieces for the combined garb. Returns true if the garb was made and
// false if a piece is missing, so it can be called after each change to the bag.
bool ArtifactBag::MakeBattleGarb() {
  const std::array<Artifact, 3> pieces{Artifact::BREASTPLATE_OF_ANDURAN, Artifact::HELMET_OF_ANDURAN,
                                       Artifact::SWORD_OF_ANDURAN};
  // All three are checked before any is removed; an incomplete set must stay in the bag untouched.
  if (!std::all_of(pieces.begin(), pieces.end(), [&](const Artifact& piece) { return isPresent(piece); })) return false;
  // The search cannot come back empty after the check above, so its result is used directly. Only
  // the first copy of each piece is cleared, and a spare one stays in the bag.
  for (const Artifact& piece : pieces) std::find(begin(), end(), piece)->Reset();
  // Three slots have just been emptied, so there is room even if the bag was full. The garb goes
  // into the first empty slot, which may lie before those of the pieces.
  return PushArtifact(Artifact::BATTLE_GARB_OF_ANDURAN);
}

// Removes one scroll, found by its spell and not by its position. The argument can be any scroll
// with that spell and need not come from this bag.
void ArtifactBag::RemoveScroll(const Artifact& scroll) {
  const Spell spell(scroll.GetSpell());
  // An argument without a valid spell removes nothing; otherwise it could match a blank scroll
  // that happens to be carried.
  if (!spell.isValid()) return;
  // Tests the id and the spell one by one instead of comparing the artifact with the spell. That
  // comparison also accepts artifacts that grant the spell by nature, so removing a TOWN_PORTAL
  // scroll could take the battle garb instead.
  const auto slot = std::find_if(begin(), end(), [&](const Artifact& artifact) {
    return artifact.GetID() == Artifact::SPELL_SCROLL && artifact.GetSpell() == spell.GetID();
  });
  // Only the first match is cleared, so a second scroll with the same spell remains. The slot
  // stays in place as an empty one, and the others keep their positions.
  if (slot != end()) slot->Reset();
}

// Lists every slot in order, the empty ones included, which appear under the name of the unknown
// artifact. Each name is followed by a comma and a space, the last one too, so the text is not fit
// for splitting without care.
std::string ArtifactBag::String() const {
  std::string text;
  for (const Artifact& artifact : *this) text.append(artifact.GetName()).append(", ");
  return text;
}

// Lets callers ask without testing the pointer first: without a hero the answer is false, and the
// short-circuit keeps the null pointer from being used.
bool HeroHasArtifact(const HeroBase* hero, const Artifact& artifact) { return hero && hero->HasArtifact(artifact); }
