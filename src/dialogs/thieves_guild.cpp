/*
 * Compares the players' kingdoms statistic by statistic and shows the result as a table of flags,
 * with each player's best hero below. A filler walks the colours and builds a ranking, whose rows
 * hold one value and the colours that share it. DrawRankings runs the fillers of the statistics
 * table in turn on one reused ranking and draws the flags if the viewer's detail reaches the
 * statistic's level. ThievesGuild and CompactThievesGuild differ in window, layout numbers and way
 * of closing; after drawing once, they only wait for the player to leave.
 */
#include "dialogs/thieves_guild.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "dialogs/compact_window.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "game/player_colors.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/text.h"
#include "gui/window.h"
#include "resources/agg.h"
#include "rules/building.h"
#include "rules/color.h"
#include "rules/funds.h"
#include "world/mp2.h"
#include "world/world.h"

namespace {
// clang-format off
constexpr Point    kStatusBar{0, 461};
constexpr int16_t  kTitleCentre    = 280;
constexpr Point    kExitButton{578, 461};
constexpr uint16_t kBarFrame       = 2;   // of WELLXTRA
constexpr uint16_t kPlateFrame     = 22;  // of LOCATORS
constexpr int16_t  kPlateAbove     = 4;
constexpr uint16_t kFlagWidthFrame = 1;   // of FLAG32
constexpr uint16_t kSmallFlagFirst = 7;   // of MISC6, blue
constexpr int16_t  kSmallFlagDown  = 2;
// The largest value of the type, so it reaches every level in the statistics table.
constexpr std::uint8_t kAllDetails = 255;
constexpr std::uint32_t kNoHero    = Heroes::UNKNOWN;

// The length of this list also caps the columns: DrawRankings uses no more than six players.
constexpr std::array<const char*, 6> kPlaces{"1st", "2nd", "3rd", "4th", "5th", "6th"};

struct label_row_t {
  const char* label;
  int16_t row;
};
// The rows that only name what a guild does not tell, full layout only.
constexpr std::array<label_row_t, 2> kLabelsOnly{{{"Personality:", 388}, {"Best Monster:", 429}}};
// clang-format on

// Where a layout puts the rankings, from the corner of its inner area: the statistics' labels end at label_right;
// the places and the flags stand in the table's columns, the colour names and the best heroes in the names'
// columns; "Best Hero:" and "Best Hero Stats:" end at hero_right.
struct guild_layout_t {
  bool compact;  // which row of a statistic
  Font::font_t font;
  int16_t label_right;
  int16_t table_x;
  uint16_t table_width;
  int16_t places_y;
  int16_t names_x;
  uint16_t names_width;
  int16_t names_y;
  int16_t hero_right;
  int16_t best_hero_y;
  int16_t hero_stats_y;
};
// clang-format off
//                               compact font          label table table places names names names hero  best   hero
//                                                     right x     width y      x     width y     right hero y stats y
constexpr guild_layout_t kFull   {false,  Font::NORMAL, 185,  210,  430,    5,   210,  430,  270,  185,  306,   347};
constexpr guild_layout_t kCompact{true,   Font::SMALL,  115,  120,  200,   25,    80,  240,  145,   75,  160,   200};
constexpr Point    kCompactCloseFromRight{26, 7};
constexpr uint16_t kCompactCloseSize = 25;
constexpr uint16_t kCloseFrame       = 12;  // of TOWNWIND
// clang-format on

// A ranked filler over one value of a kingdom.
template <typename Value>
void Rank(ThievesGuildRanking& ranking, const Colors& colors, Value value) {
  // The ranking is reused between statistics, so old rows have to go first. Equal values are
  // merged while adding and the sort comes last: counts of 3, 1 and 3 leave two rows, the 3 with
  // two colours and the 1 with one.
  ranking.clear();
  for (const Color::color_t color : colors) AddToRanking(ranking, value(world.GetKingdom(color)), color);
  std::sort(ranking.begin(), ranking.end(), ValueColors::SortValueGreat);
}

// Keeps the low 16 bits as an unsigned number: 70000 becomes 4464 and -1 becomes 65535.
std::int32_t Count16(std::int32_t count) { return std::int32_t(std::uint16_t(count)); }

int16_t ColumnCentre(int16_t left, uint16_t width, std::size_t columns, std::size_t column) {
  // Half a column plus the columns to the left. Multiplying by column before dividing keeps
  // rounding errors from adding up: left 210, width 430, column 1 of 4 gives 210 + 53 + 107 = 370.
  // The column count must not be 0; the callers' loops do not run when there are no players.
  return int16_t(left + width / (2 * columns) + column * width / columns);
}

// Ends at right, unless that would start it left of the window's edge: a long label then starts at the edge.
void DrawRightAligned(const std::string& text, int16_t right, int16_t y, Font::font_t font, int16_t left_edge) {
  const TextItem item(text, font);
  // Text 200 wide with right at 185 would start at -15, so with the edge at 0 it starts at 0 and
  // runs past right.
  item.Blit(std::max(left_edge, int16_t(right - item.GetWidth())), y);
}

void DrawCentredInColumn(const std::string& text, Font::font_t font, int16_t left, uint16_t width, std::size_t columns,
                         std::size_t column, int16_t y) {
  TextItem(text, font).BlitCentred(int16_t(ColumnCentre(left, width, columns, column)), y);
}
}  // namespace

void AddToRanking(ThievesGuildRanking& ranking, std::int32_t value, std::uint32_t color) {
  // A value already present gains the new colour as another bit instead of a second row, so tied
  // players later stand in one column.
  const auto row = std::find_if(ranking.begin(), ranking.end(), [&](const ValueColors& v) { return v.IsValue(value); });
  if (row != ranking.end())
    row->colors |= color;
  else
    ranking.push_back({value, color});
}

void RankTowns(ThievesGuildRanking& ranking, const Colors& colors) {
  Rank(ranking, colors, [](const Kingdom& kingdom) { return std::int32_t(kingdom.CountTowns()); });
}

void RankCastles(ThievesGuildRanking& ranking, const Colors& colors) {
  Rank(ranking, colors, [](const Kingdom& kingdom) { return std::int32_t(kingdom.CountCastles()); });
}

void RankHeroes(ThievesGuildRanking& ranking, const Colors& colors) {
  Rank(ranking, colors, [](const Kingdom& kingdom) { return std::int32_t(kingdom.GetHeroes().size()); });
}

void RankGold(ThievesGuildRanking& ranking, const Colors& colors) {
  // Gold is ranked by its full value, without the 16-bit cut used for the other resources.
  Rank(ranking, colors, [](const Kingdom& kingdom) { return kingdom.GetFunds().gold; });
}

void RankWoodAndOre(ThievesGuildRanking& ranking, const Colors& colors) {
  Rank(ranking, colors, [](const Kingdom& kingdom) {
    const Funds& funds = kingdom.GetFunds();
    // Each count is cut on its own and the sum is not, so the total can reach 2 * 65535 = 131070.
    return Count16(funds.wood) + Count16(funds.ore);
  });
}

void RankRareResources(ThievesGuildRanking& ranking, const Colors& colors) {
  Rank(ranking, colors, [](const Kingdom& kingdom) {
    const Funds& funds = kingdom.GetFunds();
    return Count16(funds.mercury) + Count16(funds.sulfur) + Count16(funds.crystal) + Count16(funds.gems);
  });
}

void RankObelisks(ThievesGuildRanking& ranking, const Colors& colors) {
  Rank(ranking, colors, [](const Kingdom& kingdom) { return std::int32_t(kingdom.CountVisits(MP2::OBJ_OBELISK)); });
}

void RankArmyStrength(ThievesGuildRanking& ranking, const Colors& colors) {
  Rank(ranking, colors, [](const Kingdom& kingdom) { return std::int32_t(kingdom.GetArmiesStrength()); });
}

void RankIncome(ThievesGuildRanking& ranking, const Colors& colors) {
  Rank(ranking, colors, [](const Kingdom& kingdom) { return kingdom.GetIncome(); });
}

// Unlike the fillers this neither merges nor sorts: it gives one row per colour in the order of
// colors, so that portraits stand under the colour names. A kingdom without a best hero still gets
// a row, holding kNoHero, to keep the later columns in place.
void CollectBestHeroes(ThievesGuildRanking& ranking, const Colors& colors) {
  ranking.clear();
  for (const Color::color_t color : colors) {
    const Heroes* hero = world.GetKingdom(color).GetBestHero();
    ranking.push_back({hero ? std::int32_t(hero->GetId()) : std::int32_t(kNoHero), color});
  }
}

// The table is static, so the span stays valid after the return. Rows are drawn in this order;
// level is the least detail that shows the flags, and as no row has level 1, one guild shows no
// more than none.
std::span<const ThievesGuildStatistic> ThievesGuildStatistics() {
  // clang-format off
  static constexpr ThievesGuildStatistic kStatistics[] = {
      // label                   filler             level  full  compact
      {"Number of Towns:",       RankTowns,         0,     28,   35},
      {"Number of Castles:",     RankCastles,       0,     54,   47},
      {"Number of Heroes:",      RankHeroes,        0,     80,   59},
      {"Gold in Treasury:",      RankGold,          2,    106,   71},
      {"Wood & Ore:",            RankWoodAndOre,    2,    132,   83},
      {"Gems, Cr, Slf & Mer:",   RankRareResources, 2,    158,   95},
      {"Obelisks Found:",        RankObelisks,      3,    184,  107},
      {"Total Army Strength:",   RankArmyStrength,  4,    210,  119},
      {"Income:",                RankIncome,        5,    238,  131},
  };
  // clang-format on
  return kStatistics;
}

// Without show_all the detail is the number of guilds the current kingdom owns: with 2 the first
// six statistics have flags, with 5 all nine do.
std::uint8_t ThievesGuildDetail(bool show_all) {
  return show_all ? kAllDetails : world.GetCurrentKingdom().CountBuilding(BUILD_THIEVESGUILD);
}

void DrawRankingFlags(const ThievesGuildRanking& ranking, const Point& pos, std::uint16_t width, std::uint8_t columns) {
  // Zero columns would divide by zero below; DrawRankings passes the number of players here.
  if (columns == 0) return;
  const bool small = Settings::Get().SmallScreen();
  const int column_width = width / columns;
  const int flag_width =
      (small ? AGG::GetICN(ICN::MISC6, kSmallFlagFirst) : AGG::GetICN(ICN::FLAG32, kFlagWidthFrame)).GetWidth() % 256;
  Display& display = Display::Get();
  // Ties make a ranking shorter than the number of columns; the columns left over stay empty.
  for (std::size_t column = 0; column < columns && column < ranking.size(); ++column) {
    const Colors row(ranking[column].colors);
    // Centres the whole group of tied flags in its column. With pos.x 210, width 430, 4 columns
    // and two flags 20 wide, column 0 starts at 210 + 53 - 20 = 243, and the second flag follows
    // at 263.
    int x = pos.x + column_width / 2 + int(column) * column_width - (flag_width * int(row.size())) / 2;
    for (const Color::color_t color : row) {
      const std::uint8_t index = Color::GetIndex(color);
      // The small flags lie in consecutive frames, 7, 8, 9 and on, the large ones in the odd
      // frames 1, 3, 5 and on.
      if (small)
        display.Blit(AGG::GetICN(ICN::MISC6, std::uint16_t(kSmallFlagFirst + index)), int16_t(x),
                     int16_t(pos.y + kSmallFlagDown));
      else
        display.Blit(AGG::GetICN(ICN::FLAG32, std::uint16_t(2 * index + 1)), int16_t(x), pos.y);
      x += flag_width;
    }
  }
}

void DrawBestHeroPortraits(const ThievesGuildRanking& heroes, const Point& pos, std::uint16_t width) {
  if (heroes.empty()) return;
  const int column_width = width / int(heroes.size());
  Display& display = Display::Get();
  const Sprite& plate = AGG::GetICN(ICN::LOCATORS, kPlateFrame);
  for (std::size_t column = 0; column < heroes.size(); ++column) {
    const std::uint32_t id = Heroes::ClampId(std::uint32_t(heroes[column].value) & 0xFF);
    const Heroes* hero = id == kNoHero ? nullptr : world.GetHeroesByID(std::int32_t(id));
    if (!hero) continue;
    // Computed from the column number and not from the portraits drawn so far, so a skipped player
    // leaves a gap and the others keep their places.
    const int centre = pos.x + column_width / 2 + int(column) * column_width;
    display.Blit(plate, int16_t(centre - plate.GetWidth() / 2), int16_t(pos.y - kPlateAbove));
    const Sprite& portrait = hero->GetSmallPortrait();
    display.Blit(portrait, int16_t(centre - portrait.GetWidth() / 2), pos.y);
  }
}

namespace {
// The places, the statistics with the flags the viewer may see, the colour names and the best heroes.
void DrawRankings(const Point& origin, const guild_layout_t& layout, bool show_all) {
  const std::uint8_t detail = ThievesGuildDetail(show_all);
  const Colors colors(Game::GetPlayerColors());
  // More colours than places would read past the end of kPlaces.
  const std::size_t players = std::min(colors.size(), kPlaces.size());
  const int16_t table_x = int16_t(origin.x + layout.table_x);
  const int16_t names_x = int16_t(origin.x + layout.names_x);
  auto label = [&](const char* text, int16_t right, int16_t y) {
    DrawRightAligned(_(text), int16_t(origin.x + right), int16_t(origin.y + y), layout.font, origin.x);
  };

  for (std::size_t column = 0; column < players; ++column)
    DrawCentredInColumn(_(kPlaces[column]), layout.font, table_x, layout.table_width, players, column,
                        int16_t(origin.y + layout.places_y));

  ThievesGuildRanking ranking;
  ranking.reserve(kPlaces.size());
  for (const ThievesGuildStatistic& statistic : ThievesGuildStatistics()) {
    const int16_t row = layout.compact ? statistic.row_compact : statistic.row_full;
    label(statistic.label, layout.label_right, row);
    // The label is drawn and the filler run whatever the detail; only the flags depend on it, so
    // the player sees which statistics are still closed.
    statistic.fill(ranking, colors);
    if (detail >= statistic.level)
      DrawRankingFlags(ranking, Point(table_x, int16_t(origin.y + row)), layout.table_width, std::uint8_t(players));
  }

  for (std::size_t column = 0; column < players; ++column)
    DrawCentredInColumn(Color::String(colors[column]), layout.font, names_x, layout.names_width, players, column,
                        int16_t(origin.y + layout.names_y));

  label("Best Hero:", layout.hero_right, layout.best_hero_y);
  // The best heroes do not depend on the detail. The ranking is reused here as a plain list of
  // hero ids, its rows in colour order to match the names above.
  CollectBestHeroes(ranking, colors);
  DrawBestHeroPortraits(ranking, Point(names_x, int16_t(origin.y + layout.best_hero_y)), layout.names_width);
  label("Best Hero Stats:", layout.hero_right, layout.hero_stats_y);
}

}  // namespace

namespace Dialog {
void ThievesGuild(bool show_all) {
  if (Settings::Get().SmallScreen()) {
    CompactThievesGuild(show_all);
    return;
  }
  Cursor::Get().UsePointer();
  BorderedWindow window;
  const Rect inner = OpenTownWindow(window);
  const Point origin(inner.x, inner.y);
  DrawRankings(origin, kFull, show_all);
  for (const label_row_t& row : kLabelsOnly)
    DrawRightAligned(_(row.label), int16_t(origin.x + kFull.label_right), int16_t(origin.y + row.row), kFull.font,
                     origin.x);

  Display& display = Display::Get();
  // The bar is drawn before the title and the exit button, which lie on the same line and would be
  // covered by it.
  display.Blit(AGG::GetICN(ICN::WELLXTRA, kBarFrame), int16_t(origin.x + kStatusBar.x),
               int16_t(origin.y + kStatusBar.y));
  // "RanKings" is the game's own spelling.
  const TextItem title(_("Thieves' Guild: Player RanKings"), Font::NORMAL);
  title.Blit(int16_t(origin.x + kTitleCentre - title.GetWidth() / 2), int16_t(origin.y + kStatusBar.y));
  SpriteButton exit(int16_t(origin.x + kExitButton.x), int16_t(origin.y + kExitButton.y), ICN::WELLXTRA, 0, 1);
  exit.Redraw();
  Cursor::Get().Show();
  display.Flip();

  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents())
    if (ExitChosen(exit)) break;
}
}  // namespace Dialog

void Dialog::CompactThievesGuild(bool show_all) {
  Cursor::Get().UsePointer();
  BorderedWindow window;
  const Rect inner = OpenCompactWindow(window);
  const Point origin(inner.x, inner.y);
  DrawRankings(origin, kCompact, show_all);

  Display& display = Display::Get();
  // The x offset is measured from the right edge and y from the top: in an inner area 320 wide the
  // button starts at 294.
  const Point close_at(int16_t(origin.x + inner.w - kCompactCloseFromRight.x),
                       int16_t(origin.y + kCompactCloseFromRight.y));
  display.Blit(AGG::GetICN(ICN::TOWNWIND, kCloseFrame), close_at);
  // The close button is a plain picture here, so its clickable square is made by hand and tested
  // in the loop below, next to the hot keys.
  const Rect close(close_at, kCompactCloseSize, kCompactCloseSize);
  Cursor::Get().Show();
  display.Flip();

  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents())
    if (le.MouseClickLeft(close) || Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT) ||
        Game::isHotKeyPressed(Game::EVENT_DEFAULT_READY))
      break;
}
