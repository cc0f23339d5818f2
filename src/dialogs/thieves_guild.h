#pragma once

// The kingdoms of the game compared statistic by statistic; the game is only read.
namespace Dialog {
// How much is shown depends on the thieves' guilds of the kingdom at the controls; show_all shows everything.
void ThievesGuild(bool show_all);
}  // namespace Dialog
