/*
 * Maps a music id to its chunk name through a table kept in enumerator order.
 */
#include "resources/xmi_ids.h"

#include <array>

namespace XMI {
namespace {

// clang-format off
constexpr std::array<const char*, kCount> kNames = {
    "???",
    "MIDI0002.XMI", "MIDI0003.XMI", "MIDI0004.XMI", "MIDI0005.XMI", "MIDI0006.XMI", "MIDI0007.XMI",
    "MIDI0008.XMI", "MIDI0009.XMI", "MIDI0010.XMI", "MIDI0011.XMI", "MIDI0013.XMI", "MIDI0014.XMI",
    "MIDI0015.XMI", "MIDI0017.XMI", "MIDI0018.XMI", "MIDI0042.XMI", "MIDI0043.XMI",
};
// clang-format on

}  // namespace

// The index is unchecked, so the id must lie below kCount.
const char* GetString(xmi_t xmi) { return kNames[xmi]; }

}  // namespace XMI
