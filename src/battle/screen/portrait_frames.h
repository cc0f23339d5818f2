#pragma once

// The frames the battle plays of its commanders, for the battle screen and for whoever paints their pictures.

#include <array>
#include <cstdint>

#include "resources/icn.h"

namespace Battle2 {

// A run of frames in a commander's sprite file.
struct FrameRun {
  std::uint8_t first, count;
};

struct PortraitFrames {
  ICN::icn_t hero;
  ICN::icn_t captain;
  FrameRun idle, loss, casting;
};

// By Race::GetIndex order: Knight, Barbarian, Sorceress, Warlock, Wizard, Necromancer.
// clang-format off
inline constexpr std::array<PortraitFrames, 6> kPortraitFrames{{
  // hero            captain          idle       loss      casting
  {ICN::CMBTHROK,   ICN::CMBTCAPK,   {15, 5},  {1, 5},  { 6, 9}},
  {ICN::CMBTHROB,   ICN::CMBTCAPB,   {15, 4},  {1, 5},  { 6, 9}},
  {ICN::CMBTHROS,   ICN::CMBTCAPS,   {13, 4},  {1, 5},  { 6, 7}},
  {ICN::CMBTHROW,   ICN::CMBTCAPW,   {14, 3},  {1, 5},  { 6, 8}},
  {ICN::CMBTHROZ,   ICN::CMBTCAPZ,   {16, 3},  {1, 5},  {12, 7}},
  {ICN::CMBTHRON,   ICN::CMBTCAPN,   {16, 4},  {1, 5},  { 6, 9}},
}};
// clang-format on

// A castle's captain stands still at rest and when beaten.
inline constexpr FrameRun kCaptainStill{1, 1};
inline constexpr FrameRun kCaptainCasting{3, 6};

// The small screen shows one still picture per commander from MINIHERO: a block of frames per colour, in
// Color::GetIndex order, and in a block the races in Race::GetIndex order.
inline constexpr int kMiniHeroFramesPerColour = 7;

}  // namespace Battle2
