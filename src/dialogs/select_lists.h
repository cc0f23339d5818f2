#pragma once

#include "rules/artifact.h"
#include "rules/monster.h"
#include "rules/skill.h"
#include "rules/spell.h"

// The lists the editing modes of the bars pick one game value from. Each opens on the value given
// (or on the first entry for the value that means none) and answers the value chosen; a click on
// the current row accepts it at once. The cursor is left hidden.
namespace Dialog {
// "Select Spell:"; none when cancelled.
Spell SelectSpell(int start);
// "Select Hero:"; the hero id chosen, 72 when cancelled.
int SelectHero(int start);
// "Select Artifact:"; the empty artifact when cancelled.
Artifact SelectArtifact(int start);
// "Select Monster:"; monster 0 when cancelled.
Monster SelectMonster(int start);
// "Select Skill:"; skill 0 at level 0 when cancelled.
Skill::Secondary SelectSecondarySkill();
}  // namespace Dialog
