#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/geometry.h"

class Colors;

// One place of a ranking: a value and every colour whose kingdom has it.
struct ValueColors {
  std::int32_t value = 0;
  std::uint32_t colors = 0;

  bool IsValue(int other) const { return value == other; }
  static bool SortValueGreat(const ValueColors& first, const ValueColors& second) { return first.value > second.value; }
};

// Places in order, the greatest value first once a filler has sorted them; row i is place i + 1.
using ThievesGuildRanking = std::vector<ValueColors>;

// Joins the colour to the row of its value, or opens a row for it.
void AddToRanking(ThievesGuildRanking& ranking, std::int32_t value, std::uint32_t color);

// Each empties the ranking and ranks the kingdoms of the colours by one statistic.
void RankTowns(ThievesGuildRanking& ranking, const Colors& colors);
void RankCastles(ThievesGuildRanking& ranking, const Colors& colors);
void RankHeroes(ThievesGuildRanking& ranking, const Colors& colors);
void RankGold(ThievesGuildRanking& ranking, const Colors& colors);
void RankWoodAndOre(ThievesGuildRanking& ranking, const Colors& colors);
void RankRareResources(ThievesGuildRanking& ranking, const Colors& colors);
void RankObelisks(ThievesGuildRanking& ranking, const Colors& colors);
void RankArmyStrength(ThievesGuildRanking& ranking, const Colors& colors);
void RankIncome(ThievesGuildRanking& ranking, const Colors& colors);
// One row per colour in order, unsorted: the id of the kingdom's best hero, 72 for none.
void CollectBestHeroes(ThievesGuildRanking& ranking, const Colors& colors);

// A ranked statistic of the guild: its label, its filler, the detail level from which its flags show, and the
// label's row in the full and the compact layout.
struct ThievesGuildStatistic {
  const char* label;
  void (*fill)(ThievesGuildRanking&, const Colors&);
  std::uint8_t level;
  std::int16_t row_full;
  std::int16_t row_compact;
};
std::span<const ThievesGuildStatistic> ThievesGuildStatistics();

// 255 with show_all, else the number of the current kingdom's towns with a thieves' guild.
std::uint8_t ThievesGuildDetail(bool show_all);

// The flags of each place centred in its column of width / columns pixels.
void DrawRankingFlags(const ThievesGuildRanking& ranking, const Point& pos, std::uint16_t width, std::uint8_t columns);
// The portraits of the best heroes, one column per row, on their plates.
void DrawBestHeroPortraits(const ThievesGuildRanking& heroes, const Point& pos, std::uint16_t width);

namespace Dialog {
// The kingdoms of all players ranked by the statistics that the viewer's thieves' guilds reveal; show_all
// reveals every statistic.
void ThievesGuild(bool show_all);
// The same ranking laid out for screens below 640 x 480.
void CompactThievesGuild(bool show_all);
}  // namespace Dialog
