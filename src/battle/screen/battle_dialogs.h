#pragma once

#include <cstdint>
#include <string>

#include "engine/geometry.h"
#include "resources/icn.h"

class HeroBase;

namespace Battle2 {
class Battlefield;

// Answers of the commander's options.
enum hero_action_t : std::uint8_t { HERO_CANCEL = 0, HERO_CAST = 1, HERO_RETREAT = 2, HERO_SURRENDER = 3 };

// The battle settings: animation speed and three display options, changed at once.
void DialogSettings();
void DrawSpeedIndicator(const Rect& area);
// The commander's figures and the cast, retreat and surrender buttons: a hero_action_t.
std::uint8_t DialogHeroOptions(const Battlefield& arena, const HeroBase& commander);
// The opponent's offer to let the side go for the price in gold; true when accepted.
bool DialogSurrender(const HeroBase& opponent, std::uint32_t price);
// The result picture of one side, its text appended to the text given.
ICN::icn_t GetResultMessage(std::uint8_t own, std::uint8_t other, const std::string& name, std::uint32_t experience,
                            std::string& text);
}  // namespace Battle2
