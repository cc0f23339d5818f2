/*
 * Three thin wrappers turn a battle's rewards into picture messages with an OK button. Artifacts
 * and spells go straight to the shared message functions, while creatures first get a small
 * picture composed off screen from sprite and count.
 */
#include "dialogs/battle_dialogs.h"

#include <string>
#include "dialogs/picture_message.h"

#include "engine/string_tools.h"
#include "gui/answer.h"
#include "gui/text.h"
#include "resources/agg.h"
#include "rules/artifact.h"
#include "rules/monster.h"
#include "rules/spell.h"

namespace {
// clang-format off
constexpr uint16_t kCreaturesWidth  = 40;  // the picture of raised creatures
constexpr uint16_t kCreaturesHeight = 45;
constexpr uint16_t kCountGap        = 3;   // between the creature and its count
// clang-format on
}  // namespace

namespace Dialog {
void BattleArtifactMessage(const std::string& header, const std::string& text, const Artifact& artifact) {
  ArtifactMessage(header, text, artifact, Answer::OK);
}

void BattleSpellMessage(const std::string& header, const std::string& text, const Spell& spell) {
  SpellMessage(header, text, spell, true);
}

void BattleCreaturesMessage(const std::string& header, const std::string& text, const Monster& monster,
                            std::uint32_t count) {
  Surface picture(kCreaturesWidth, kCreaturesHeight);
  // Set before anything is drawn, so that the uncovered part of the surface need not show as a
  // block around the creature.
  picture.SetDefaultColorKey();
  const Sprite& creature = AGG::GetICN(ICN::MONS32, monster.GetSpriteIndex());
  picture.Blit(creature, int16_t((kCreaturesWidth - creature.GetWidth()) / 2), 0);
  const TextItem number(std::to_string(count), Font::SMALL);
  // The count follows the sprite's own height: a sprite 30 high puts it at 33. Passing the picture
  // makes it the target instead of the display.
  number.Blit(int16_t((kCreaturesWidth - number.GetWidth()) / 2), int16_t(creature.GetHeight() + kCountGap), picture);
  SpriteMessage(header, text, picture, Answer::OK);
}
}  // namespace Dialog
