#pragma once

#include <cstdint>
#include <string>

#include "actions/fights.h"

class Heroes;
namespace Maps {
class Tiles;
}

// The rules of capturable objects without their sounds and dialogs, for every kind of player.

// What a capture of the object at the tile tells: a header, a text and the resource shown (0 for none). A code
// that is not capturable gives an empty header.
struct CaptureInfo {
  std::string header;
  std::string text;
  std::uint8_t resource = 0;
};
CaptureInfo GetCaptureInfo(std::uint8_t object, const Maps::Tiles& tile);
// The object's holder is the hero's colour or an ally of it.
bool isHeldByFriend(const Heroes& hero, std::int32_t dst);
// The guardians another side left at the object fight the hero: true when the way is clear (none there, or beaten
// and forgotten), false after a lost fight, when the survivors stay under the option that asks for it.
bool ClearCaptureGuardians(Heroes& hero, std::int32_t dst, BattleLoss lost);
// The beaten ghosts leave a working mine of the resource in quantity4, taken by the hero standing on it.
void RestoreAbandonedMine(Heroes& hero, std::int32_t dst);
