#pragma once

#include "canvas.h"

// Named entries of the game's built-in 255-colour palette, for the sample art.
namespace SampleData::Colour {

// clang-format off
// Greys: 10 is white, the ramp darkens to 35. The font glyphs use 10 to 20,
// which the game's yellow font copies recolour.
constexpr Canvas::Pixel kBlack       = 0;
constexpr Canvas::Pixel kWhite       = 10;
constexpr Canvas::Pixel kSilver      = 13;
constexpr Canvas::Pixel kLightGrey   = 16;
constexpr Canvas::Pixel kGrey        = 20;
constexpr Canvas::Pixel kMidGrey     = 24;
constexpr Canvas::Pixel kDarkGrey    = 28;
constexpr Canvas::Pixel kCharcoal    = 31;
constexpr Canvas::Pixel kNearBlack   = 34;
// Browns, from parchment to a deep umber.
constexpr Canvas::Pixel kParchment   = 38;
constexpr Canvas::Pixel kTan         = 42;
constexpr Canvas::Pixel kLeather     = 46;
constexpr Canvas::Pixel kBrown       = 50;
constexpr Canvas::Pixel kDarkBrown   = 55;
constexpr Canvas::Pixel kDeepBrown   = 59;
// Blues.
constexpr Canvas::Pixel kSky         = 64;
constexpr Canvas::Pixel kCornflower  = 68;
constexpr Canvas::Pixel kBlue        = 72;
constexpr Canvas::Pixel kNavy        = 78;
constexpr Canvas::Pixel kDeepNavy    = 83;
// Greens.
constexpr Canvas::Pixel kPaleGreen   = 86;
constexpr Canvas::Pixel kLeaf        = 90;
constexpr Canvas::Pixel kGrass       = 94;
constexpr Canvas::Pixel kGreen       = 98;
constexpr Canvas::Pixel kDarkGreen   = 102;
constexpr Canvas::Pixel kForest      = 105;
// The greens of route arrows: the game recolours exactly these three to red
// for the steps that today's move points do not reach.
constexpr Canvas::Pixel kRouteLight  = 85;
constexpr Canvas::Pixel kRoute       = 92;
constexpr Canvas::Pixel kRouteDark   = 96;
// Yellows to ochre.
constexpr Canvas::Pixel kCream       = 108;
constexpr Canvas::Pixel kSand        = 111;
constexpr Canvas::Pixel kDeepSand    = 112;
constexpr Canvas::Pixel kGold        = 114;
constexpr Canvas::Pixel kOchre       = 120;
constexpr Canvas::Pixel kUmber       = 126;
// Violets.
constexpr Canvas::Pixel kLilac       = 133;
constexpr Canvas::Pixel kViolet      = 140;
constexpr Canvas::Pixel kPurple      = 146;
// Cyans.
constexpr Canvas::Pixel kIce         = 153;
constexpr Canvas::Pixel kCyan        = 158;
constexpr Canvas::Pixel kTeal        = 164;
constexpr Canvas::Pixel kDarkTeal    = 170;
// Reds.
constexpr Canvas::Pixel kPink        = 177;
constexpr Canvas::Pixel kRose        = 182;
constexpr Canvas::Pixel kRed         = 186;
constexpr Canvas::Pixel kCrimson     = 190;
constexpr Canvas::Pixel kDarkRed     = 195;
// Oranges and fire.
constexpr Canvas::Pixel kPeach       = 199;
constexpr Canvas::Pixel kOrange      = 205;
constexpr Canvas::Pixel kRust        = 209;
constexpr Canvas::Pixel kFire        = 214;
constexpr Canvas::Pixel kEmber       = 216;
constexpr Canvas::Pixel kYellow      = 218;
constexpr Canvas::Pixel kAmber       = 219;
constexpr Canvas::Pixel kOlive       = 224;
constexpr Canvas::Pixel kDarkOlive   = 228;
// Water blues; 238 is the index that the game colour-cycles in some map objects.
constexpr Canvas::Pixel kSea         = 231;
constexpr Canvas::Pixel kDeepSea     = 233;
constexpr Canvas::Pixel kFoam        = 238;
constexpr Canvas::Pixel kBrightWater = 239;
constexpr Canvas::Pixel kWater       = 240;
constexpr Canvas::Pixel kSlate       = 242;
constexpr Canvas::Pixel kDarkSlate   = 244;
// clang-format on

}  // namespace SampleData::Colour
