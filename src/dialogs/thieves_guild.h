#pragma once

namespace Dialog {
// The kingdoms of all players ranked by the statistics that the viewer's thieves' guilds reveal; show_all
// reveals every statistic.
void ThievesGuild(bool show_all);
// The same ranking laid out for screens below 640 x 480.
void CompactThievesGuild(bool show_all);
}  // namespace Dialog
