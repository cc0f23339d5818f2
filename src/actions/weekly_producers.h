#pragma once

#include "rules/funds.h"

namespace Maps {
class Tiles;
}

// The rules of the Water Wheel, Windmill, Lean To and Magic Garden without their sounds and dialogs.

// The stock of the producer: its first quantity byte names the resource, the second the amount (gold in hundreds).
Funds WeeklyProducerStock(const Maps::Tiles& tile);
// Takes the stock off the tile and returns it; the producer stays empty until the map refills it.
Funds TakeWeeklyProducerStock(Maps::Tiles& tile);
