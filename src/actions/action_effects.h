#pragma once

#include <cstdint>
#include <string>

#include "resources/m82.h"

class Artifact;
namespace Maps {
class Tiles;
}

// Messages with pictures built from game symbols, the pick-up sound and the fade of a map object: what the object
// handlers share. Buttons and answers are Answer::answer_t bits.

// One to three luck or morale symbols; count 0 draws one, more than 3 draw three.
void ShowLuckMessage(const std::string& header, const std::string& text, bool good, std::uint8_t count);
void ShowMoraleMessage(const std::string& header, const std::string& text, bool good, std::uint8_t count);
std::uint16_t ShowExperienceMessage(const std::string& header, const std::string& text, std::uint32_t experience,
                                    std::uint16_t buttons);
std::uint16_t ShowGoldMessage(const std::string& header, const std::string& text, std::uint32_t gold,
                              std::uint16_t buttons);
std::uint16_t ShowGoldExperienceMessage(const std::string& header, const std::string& text, std::uint16_t gold,
                                        std::uint32_t experience, std::uint16_t buttons);
std::uint16_t ShowArtifactExperienceMessage(const std::string& header, const std::string& text,
                                            const Artifact& artifact, std::uint32_t experience, std::uint16_t buttons);
std::uint16_t ShowArtifactGoldMessage(const std::string& header, const std::string& text, const Artifact& artifact,
                                      std::uint32_t gold, std::uint16_t buttons);
// The resource's daily income of a mine under its picture; "%{count}" of text becomes the amount ("one", "two" or
// the digits).
std::uint16_t ShowIncomeMessage(const std::string& header, std::string& text, std::uint8_t resource,
                                std::uint16_t buttons);

// The sound of a find picked up.
void PlayPickupSound();
// A handler's own sound of the visit: only when the object has no jingle of its own.
void PlayVisitSound(std::uint8_t object, M82::m82_t sound);
// The object has a jingle that the dispatcher started.
bool HasObjectJingle(std::uint8_t object);

// Fades the tile's object out on the adventure view; the caller takes it off the tile afterwards.
void FadeOutMapObject(const Maps::Tiles& tile);
