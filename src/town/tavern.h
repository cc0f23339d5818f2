#pragma once

#include <string>

// The rumour the barkeep tells: one of the world's, picked at random; empty when the world has none.
namespace CastleDialog {
std::string TavernRumor();
}  // namespace CastleDialog
