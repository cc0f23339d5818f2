#pragma once

#include <array>
#include <cstdint>
#include <string>

class Castle;
class Heroes;

// The rules of the town build screen, shared with the compact build screens; the screen itself is
// Castle::ShowBuildScreen.
namespace BuildScreen {
// The guild level the build screen offers: the one above the highest built, level 1 without a guild, level 5 once
// level 4 stands.
std::uint32_t MageGuildOffer(const Castle& castle);
// The tavern's two offers for the castle's owner; the second is the hero lost in the last days when there is one
// that is not the first. Either may be null.
std::array<Heroes*, 2> HeroesForHire(const Castle& castle);
// The status line over a hero for hire.
std::string HireStatusText(const Castle& castle, const Heroes& hero);
// Whether the marker of a hire that is refused covers the portrait.
bool isHireRefused(const Castle& castle, const Heroes& hero);
// "%{name} is a level %{value} %{race}" with the artifacts the hero carries besides the magic book.
std::string RecruitHeroText(const Heroes& hero);
}  // namespace BuildScreen
