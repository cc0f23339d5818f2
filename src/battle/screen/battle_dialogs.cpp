#include "battle/screen/battle_dialogs.h"

#include "actors/hero_base.h"
#include "battle/battlefield.h"
#include "battle/outcome.h"
#include "battle/screen/battle_screen.h"
#include "config/settings.h"
#include "engine/background.h"
#include "engine/display.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/delays.h"
#include "game/hot_keys.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "gui/text.h"
#include "resources/agg.h"
#include "resources/mus.h"
#include "rules/army.h"
#include "rules/color.h"
#include "rules/luck.h"
#include "rules/morale.h"
#include "rules/players.h"
#include "rules/race.h"

namespace {
constexpr int kVictoryMusic = 29;
constexpr int kDefeatMusic = 30;

// The results window, relative to its corner, on a normal and on a small screen.
struct ResultsLayout {
  std::uint16_t height;  // 0: the window sprite's own
  int text_y;
  int casualties_y;
  int attacker_y;
  int attacker_losses_y;
  int attacker_none_y;
  int defender_y;
  int defender_losses_y;
  int defender_none_y;
  int ok_y;
};
// clang-format off
//                                  height text  title  attacker: head losses none  defender: head losses none  ok
constexpr ResultsLayout kResultsNormal{0,   175,  270,            285,  303,   300,           345,  363,   360, 410};
constexpr ResultsLayout kResultsSmall {224, 20,   58,             70,   83,    80,            120,  138,   135, 176};
// clang-format on
constexpr int kResultsMargin = 25;  // the text and the losses start here
constexpr int kResultsLineWidth = 270;
constexpr int kResultsOkX = 121;
constexpr Point kResultsPicture{47, 36};
// Rows of the window sprite that a small screen shows: a band from its middle under its top edge.
constexpr std::int16_t kSmallBandTop = 232;
constexpr std::uint16_t kSmallEdgeHeight = 30;

ICN::icn_t Pick(ICN::icn_t normal, ICN::icn_t evil) { return Settings::Get().ExtGameEvilInterface() ? evil : normal; }

// A window centred on the display over the screen it saved; the destructor puts the screen back.
class CentredWindow {
 public:
  CentredWindow(std::uint16_t w, std::uint16_t h, int shift = 0)
      : area_(static_cast<std::int16_t>((Display::Get().GetWidth() - w + shift) / 2),
              static_cast<std::int16_t>((Display::Get().GetHeight() - h + shift) / 2), w, h),
        back_(area_) {
    Cursor::Get().Hide();
    back_.Save();
  }
  ~CentredWindow() {
    Cursor::Get().Hide();
    back_.Restore();
    Cursor::Get().Show();
    Display::Get().Flip();
  }
  CentredWindow(const CentredWindow&) = delete;
  CentredWindow& operator=(const CentredWindow&) = delete;

  const Rect& Area() const { return area_; }
  Point At(int x, int y) const {
    return Point(static_cast<std::int16_t>(area_.x + x), static_cast<std::int16_t>(area_.y + y));
  }

 private:
  Rect area_;
  Background back_;
};

void Show() {
  Cursor::Get().Show();
  Display::Get().Flip();
}

void CentreText(const std::string& text, Font::font_t font, int centre_x, int y) {
  const TextItem item(text, font);
  item.Blit(static_cast<std::int16_t>(centre_x - item.GetWidth() / 2), static_cast<std::int16_t>(y));
}
}  // namespace

void Battle2::DrawSpeedIndicator(const Rect& area) {
  const std::uint8_t speed = Settings::Get().BattleSpeed();
  const Sprite& picture = AGG::GetICN(ICN::CSPANEL, speed < 3 ? 0 : speed < 7 ? 1 : 2);
  Display::Get().Blit(picture, area.x, area.y);
  std::string text = _("speed: %{speed}");
  String::Replace(text, "%{speed}", speed);
  const TextItem item(text, Font::SMALL);
  item.Blit(static_cast<std::int16_t>(area.x + (picture.GetWidth() - item.GetWidth()) / 2),
            static_cast<std::int16_t>(area.y + picture.GetHeight() - 15));
}

void Battle2::DialogSettings() {
  Settings& settings = Settings::Get();
  const Sprite& panel = AGG::GetICN(Pick(ICN::CSPANBKG, ICN::CSPANBKE), 0);
  CentredWindow window(panel.GetWidth(), panel.GetHeight());
  Display::Get().FillRect(Display::Get().MapRGB(0, 0, 0), window.Area());
  Display::Get().Blit(panel, window.Area().x, window.Area().y);

  SpriteButton ok(window.At(113, 252), Pick(ICN::CSPANBTN, ICN::CSPANBTE), 0, 1);
  const Sprite& speed_picture = AGG::GetICN(ICN::CSPANEL, 0);
  const Rect speed(window.At(36, 47).x, window.At(36, 47).y, speed_picture.GetWidth(), speed_picture.GetHeight());
  SpriteButton grid(window.At(36, 157), ICN::CSPANEL, 8, 9);
  SpriteButton move_shadow(window.At(128, 157), ICN::CSPANEL, 10, 11);
  SpriteButton mouse_shadow(window.At(220, 157), ICN::CSPANEL, 12, 13);
  auto show_toggle = [](SpriteButton& button, bool on) {
    if (on)
      button.Press();
    else
      button.Release();
    button.Redraw();
  };
  show_toggle(grid, settings.ExtGameBattleShowGrid());
  show_toggle(move_shadow, settings.ExtGameBattleMoveShadow());
  show_toggle(mouse_shadow, settings.ExtGameBattleMouseShadow());
  ok.Redraw();
  DrawSpeedIndicator(speed);
  Show();

  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents()) {
    FollowLeftPress(ok);
    if (le.MouseClickLeft(speed)) {
      settings.SetBattleSpeed(static_cast<std::uint8_t>((settings.BattleSpeed() + 1) % 11));
      Game::UpdateBattleDelays();
      Cursor::Get().Hide();
      DrawSpeedIndicator(speed);
      Show();
    } else if (le.MouseClickLeft(grid.GetArea())) {
      settings.SetExtGameBattleShowGrid(!settings.ExtGameBattleShowGrid());
      show_toggle(grid, settings.ExtGameBattleShowGrid());
      Show();
    } else if (le.MouseClickLeft(move_shadow.GetArea())) {
      settings.SetExtGameBattleMoveShadow(!settings.ExtGameBattleMoveShadow());
      show_toggle(move_shadow, settings.ExtGameBattleMoveShadow());
      Show();
    } else if (le.MouseClickLeft(mouse_shadow.GetArea())) {
      settings.SetExtGameBattleMouseShadow(!settings.ExtGameBattleMouseShadow());
      show_toggle(mouse_shadow, settings.ExtGameBattleMouseShadow());
      Show();
    }
    if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT) || le.MouseClickLeft(ok.GetArea())) break;
  }
}

std::uint8_t Battle2::DialogHeroOptions(const Battlefield& arena, const HeroBase& commander) {
  const Settings& settings = Settings::Get();
  Cursor::Get().SetTheme(Cursor::POINTER);
  const Sprite& back = AGG::GetICN(Pick(ICN::VGENBKG, ICN::VGENBKGE), 0);
  CentredWindow window(back.GetWidth(), back.GetHeight());
  const Rect& area = window.Area();
  Display::Get().Blit(back, area.x, area.y);
  Display::Get().Blit(commander.GetPortraitSprite(HeroBase::PORT_BIG), window.At(27, 42));
  const std::uint32_t color = commander.GetColor();
  Display::Get().Blit(AGG::GetICN(ICN::VIEWGEN, color ? static_cast<std::uint16_t>(Color::GetIndex(color) + 1) : 1),
                      window.At(148, 36));

  std::string title = _("%{name} the %{race}");
  String::Replace(title, "%{name}", commander.GetName());
  String::Replace(title, "%{race}", Race::String(commander.GetRace()));
  CentreText(title, Font::SMALL, area.x + area.w / 2, area.y + 10);
  auto line = [&](const char* label, const std::string& value, int y) {
    CentreText(std::string(_(label)) + ": " + value, Font::SMALL, area.x + 205, area.y + y);
  };
  line("Attack", std::to_string(commander.GetAttack()), 40);
  line("Defense", std::to_string(commander.GetDefense()), 51);
  line("Spell Power", std::to_string(commander.GetPower()), 62);
  line("Knowledge", std::to_string(commander.GetKnowledge()), 73);
  line("Morale", Morale::String(commander.GetMorale()), 84);
  line("Luck", Luck::String(commander.GetLuck()), 95);
  line("Spell Points", std::to_string(commander.GetSpellPoints()) + "/" + std::to_string(commander.GetMaxSpellPoints()),
       117);

  SpriteButton cast(window.At(30, 148), ICN::VIEWGEN, 9, 10);
  SpriteButton retreat(window.At(89, 148), ICN::VIEWGEN, 11, 12);
  SpriteButton surrender(window.At(148, 148), ICN::VIEWGEN, 13, 14);
  SpriteButton cancel(window.At(207, 148), ICN::VIEWGEN, 15, 16);
  const bool own = color == settings.CurrentColor();
  cast.SetDisabled(!own || !commander.HasSpellBook() || commander.Modes(HeroBase::SPELLCAST));
  retreat.SetDisabled(!own || !arena.CanRetreat(color));
  surrender.SetDisabled(!own || !arena.CanSurrender(color));
  for (SpriteButton* button : {&cast, &retreat, &surrender, &cancel}) {
    button->Redraw();
    if (button->isDisabled() && !settings.SmallScreen()) {
      Surface shade(button->GetArea().w, button->GetArea().h);
      shade.Fill(shade.MapRGB(0, 0, 0));
      shade.SetAlpha(80);
      Display::Get().Blit(shade, button->GetArea().x, button->GetArea().y);
    }
  }
  Show();

  struct Help {
    SpriteButton* button;
    const char* header;
    const char* text;
  };
  const Help help[] = {
      {&cast, "Cast Spell",
       "Cast a magical spell. You may only cast one spell per combat round. The round is reset when every creature "
       "has had a turn"},
      {&retreat, "Retreat",
       "Retreat your hero, abandoning your creatures. Your hero will be available for you to recruit again, however, "
       "the hero will have only a novice hero's forces."},
      {&surrender, "Surrender",
       "Surrendering costs gold. However if you pay the ransom, the hero and all of his or her surviving creatures "
       "will be available to recruit again."},
      {&cancel, "Cancel", "Return to the battle."},
  };

  LocalEvent& le = LocalEvent::Get();
  std::uint8_t result = HERO_CANCEL;
  bool done = false;
  while (!done && le.HandleEvents()) {
    for (SpriteButton* button : {&cast, &retreat, &surrender, &cancel}) FollowLeftPress(*button);
    if (Game::isHotKeyPressed(Game::EVENT_BATTLE_CAST_SPELL) ||
        (!cast.isDisabled() && le.MouseClickLeft(cast.GetArea())))
      result = HERO_CAST;
    else if (Game::isHotKeyPressed(Game::EVENT_BATTLE_RETREAT) ||
             (!retreat.isDisabled() && le.MouseClickLeft(retreat.GetArea())))
      result = HERO_RETREAT;
    else if (Game::isHotKeyPressed(Game::EVENT_BATTLE_SURRENDER) ||
             (!surrender.isDisabled() && le.MouseClickLeft(surrender.GetArea())))
      result = HERO_SURRENDER;
    for (const Help& entry : help)
      if (le.MousePressRight(entry.button->GetArea()))
        Dialog::TextMessage(_(entry.header), _(entry.text), Font::NORMAL, 0);
    if (result != HERO_CANCEL || Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT) ||
        Game::isHotKeyPressed(Game::EVENT_DEFAULT_READY) || le.MouseClickLeft(cancel.GetArea()))
      done = true;
  }
  return result;
}

bool Battle2::DialogSurrender(const HeroBase& opponent, std::uint32_t price) {
  Cursor::Get().SetTheme(Cursor::POINTER);
  const Sprite& back = AGG::GetICN(Pick(ICN::SURDRBKG, ICN::SURDRBKE), 0);
  CentredWindow window(back.GetWidth(), back.GetHeight(), 16);
  Display::Get().Blit(back, window.Area().x, window.Area().y);
  const ICN::icn_t icn = Pick(ICN::SURRENDR, ICN::SURRENDE);
  SpriteButton accept(window.At(90, 150), icn, 0, 1);
  SpriteButton decline(window.At(295, 150), icn, 2, 3);
  Display::Get().Blit(AGG::GetICN(icn, 4), window.At(54, 30));
  Display::Get().Blit(opponent.GetPortraitSprite(HeroBase::PORT_BIG), window.At(58, 38));
  std::string title = _("%{name} states:");
  String::Replace(title, "%{name}", opponent.GetName());
  const TextItem header(title, Font::NORMAL);
  header.Blit(static_cast<std::int16_t>(window.Area().x + 320 - header.GetWidth() / 2),
              static_cast<std::int16_t>(window.Area().y + 30));
  std::string offer =
      _("I will accept your surrender and grant you and your toops safe passage for the price of %{price} gold.");
  String::Replace(offer, "%{price}", static_cast<std::int32_t>(price));
  TextBlock(offer, Font::NORMAL, 275).Blit(window.At(175, 65));
  accept.Redraw();
  decline.Redraw();
  Show();

  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents()) {
    FollowLeftPress(accept);
    FollowLeftPress(decline);
    if (le.MouseClickLeft(accept.GetArea())) return true;
    if (Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT) || le.MouseClickLeft(decline.GetArea())) return false;
  }
  return false;
}

ICN::icn_t Battle2::GetResultMessage(std::uint8_t own, std::uint8_t other, const std::string& name,
                                     std::uint32_t experience, std::string& text) {
  auto named = [&](const char* message) {
    std::string line = _(message);
    String::Replace(line, "%{name}", name);
    return line;
  };
  if (own & OUTCOME_WIN) {
    text += (other & OUTCOME_SURRENDER) ? _("The enemy has surrendered!")
            : (other & OUTCOME_RETREAT) ? _("The enemy has fled!")
                                        : _("A glorious victory!");
    std::string line = named("For valor in combat, %{name} receives %{exp} experience");
    String::Replace(line, "%{exp}", static_cast<std::int32_t>(experience));
    text += "\n" + line;
    return ICN::WINCMBT;
  }
  if (own & OUTCOME_RETREAT) {
    text += named("The cowardly %{name} flees from battle.");
    return ICN::CMBTFLE3;
  }
  if (own & OUTCOME_SURRENDER) {
    text += named("%{name} surrenders to the enemy, and departs in shame.");
    return ICN::CMBTSURR;
  }
  text += named("Your force suffer a bitter defeat, and %{name} abandons your cause.");
  return ICN::CMBTLOS3;
}

void Battle2::Screen::ShowResults(const Outcome& outcome) { ShowResultsDialog(outcome); }

void Battle2::Screen::ShowResultsDialog(const Outcome& outcome) {
  const Settings& settings = Settings::Get();
  Army attacker_losses;
  Army defender_losses;
  arena_.GetAttacker().CopyKilledTo(attacker_losses);
  arena_.GetDefender().CopyKilledTo(defender_losses);

  Cursor::Get().SetTheme(Cursor::POINTER);
  const HeroBase* attacker = arena_.GetAttacker().GetCommander();
  const HeroBase* defender = arena_.GetDefender().GetCommander();
  auto human = [](const HeroBase* hero) { return hero && (hero->GetControl() & Game::CONTROL_HUMAN); };
  auto computer = [](const HeroBase* hero) { return hero && (hero->GetControl() & Game::CONTROL_AI); };
  // No picture when none of the rules applies: there is no file to show then.
  ICN::icn_t picture = ICN::UNKNOWN;
  std::string text;
  int music = 0;
  if (outcome.isAttackerWinner() && human(attacker)) {
    picture = GetResultMessage(outcome.attacker_result, outcome.defender_result, attacker->GetName(),
                               outcome.attacker_experience, text);
    music = kVictoryMusic;
  } else if (outcome.isDefenderWinner() && human(defender)) {
    picture = GetResultMessage(outcome.defender_result, outcome.attacker_result, defender->GetName(),
                               outcome.defender_experience, text);
    music = kVictoryMusic;
  } else if (human(attacker)) {
    picture = GetResultMessage(outcome.attacker_result, outcome.defender_result, attacker->GetName(),
                               outcome.attacker_experience, text);
    music = kDefeatMusic;
  } else if (human(defender)) {
    picture = GetResultMessage(outcome.defender_result, outcome.attacker_result, defender->GetName(),
                               outcome.defender_experience, text);
    music = kDefeatMusic;
  } else if (computer(attacker)) {
    if (outcome.isAttackerWinner()) {
      picture = ICN::CMBTLOS3;
      text = _("Your force suffer a bitter defeat.");
    } else if (outcome.isDefenderWinner()) {
      picture = ICN::WINCMBT;
      text = _("A glorious victory!");
    }
  }
  if (music && settings.Music()) AGG::PlayMusic(static_cast<MUS::mus_t>(music), false);

  const Sprite& back = AGG::GetICN(Pick(ICN::WINLOSE, ICN::WINLOSEE), 0);
  const bool small = settings.SmallScreen();
  const ResultsLayout& layout = small ? kResultsSmall : kResultsNormal;
  CentredWindow window(back.GetWidth(), layout.height ? layout.height : back.GetHeight());
  const Rect& area = window.Area();
  if (small) {
    Display::Get().Blit(back, Rect(0, kSmallBandTop, back.GetWidth(), layout.height), area.x, area.y);
    Display::Get().Blit(back, Rect(0, 0, back.GetWidth(), kSmallEdgeHeight), area.x, area.y);
  } else {
    Display::Get().Blit(back, area.x, area.y);
  }
  auto draw_picture = [&](std::uint16_t frame) {
    const Sprite& sprite = AGG::GetICN(picture, frame);
    Display::Get().Blit(sprite, window.At(kResultsPicture.x + sprite.x, kResultsPicture.y + sprite.y));
  };
  if (!small && picture != ICN::UNKNOWN) {
    draw_picture(0);
    draw_picture(1);
  }
  TextBlock(text, Font::NORMAL, kResultsLineWidth).Blit(window.At(kResultsMargin, layout.text_y));
  const int centre = area.x + area.w / 2;
  CentreText(_("Battlefield Casualties"), Font::SMALL, centre, area.y + layout.casualties_y);
  auto draw_losses = [&](const std::string& side, const Army& losses, int side_y, int losses_y, int none_y) {
    CentreText(side, Font::SMALL, centre, area.y + side_y);
    const Point at = window.At(kResultsMargin, losses_y);
    if (losses.isValid())
      losses.DrawMons32Line(at.x, at.y, kResultsLineWidth, 0, losses.Size(), false);
    else
      CentreText(_("None"), Font::SMALL, centre, area.y + none_y);
  };
  draw_losses(_("Attacker"), attacker_losses, layout.attacker_y, layout.attacker_losses_y, layout.attacker_none_y);
  draw_losses(_("Defender"), defender_losses, layout.defender_y, layout.defender_losses_y, layout.defender_none_y);
  SpriteButton ok(window.At(kResultsOkX, layout.ok_y), Pick(ICN::WINCMBTB, ICN::WINCMBBE), 0, 1);
  ok.Redraw();
  Show();

  LocalEvent& le = LocalEvent::Get();
  std::uint32_t tick = 0;
  while (le.HandleEvents()) {
    if (ExitChosen(ok)) break;
    if (!small && picture != ICN::UNKNOWN && Game::DelayExpired(Game::BATTLE_DIALOG_DELAY)) {
      Cursor::Get().Hide();
      draw_picture(0);
      draw_picture(ICN::GetAnimationFrame(picture, 1, tick++));
      Show();
    }
  }
}
