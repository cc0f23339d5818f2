// Which sprites animate and how: frames are runs of consecutive sprites after the still picture.

#include "config/settings.h"
#include "resources/icn.h"
#include "world/sprite_passability.h"

namespace ICN {
namespace {

// Cycles through first to first + frames - 1: with first 1, 10 frames and ticket 23 the result is
// 1 + 3 = 4. The number of frames must not be 0.
constexpr uint16_t Frame(uint32_t first, uint32_t ticket, uint32_t frames) { return uint16_t(first + ticket % frames); }

}  // namespace

// Gives the sprite index to show at a ticket. Some files have one run at a fixed place and ignore
// start; others count from start, and the map object files accept just the listed starts. Files
// and starts not listed give 0. That is also a real frame index where a run begins at 0, so 0
// alone does not prove that nothing animates.
uint16_t GetAnimationFrame(icn_t icn, uint16_t start, uint32_t ticket, uint32_t quantity) {
  const uint32_t t = ticket;
  const uint32_t s = start;
  switch (icn) {
    // One run at sprites 1 to 10, with sprite 0 as the still picture.
    case CMBTCAPB:
    case CMBTCAPK:
    case CMBTCAPN:
    case CMBTCAPS:
    case CMBTCAPW:
    case CMBTCAPZ:
      return Frame(1, t, 10);
    case CMBTFLE1:
      return Frame(1, t, 43);
    case CMBTFLE2:
      return Frame(1, t, 26);
    case CMBTFLE3:
      return Frame(1, t, 25);
    case CMBTHROB:
    case CMBTHROZ:
      return Frame(1, t, 18);
    case CMBTHROK:
    case CMBTHRON:
      return Frame(1, t, 19);
    case CMBTHROS:
    case CMBTHROW:
      return Frame(1, t, 16);
    case CMBTLOS1:
      return Frame(1, t, 30);
    case CMBTLOS2:
      return Frame(1, t, 29);
    case CMBTLOS3:
      return Frame(1, t, 22);
    case CMBTSURR:
    case WINCMBT:
      return Frame(1, t, 20);
    // These have no separate still picture: the run begins at sprite 0 and takes 0 to 4.
    case HEROFL00:
    case HEROFL01:
    case HEROFL02:
    case HEROFL03:
    case HEROFL04:
    case HEROFL05:
      return Frame(0, t, 5);
    case OBJNHAUN:
      return Frame(0, t, 15);
    case SHNGANIM:
      return Frame(1, t, 39);
    // The run is 2 to 21, so sprites 0 and 1 are not part of it.
    case TAVWIN:
      return Frame(2, t, 20);
    case TWNBBOAT:
    case TWNKBOAT:
    case TWNNBOAT:
    case TWNSBOAT:
    case TWNWBOAT:
    case TWNZBOAT:
      return Frame(1, t, 9);
    // From here the town files are grouped by run length, not by town; a file in the wrong group
    // would skip frames or run past its last one.
    case TWNKDW_4:
    case TWNKUP_4:
      return Frame(1, t, 7);
    case TWNBCSTL:
    case TWNKDW_2:
    case TWNKUP_2:
    case TWNNDW_5:
    case TWNNWEL2:
    case TWNWDW_0:
    case TWNWWEL2:
    case TWNZTVRN:
      return Frame(1, t, 6);
    case TWNBCAPT:
    case TWNBDOCK:
    case TWNBDW_3:
    case TWNBDW_4:
    case TWNBDW_5:
    case TWNBEXT0:
    case TWNBEXT1:
    case TWNBMOAT:
    case TWNBUP_3:
    case TWNBUP_4:
    case TWNKCSTL:
    case TWNKDOCK:
    case TWNKDW_0:
    case TWNKEXT0:
    case TWNKLTUR:
    case TWNKRTUR:
    case TWNKTHIE:
    case TWNKTVRN:
    case TWNNCSTL:
    case TWNNDOCK:
    case TWNNDW_2:
    case TWNNEXT0:
    case TWNNUP_2:
    case TWNSCAPT:
    case TWNSCSTL:
    case TWNSDOCK:
    case TWNSDW_0:
    case TWNSDW_1:
    case TWNSEXT0:
    case TWNSEXT1:
    case TWNSTHIE:
    case TWNSTVRN:
    case TWNSUP_1:
    case TWNSWEL2:
    case TWNWCAPT:
    case TWNWCSTL:
    case TWNWDOCK:
    case TWNWEXT0:
    case TWNWMOAT:
    case TWNZCSTL:
    case TWNZDOCK:
    case TWNZDW_0:
    case TWNZDW_2:
    case TWNZEXT0:
    case TWNZTHIE:
    case TWNZUP_2:
      return Frame(1, t, 5);
    // The start is itself the first frame: start 4 cycles through 4 to 7.
    case BTNSHNGL:
      return Frame(s + 0, t, 4);
    // The file holds many runs, each a still picture and six frames. Start 7 with ticket 8 gives 7
    // + 1 + 2 = 10.
    case MINIMON:
      return Frame(s + 1, t, 6);
    case TWNNMAGE:
      return Frame(s + 1, t, 5);
    // Eight frames, matching the eight sprites that BuildGeneratedICN makes for each of these
    // files, so start has to be 0 to stay inside them.
    case STONELITHS1:
    case STONELITHS2:
    case STONELITHS3:
      return Frame(s + 0, t, 8);
    // Two frames for the two generated sprites, again counted from a start of 0.
    case FOUNTAIN:
    case TREASURE_CHEST:
      return Frame(s + 0, t, 2);
    // From here the starts are listed one by one, since a file mixes still and animated objects.
    // Start 80 runs through 81 to 90 and the next still picture is 91. A frame such as 81 is no
    // start itself and gives 0.
    case OBJNCRCK:
      switch (start) {
        case 80:
        case 91:
        case 102:
        case 113:
        case 124:
        case 137:
        case 148:
        case 159:
        case 170:
        case 190:
        case 202:
          return Frame(s + 1, t, 10);
        default:
          return 0;
      }
    // Still pictures lie four apart with three frames between them: 153 is followed by 154 to 156.
    case OBJNDIRT:
      switch (start) {
        case 153:
        case 157:
        case 161:
        case 165:
        case 169:
        case 173:
        case 177:
        case 181:
        case 185:
        case 189:
          return Frame(s + 1, t, 3);
        default:
          return 0;
      }
    case OBJNDSRT:
      switch (start) {
        case 54:
        case 61:
          return Frame(s + 1, t, 6);
        default:
          return 0;
      }
    // Two run lengths share the file: starts 23 to 59 have three frames each, those from 63 on
    // have six. The starts are not evenly spaced, as the step from 84 to 93 shows, so they cannot
    // be computed.
    case OBJNGRA2:
      switch (start) {
        case 23:
        case 27:
        case 31:
        case 35:
        case 39:
        case 43:
        case 47:
        case 51:
        case 55:
        case 59:
          return Frame(s + 1, t, 3);
        case 63:
        case 70:
        case 77:
        case 84:
        case 93:
        case 100:
        case 107:
        case 114:
          return Frame(s + 1, t, 6);
        default:
          return 0;
      }
    case OBJNLAV2:
      // Sprite 0 is a valid start here and runs through 1 to 6. From 33 on the runs are longer: 33
      // goes through 34 to 43.
      switch (start) {
        case 0:
        case 7:
        case 14:
        case 21:
          return Frame(s + 1, t, 6);
        case 33:
        case 44:
        case 55:
        case 67:
          return Frame(s + 1, t, 10);
        default:
          return 0;
      }
    // Sixteen runs of 14 frames, 15 sprites apart; the last start, 225, ends at 239.
    case OBJNLAV3:
      switch (start) {
        case 0:
        case 15:
        case 30:
        case 45:
        case 60:
        case 75:
        case 90:
        case 105:
        case 120:
        case 135:
        case 150:
        case 165:
        case 180:
        case 195:
        case 210:
        case 225:
          return Frame(s + 1, t, 14);
        default:
          return 0;
      }
    case OBJNLAVA:
      switch (start) {
        case 79:
        case 88:
        case 98:
          return Frame(s + 1, t, 9);
        default:
          return 0;
      }
    case OBJNMUL2:
      switch (start) {
        case 27:
        case 83:
        case 90:
        case 98:
        case 105:
        case 129:
        case 166:
        case 173:
        case 180:
          return Frame(s + 1, t, 6);
        case 61:
          return Frame(s + 1, t, 9);
        case 190:
          // The one use of quantity: while some is left the object cycles through 191 to 196, and
          // at 0 it stays on 197, the sprite right after the run.
          return quantity ? Frame(s + 1, t, 6) : 197;
        default:
          return 0;
      }
    case OBJNMULT:
      switch (start) {
        case 90:
        case 97:
        case 104:
        case 124:
        case 131:
          return Frame(s + 1, t, 6);
        // Nine frames each: start 5 runs through 6 to 14, just before the next start at 15.
        case 5:
        case 15:
        case 25:
          return Frame(s + 1, t, 9);
        case 36:
        case 45:
          return Frame(s + 1, t, 8);
        default:
          return 0;
      }
    case OBJNSNOW:
      switch (start) {
        case 96:
        case 100:
        case 104:
        case 108:
        case 112:
        case 116:
        case 120:
        case 124:
        case 128:
        case 132:
          return Frame(s + 1, t, 3);
        // Six frames each: start 162 runs through 163 to 168, up to the next start at 169.
        case 4:
        case 151:
        case 162:
        case 169:
        case 177:
        case 184:
          return Frame(s + 1, t, 6);
        default:
          return 0;
      }
    case OBJNSWMP:
      switch (start) {
        case 0:
        case 7:
        case 14:
        case 22:
        case 34:
        case 43:
        case 51:
        case 58:
        case 67:
        case 74:
          return Frame(s + 1, t, 6);
        default:
          return 0;
      }
    case OBJNWAT2:
      // Start 3 runs through 4 to 9 and start 12 through 13 to 18; the sprites between the runs
      // give 0.
      switch (start) {
        case 3:
        case 12:
          return Frame(s + 1, t, 6);
        default:
          return 0;
      }
    // Four run lengths in one file: 3, 6, 11 and 15. Start 0 runs through 1 to 11, up to the next
    // start at 12, and start 118 through 119 to 133, up to 134.
    case OBJNWATR:
      switch (start) {
        case 12:
        case 19:
        case 38:
        case 45:
        case 55:
        case 62:
        case 69:
        case 76:
        case 83:
        case 90:
        case 97:
        case 104:
        case 111:
        case 188:
        case 195:
        case 226:
        case 233:
        case 241:
        case 248:
          return Frame(s + 1, t, 6);
        case 202:
        case 206:
        case 210:
        case 214:
        case 218:
        case 222:
          return Frame(s + 1, t, 3);
        case 118:
        case 134:
        case 150:
          return Frame(s + 1, t, 15);
        case 0:
          return Frame(s + 1, t, 11);
        default:
          return 0;
      }
    case TWNBMAGE:
      switch (start) {
        // Only start 4 animates, through 5 to 12.
        case 4:
          return Frame(s + 1, t, 8);
        default:
          return 0;
      }
    case X_LOC1:
      // Without the expansion archive this file has no animation. The flag is set by
      // Cache::ReadDataDir, so the archives must be opened first.
      if (!Settings::Get().ExpansionData()) return 0;
      switch (start) {
        case 4:
        case 13:
        case 22:
        case 31:
        case 40:
        case 50:
        case 59:
        case 85:
        case 94:
        case 103:
          return Frame(s + 1, t, 8);
        default:
          return 0;
      }
    case X_LOC2:
      if (!Settings::Get().ExpansionData()) return 0;
      switch (start) {
        case 10:
        case 19:
        case 28:
        case 37:
        case 47:
        case 56:
        case 65:
        case 74:
        case 83:
        case 92:
        case 102:
          return Frame(s + 1, t, 8);
        default:
          return 0;
      }
    case X_LOC3:
      if (!Settings::Get().ExpansionData()) return 0;
      switch (start) {
        case 0:
        case 10:
        case 20:
        case 32:
        case 41:
        case 50:
          return Frame(s + 1, t, 8);
        // The shorter runs lie six apart with four frames each: start 60 goes through 61 to 64,
        // and 65 belongs to no run.
        case 60:
        case 66:
        case 72:
        case 78:
        case 84:
        case 90:
        case 96:
        case 102:
          return Frame(s + 1, t, 4);
        default:
          return 0;
      }
    default:
      return 0;
  }
}

// The first group is flat whatever the index. In the second group it depends on the sprite, so the
// answer comes from the passability check; files not listed are not flat.
bool isFlatSprite(icn_t icn, uint8_t index) {
  switch (icn) {
    case ROAD:
    case STREAM:
    case OBJNTWBA:
      return true;
    case OBJNCRCK:
    case OBJNDIRT:
    case OBJNDSRT:
    case OBJNGRA2:
    case OBJNGRAS:
    case OBJNLAVA:
    case OBJNSNOW:
    case OBJNSWMP:
      return Maps::isSpritePassable(icn, index, Maps::kNoSide);
    default:
      return false;
  }
}

// Three files count as a whole, others by sprite index. Where such a sprite animates, its frames
// have to be in the range as well, or the object would change layers while it moves.
bool isDrawnAboveHero(icn_t icn, uint8_t index) {
  switch (icn) {
    case FLAG32:
    case OBJNLAV2:
    case OBJNLAV3:
      return true;
    case OBJNDIRT:
      // Covers the frames of start 153, then start 157 with its own frames, 158 to 160.
      return (index >= 154 && index <= 160);
    case OBJNGRA2:
      return (index >= 24 && index <= 30);
    case OBJNMUL2:
      return index == 35 || index == 37 || index == 38 || index == 40 || index == 41 || index == 59 || index == 82;
    case OBJNMULT:
      // The range is start 36 with its eight frames, 37 to 44.
      return (index >= 36 && index <= 44) || index == 117 || index == 118;
    case OBJNSNOW:
      return (index >= 97 && index <= 103) || index == 161;
    case OBJNSWMP:
      return (index >= 35 && index <= 42);
    case OBJNTOWN:
      // The groups begin 32 sprites apart. The first takes 1 to 5 and leaves out 0, while the
      // later ones include their first sprite, such as 32 to 37.
      return (index >= 1 && index <= 5) || (index >= 32 && index <= 37) || (index >= 64 && index <= 69) ||
             (index >= 96 && index <= 101) || (index >= 128 && index <= 133) || (index >= 160 && index <= 165);
    default:
      return false;
  }
}

}  // namespace ICN
