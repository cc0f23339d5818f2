#pragma once

#include "rules/artifact.h"
#include "rules/monster.h"

namespace Dialog {
// The "Select Monster:" list from that monster id on; the monster chosen, or monster 0 when cancelled.
Monster SelectMonster(int start);
// The "Select Artifact:" list; the artifact chosen, or the empty artifact when cancelled.
Artifact SelectArtifact(int start);
}  // namespace Dialog
