/*
 * Numbers the sections of a saved game with 16-bit tags that rise by one from 0xFF01 to 0xFF0F,
 * while the closing tag stands apart at 0xFFFF.
 */
#pragma once

#include <cstdint>

// The section tags of the saved-game stream, in stream order.
namespace Game::IO {
// These values are stored in the saves: a renumbered tag would no longer match games already
// written.
constexpr std::uint16_t kTagHeader = 0xFF01;
constexpr std::uint16_t kTagMapInfo = 0xFF02;
constexpr std::uint16_t kTagScenarioTexts = 0xFF03;
constexpr std::uint16_t kTagSettings = 0xFF04;
constexpr std::uint16_t kTagWorld = 0xFF05;
constexpr std::uint16_t kTagTiles = 0xFF06;
constexpr std::uint16_t kTagHeroes = 0xFF07;
constexpr std::uint16_t kTagCastles = 0xFF08;
constexpr std::uint16_t kTagKingdoms = 0xFF09;
constexpr std::uint16_t kTagSigns = 0xFF0A;
constexpr std::uint16_t kTagCapturedObjects = 0xFF0B;
constexpr std::uint16_t kTagRumors = 0xFF0C;
constexpr std::uint16_t kTagDatedEvents = 0xFF0D;
constexpr std::uint16_t kTagTileEvents = 0xFF0E;
constexpr std::uint16_t kTagRiddles = 0xFF0F;
constexpr std::uint16_t kTagEnd = 0xFFFF;
}  // namespace Game::IO
