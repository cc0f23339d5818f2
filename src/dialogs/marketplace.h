#pragma once

#include <cstdint>
#include <string>

// The exchange of one resource of the current kingdom's treasury for another. Resources are
// Resource::resource_t bits; a trading post trades as a kingdom with three marketplaces.
namespace Dialog {
// Changes the kingdom's funds by the trades the player makes.
void Marketplace(bool from_trading_post);
}  // namespace Dialog
