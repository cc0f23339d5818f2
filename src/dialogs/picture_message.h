#pragma once

#include <cstdint>
#include <string>

class Artifact;

namespace Dialog {
// The artifact's picture in its frame with the header and the text; buttons as for TextMessage, 0 for the popup
// that stays while the right mouse button is held.
std::uint16_t ArtifactMessage(const std::string& header, const std::string& text, const Artifact& artifact,
                              std::uint16_t buttons);
}  // namespace Dialog
