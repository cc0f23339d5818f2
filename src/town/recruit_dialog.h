#pragma once

#include <cstdint>

#include "engine/geometry.h"
#include "rules/funds.h"

class Monster;
class Sprite;

namespace Dialog {
// The recruit dialog: the count bought, at most available and what the current kingdom can pay; 0 on cancel. It
// spends nothing: the caller buys.
std::uint32_t RecruitMonsters(const Monster& monster, std::uint32_t available);
// The dwelling's creature, price and count without controls, while the right mouse button is held.
void DwellingInfo(const Monster& monster, std::uint32_t available);
// The part of the recruit box that changes with the count; box is the box's top left corner.
void DrawRecruitCounts(const Point& box, std::uint32_t available, std::uint32_t count, const Funds& price,
                       const Funds& total);
// The icon at box + (dx, dy) and the value in the small font centred on box.x + tx at box.y + ty.
void DrawResourceCost(const Sprite& icon, const Point& box, std::int32_t value, int dx, int dy, int tx, int ty);
}  // namespace Dialog

// The most creatures the treasury pays for, at most available.
std::uint32_t RecruitMaximum(const Funds& price, const Funds& treasury, std::uint32_t available);
// The resource besides gold that a price shows for one troop (crystal, mercury, wood, ore, sulfur, gems: the first
// that is not 0) and for the total (ore, wood, mercury, crystal, sulfur, gems); UNKNOWN when there is none.
Resource::resource_t RecruitTroopResource(const Funds& price);
Resource::resource_t RecruitTotalResource(const Funds& price);
