#include "dialogs/hero_dialog_parts.h"

#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "dialogs/hero_indicators.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "gui/answer.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/font.h"
#include "gui/message_dialog.h"
#include "resources/sprite.h"
#include "rules/race.h"
#include "world/world.h"

namespace HeroDialogParts {
Surface Cut(const Sprite& sheet, const Rect& part) {
  Surface piece(part.w, part.h);
  piece.Blit(sheet, part, 0, 0);
  return piece;
}

Surface SelectionFrame(const Size& size, std::uint8_t palette_color) {
  Surface frame(size.w, size.h);
  Cursor::DrawFrame(frame, palette_color, true);
  return frame;
}

std::string Title(const Heroes& hero) {
  std::string title = _("%{name} the %{race} ( Level %{level} )");
  String::Replace(title, "%{name}", hero.GetName());
  String::Replace(title, "%{race}", Race::String(hero.GetRace()));
  String::Replace(title, "%{level}", int32_t(hero.GetLevel()));
  return title;
}

void SetButtonStates(Heroes& hero, bool read_only, SpriteButton& dismiss, SpriteButton& prev, SpriteButton& next) {
  const bool alone = world.GetCurrentKingdom().GetHeroes().size() <= 1;
  const auto refuse = [](SpriteButton& button, bool refused) {
    if (!refused) return;
    button.Press();
    button.SetDisabled(true);
  };
  refuse(dismiss, read_only || hero.inCastle() != nullptr);
  refuse(prev, read_only || alone);
  refuse(next, read_only || alone);
}

bool AskDismiss(const Heroes& hero) {
  return Dialog::TextMessage(hero.GetName(), _("Are you sure you want to dismiss this Hero?"), Font::NORMAL,
                             Answer::YES | Answer::NO) == Answer::YES;
}

void QueueBadgeEvents(MoraleBadge& morale, LuckBadge& luck, ExperienceBadge& experience, SpellPointsBadge& points) {
  LocalEvent& le = LocalEvent::Get();
  if (le.MouseCursor(morale.GetArea()))
    morale.QueueEventProcessing();
  else if (le.MouseCursor(luck.GetArea()))
    luck.QueueEventProcessing();
  else if (le.MouseCursor(experience.GetArea()))
    experience.QueueEventProcessing();
  else if (le.MouseCursor(points.GetArea()))
    points.QueueEventProcessing();
}
}  // namespace HeroDialogParts
