/*
 * Runs the modal windows of a battle: settings, hero options, surrender and results. They share
 * one pattern: CentredWindow saves the screen beneath, the window is drawn and shown, an event
 * loop runs until a choice is made, and leaving the scope restores the screen. The options and
 * surrender windows just report the choice and leave acting on it to the caller, whereas the
 * settings window changes the settings at once. For the results, MessageOf first decides whose
 * view is told, and the window then draws that message with both sides' losses.
 */
#include "battle/screen/battle_dialogs.h"

#include <array>
#include <utility>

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
constexpr MUS::mus_t kVictoryMusic = MUS::TRACK29;
constexpr MUS::mus_t kDefeatMusic = MUS::TRACK30;

// The hero options window, relative to its corner; frames of VIEWGEN.
// clang-format off
constexpr Point        kOptionsPortrait{27, 42};
constexpr Point        kOptionsFlag    {148, 36};
constexpr int          kOptionsTitleY  = 10;
constexpr int          kOptionsStatsX  = 205;   // the centre of the lines
constexpr std::uint8_t kOptionsShade   = 80;    // the alpha over a refused button
constexpr std::uint16_t kNoColorFlag   = 1;     // the flag of a colour is its index plus this
struct OptionsButton {
  Point at;
  std::uint16_t up, down;
  const char* header;
  const char* help;
};
// The rows must stay in the order of options_button_t, because the buttons are built by row number
// and later picked by those names.
constexpr OptionsButton kOptionsButtons[] = {
    {{30, 148},  9,  10, "Cast Spell",
     "Cast a magical spell. You may only cast one spell per combat round. The round is reset when every creature "
     "has had a turn"},
    {{89, 148},  11, 12, "Retreat",
     "Retreat your hero, abandoning your creatures. Your hero will be available for you to recruit again, however, "
     "the hero will have only a novice hero's forces."},
    {{148, 148}, 13, 14, "Surrender",
     "Surrendering costs gold. However if you pay the ransom, the hero and all of his or her surviving creatures "
     "will be available to recruit again."},
    {{207, 148}, 15, 16, "Cancel", "Return to the battle."},
};
// clang-format on
enum options_button_t : std::size_t { OPTION_CAST, OPTION_RETREAT, OPTION_SURRENDER, OPTION_CANCEL };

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

// The battle settings window, relative to its corner; frames of CSPANEL.
// clang-format off
constexpr Point         kSettingsOk       {113, 252};
constexpr Point         kSettingsSpeed    {36, 47};
constexpr Point         kSettingsGrid     {36, 157};
constexpr Point         kSettingsMove     {128, 157};
constexpr Point         kSettingsMouse    {220, 157};
constexpr std::uint16_t kGridUp = 8, kGridDown = 9, kMoveUp = 10, kMoveDown = 11, kMouseUp = 12, kMouseDown = 13;
constexpr std::uint8_t  kSpeeds           = 11;  // 0 to 10, round again
// The speed picture: slow below the first step, fast from the second.
constexpr std::uint8_t  kMiddleSpeed      = 3, kFastSpeed = 7;
constexpr std::int16_t  kSpeedTextAbove   = 15;  // from the picture's bottom

// The surrender window, relative to its corner; frames of SURRENDR.
constexpr Point         kSurrenderAccept  {90, 150};
constexpr Point         kSurrenderDecline {295, 150};
constexpr Point         kSurrenderFrame   {54, 30};
constexpr Point         kSurrenderPortrait{58, 38};
constexpr int           kSurrenderShift   = 16;
constexpr int           kSurrenderTitleCentre = 320;
constexpr int           kSurrenderTitleY  = 30;
constexpr Point         kSurrenderOffer   {175, 65};
constexpr std::uint16_t kSurrenderOfferWidth = 275;
constexpr std::uint16_t kAcceptUp = 0, kAcceptDown = 1, kDeclineUp = 2, kDeclineDown = 3, kPortraitFrame = 4;
// clang-format on

ICN::icn_t Pick(ICN::icn_t normal, ICN::icn_t evil) { return Settings::Get().ExtGameEvilInterface() ? evil : normal; }

// A window centred on the display over the screen it saved; the destructor puts the screen back.
class CentredWindow {
 public:
  // The size comes from the window's sprite, and the shift is halved along with the free space. On
  // a 640 by 480 display a 300 by 200 window starts at (170, 140), and with shift 16 at (178,
  // 148). The background is saved before anything is drawn, with the cursor hidden so that it is
  // not saved too. The cursor stays hidden until Show is called.
  CentredWindow(std::uint16_t w, std::uint16_t h, int shift = 0)
      : area_(static_cast<std::int16_t>((Display::Get().GetWidth() - w + shift) / 2),
              static_cast<std::int16_t>((Display::Get().GetHeight() - h + shift) / 2), w, h),
        back_(area_) {
    Cursor::Get().Hide();
    back_.Save();
  }
  // Runs on every way out of a dialog, so a return from inside an event loop needs no cleanup of
  // its own.
  ~CentredWindow() {
    Cursor::Get().Hide();
    back_.Restore();
    Cursor::Get().Show();
    Display::Get().Flip();
  }
  // A copy would restore the saved background a second time, over whatever had been drawn since.
  CentredWindow(const CentredWindow&) = delete;
  CentredWindow& operator=(const CentredWindow&) = delete;

  const Rect& Area() const { return area_; }
  Point At(int x, int y) const {
    return Point(static_cast<std::int16_t>(area_.x + x), static_cast<std::int16_t>(area_.y + y));
  }

 private:
  // area_ must be declared before back_, since members are built in this order and back_ is built
  // from area_.
  Rect area_;
  Background back_;
};

void Show() {
  Cursor::Get().Show();
  Display::Get().Flip();
}

void CentreText(const std::string& text, Font::font_t font, int centre_x, int y) {
  TextItem(text, font).BlitCentred(static_cast<std::int16_t>(centre_x), static_cast<std::int16_t>(y));
}
}  // namespace

// Draws the picture first, which also wipes the old text, and then the text over its lower part.
// Only the corner of the area is used; the size comes from the picture. It neither hides the
// cursor nor flips the display, so the caller does both.
void Battle2::DrawSpeedIndicator(const Rect& area) {
  const std::uint8_t speed = Settings::Get().BattleSpeed();
  // Speeds 0 to 2 show frame 0, 3 to 6 frame 1, and 7 upwards frame 2.
  const Sprite& picture = AGG::GetICN(ICN::CSPANEL, speed < kMiddleSpeed ? 0 : speed < kFastSpeed ? 1 : 2);
  Display::Get().Blit(picture, area.x, area.y);
  std::string text = _("speed: %{speed}");
  String::Replace(text, "%{speed}", speed);
  const TextItem item(text, Font::SMALL);
  item.Blit(static_cast<std::int16_t>(area.x + (picture.GetWidth() - item.GetWidth()) / 2),
            static_cast<std::int16_t>(area.y + picture.GetHeight() - kSpeedTextAbove));
}

// A click takes effect immediately, so there is nothing to confirm or undo: the OK button and the
// exit key both merely close the window.
void Battle2::DialogSettings() {
  Settings& settings = Settings::Get();
  const Sprite& panel = AGG::GetICN(Pick(ICN::CSPANBKG, ICN::CSPANBKE), 0);
  CentredWindow window(panel.GetWidth(), panel.GetHeight());
  Display::Get().FillRect(Display::Get().MapRGB(0, 0, 0), window.Area());
  Display::Get().Blit(panel, window.Area().x, window.Area().y);

  SpriteButton ok(window.At(kSettingsOk.x, kSettingsOk.y), Pick(ICN::CSPANBTN, ICN::CSPANBTE), 0, 1);
  // The clickable area is measured once from frame 0 and kept while the picture changes with the
  // speed.
  const Sprite& speed_picture = AGG::GetICN(ICN::CSPANEL, 0);
  const Point speed_at = window.At(kSettingsSpeed.x, kSettingsSpeed.y);
  const Rect speed(speed_at.x, speed_at.y, speed_picture.GetWidth(), speed_picture.GetHeight());
  SpriteButton grid(window.At(kSettingsGrid.x, kSettingsGrid.y), ICN::CSPANEL, kGridUp, kGridDown);
  SpriteButton move_shadow(window.At(kSettingsMove.x, kSettingsMove.y), ICN::CSPANEL, kMoveUp, kMoveDown);
  SpriteButton mouse_shadow(window.At(kSettingsMouse.x, kSettingsMouse.y), ICN::CSPANEL, kMouseUp, kMouseDown);
  // A pressed button means that the setting is on. These three are therefore left out of
  // FollowLeftPress in the loop, since their look has to tell the setting and not the state of the
  // mouse.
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
      // Speed 9 goes to 10, and 10 goes to 11 % 11 = 0, so one click area reaches the whole range.
      settings.SetBattleSpeed(static_cast<std::uint8_t>((settings.BattleSpeed() + 1) % kSpeeds));
      // The delays are derived from the speed, so they are refreshed after it has been stored.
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

namespace {
// The commander's portrait, flag, title and the lines of its skills.
void DrawCommanderInfo(const CentredWindow& window, const HeroBase& commander) {
  const Rect& area = window.Area();
  Display::Get().Blit(commander.GetPortraitSprite(HeroBase::PORT_BIG),
                      window.At(kOptionsPortrait.x, kOptionsPortrait.y));
  const std::uint32_t color = commander.GetColor();
  // A commander without a colour gets frame 1, the same as colour index 0; index 2 gives frame 3.
  const auto flag = static_cast<std::uint16_t>(color ? Color::GetIndex(color) + kNoColorFlag : kNoColorFlag);
  Display::Get().Blit(AGG::GetICN(ICN::VIEWGEN, flag), window.At(kOptionsFlag.x, kOptionsFlag.y));

  std::string title = _("%{name} the %{race}");
  String::Replace(title, "%{name}", commander.GetName());
  String::Replace(title, "%{race}", Race::String(commander.GetRace()));
  CentreText(title, Font::SMALL, area.x + area.w / 2, area.y + kOptionsTitleY);
  // clang-format off
  const std::pair<const char*, std::string> lines[] = {
      {"Attack",       std::to_string(commander.GetAttack())},
      {"Defense",      std::to_string(commander.GetDefense())},
      {"Spell Power",  std::to_string(commander.GetPower())},
      {"Knowledge",    std::to_string(commander.GetKnowledge())},
      {"Morale",       Morale::String(commander.GetMorale())},
      {"Luck",         Luck::String(commander.GetLuck())},
      {"Spell Points", std::to_string(commander.GetSpellPoints()) + "/" + std::to_string(commander.GetMaxSpellPoints())},
  };
  // One height per entry of lines, in the same order, so a new line needs a height here too. The
  // rows are 11 pixels apart, with a wider gap of 22 before the spell points.
  constexpr int kLineYs[] = {40, 51, 62, 73, 84, 95, 117};
  // clang-format on
  for (std::size_t i = 0; i < std::size(lines); ++i)
    CentreText(std::string(_(lines[i].first)) + ": " + lines[i].second, Font::SMALL, area.x + kOptionsStatsX,
               area.y + kLineYs[i]);
}

// A refused button is shaded on a normal screen.
void DrawOptionsButton(const SpriteButton& button) {
  button.Redraw();
  if (!button.isDisabled() || Settings::Get().SmallScreen()) return;
  Surface shade(button.GetArea().w, button.GetArea().h);
  shade.Fill(shade.MapRGB(0, 0, 0));
  shade.SetAlpha(kOptionsShade);
  Display::Get().Blit(shade, button.GetArea().x, button.GetArea().y);
}
}  // namespace

// Returns the chosen HERO_ value and carries nothing out itself. HERO_CANCEL is also the answer
// when event handling ends without a choice.
std::uint8_t Battle2::DialogHeroOptions(const Battlefield& arena, const HeroBase& commander) {
  Cursor::Get().SetTheme(Cursor::POINTER);
  const Sprite& back = AGG::GetICN(Pick(ICN::VGENBKG, ICN::VGENBKGE), 0);
  CentredWindow window(back.GetWidth(), back.GetHeight());
  Display::Get().Blit(back, window.Area().x, window.Area().y);
  DrawCommanderInfo(window, commander);

  std::array<SpriteButton, std::size(kOptionsButtons)> buttons;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const OptionsButton& entry = kOptionsButtons[i];
    buttons[i] = SpriteButton(window.At(entry.at.x, entry.at.y), ICN::VIEWGEN, entry.up, entry.down);
  }
  const std::uint32_t color = commander.GetColor();
  // The window can also show a commander of another colour than the current player's; the three
  // action buttons are then disabled and the window serves for information.
  const bool own = color == Settings::Get().CurrentColor();
  // Casting needs a spell book and a hero not yet marked with SPELLCAST.
  buttons[OPTION_CAST].SetDisabled(!own || !commander.HasSpellBook() || commander.Modes(HeroBase::SPELLCAST));
  buttons[OPTION_RETREAT].SetDisabled(!own || !arena.CanRetreat(color));
  buttons[OPTION_SURRENDER].SetDisabled(!own || !arena.CanSurrender(color));
  for (const SpriteButton& button : buttons) DrawOptionsButton(button);
  Show();

  // clang-format off
  constexpr std::pair<options_button_t, std::uint8_t> kChoices[] = {
      {OPTION_CAST,      HERO_CAST},
      {OPTION_RETREAT,   HERO_RETREAT},
      {OPTION_SURRENDER, HERO_SURRENDER},
  };
  // Runs parallel to kChoices: the key at an index belongs to the choice at the same index, so
  // both lists must change together.
  constexpr int kChoiceKeys[] = {Game::EVENT_BATTLE_CAST_SPELL, Game::EVENT_BATTLE_RETREAT, Game::EVENT_BATTLE_SURRENDER};
  // clang-format on
  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents()) {
    for (SpriteButton& button : buttons) FollowLeftPress(button);
    // HERO_CANCEL doubles as the mark for "nothing chosen yet". The loop below stops at the first
    // other value, so if two choices came in the same pass, the earlier row would win.
    std::uint8_t result = HERO_CANCEL;
    for (std::size_t i = 0; i < std::size(kChoices) && result == HERO_CANCEL; ++i) {
      const SpriteButton& button = buttons[kChoices[i].first];
      if (Game::isHotKeyPressed(kChoiceKeys[i]) || (!button.isDisabled() && le.MouseClickLeft(button.GetArea())))
        result = kChoices[i].second;
    }
    // The help is offered for disabled buttons as well, so a player can read about an action that
    // is refused at the moment.
    for (std::size_t i = 0; i < buttons.size(); ++i)
      if (le.MousePressRight(buttons[i].GetArea()))
        Dialog::TextMessage(_(kOptionsButtons[i].header), _(kOptionsButtons[i].help), Font::NORMAL, 0);
    // A choice leaves with its own value; the exit key, the ready key and the Cancel button leave
    // with the HERO_CANCEL set at the start of the pass.
    if (result != HERO_CANCEL || Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT) ||
        Game::isHotKeyPressed(Game::EVENT_DEFAULT_READY) || le.MouseClickLeft(buttons[OPTION_CANCEL].GetArea()))
      return result;
  }
  return HERO_CANCEL;
}

// True means that the offer was accepted. The price is only shown here, and no gold changes hands.
// Declining, the exit key and the end of event handling all give false, so leaving the window in
// any other way than by the accept button counts as a refusal.
bool Battle2::DialogSurrender(const HeroBase& opponent, std::uint32_t price) {
  Cursor::Get().SetTheme(Cursor::POINTER);
  const Sprite& back = AGG::GetICN(Pick(ICN::SURDRBKG, ICN::SURDRBKE), 0);
  CentredWindow window(back.GetWidth(), back.GetHeight(), kSurrenderShift);
  Display::Get().Blit(back, window.Area().x, window.Area().y);
  const ICN::icn_t icn = Pick(ICN::SURRENDR, ICN::SURRENDE);
  SpriteButton accept(window.At(kSurrenderAccept.x, kSurrenderAccept.y), icn, kAcceptUp, kAcceptDown);
  SpriteButton decline(window.At(kSurrenderDecline.x, kSurrenderDecline.y), icn, kDeclineUp, kDeclineDown);
  Display::Get().Blit(AGG::GetICN(icn, kPortraitFrame), window.At(kSurrenderFrame.x, kSurrenderFrame.y));
  Display::Get().Blit(opponent.GetPortraitSprite(HeroBase::PORT_BIG),
                      window.At(kSurrenderPortrait.x, kSurrenderPortrait.y));
  std::string title = _("%{name} states:");
  String::Replace(title, "%{name}", opponent.GetName());
  const TextItem header(title, Font::NORMAL);
  // The title is centred on x 320 of the window and not on its middle, which leaves the portrait's
  // side free: a title 100 wide starts at 320 - 50 = 270.
  header.Blit(static_cast<std::int16_t>(window.Area().x + kSurrenderTitleCentre - header.GetWidth() / 2),
              static_cast<std::int16_t>(window.Area().y + kSurrenderTitleY));
  std::string offer =
      _("I will accept your surrender and grant you and your toops safe passage for the price of %{price} gold.");
  String::Replace(offer, "%{price}", static_cast<std::int32_t>(price));
  TextBlock(offer, Font::NORMAL, kSurrenderOfferWidth).Blit(window.At(kSurrenderOffer.x, kSurrenderOffer.y));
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

// Tells the result from one side's view: own holds that side's flags, other the opponent's. The
// flags are tested in the order win, retreat, surrender, and what remains is a defeat. The message
// is appended to text, so the caller passes an empty string to get it alone, and the returned
// picture matches the message.
ICN::icn_t Battle2::GetResultMessage(std::uint8_t own, std::uint8_t other, const std::string& name,
                                     std::uint32_t experience, std::string& text) {
  auto named = [&](const char* message) {
    std::string line = _(message);
    String::Replace(line, "%{name}", name);
    return line;
  };
  // The opponent's flags matter only for a win, where they choose the first line. A win over a
  // side that retreated, with 500 experience, gives "The enemy has fled!" and on the next line the
  // hero receiving 500 experience.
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

namespace {
// What the results window says, and the music it plays: nothing without a human side, but for the computer's
// attacker whose battle was decided.
struct ResultsMessage {
  ICN::icn_t picture = ICN::UNKNOWN;  // none when no rule applies: there is no file to show then
  std::string text;
  MUS::mus_t music = MUS::UNKNOWN;
};

// A human winner comes first, so between two human players the winner's message is shown. Next
// come a human attacker and a human defender without a win, who hear the defeat music. Either hero
// may be null, as an army can fight without a commander.
ResultsMessage MessageOf(const Battle2::Outcome& outcome, const HeroBase* attacker, const HeroBase* defender) {
  auto human = [](const HeroBase* hero) { return hero && (hero->GetControl() & Game::CONTROL_HUMAN); };
  auto computer = [](const HeroBase* hero) { return hero && (hero->GetControl() & Game::CONTROL_AI); };
  ResultsMessage message;
  // Both helpers use their hero without a null check, so they may be called only after human() has
  // accepted that hero.
  const auto of_attacker = [&](MUS::mus_t music) {
    message.picture = Battle2::GetResultMessage(outcome.attacker_result, outcome.defender_result, attacker->GetName(),
                                                outcome.attacker_experience, message.text);
    message.music = music;
  };
  const auto of_defender = [&](MUS::mus_t music) {
    message.picture = Battle2::GetResultMessage(outcome.defender_result, outcome.attacker_result, defender->GetName(),
                                                outcome.defender_experience, message.text);
    message.music = music;
  };
  if (outcome.isAttackerWinner() && human(attacker)) {
    of_attacker(kVictoryMusic);
  } else if (outcome.isDefenderWinner() && human(defender)) {
    of_defender(kVictoryMusic);
  } else if (human(attacker)) {
    of_attacker(kDefeatMusic);
  } else if (human(defender)) {
    of_defender(kDefeatMusic);
  } else if (computer(attacker)) {
    // No human hero took part here, so the text takes the defender's view: the computer's victory
    // is told as a defeat, and its loss as a victory. There is no name, no experience and no
    // music.
    if (outcome.isAttackerWinner()) {
      message.picture = ICN::CMBTLOS3;
      message.text = _("Your force suffer a bitter defeat.");
    } else if (outcome.isDefenderWinner()) {
      message.picture = ICN::WINCMBT;
      message.text = _("A glorious victory!");
    }
  }
  return message;
}
}  // namespace

// Shows the outcome, the message and both sides' losses until the player closes the window. The
// losses are gathered into two local armies just for drawing. A small screen gets a lower window
// without the picture.
void Battle2::Screen::ShowResultsDialog(const Outcome& outcome) {
  const Settings& settings = Settings::Get();
  Army attacker_losses;
  Army defender_losses;
  arena_.GetAttacker().CopyKilledTo(attacker_losses);
  arena_.GetDefender().CopyKilledTo(defender_losses);

  Cursor::Get().SetTheme(Cursor::POINTER);
  const ResultsMessage message =
      MessageOf(outcome, arena_.GetAttacker().GetCommander(), arena_.GetDefender().GetCommander());
  const ICN::icn_t picture = message.picture;
  const std::string& text = message.text;
  if (message.music != MUS::UNKNOWN && settings.Music()) AGG::PlayMusic(message.music, false);

  const Sprite& back = AGG::GetICN(Pick(ICN::WINLOSE, ICN::WINLOSEE), 0);
  const bool small = settings.SmallScreen();
  const ResultsLayout& layout = small ? kResultsSmall : kResultsNormal;
  CentredWindow window(back.GetWidth(), layout.height ? layout.height : back.GetHeight());
  const Rect& area = window.Area();
  if (small) {
    // The window is pieced together from two parts of the sprite: rows 232 to 455 fill its 224
    // pixels, then rows 0 to 29 are laid over the top to give it an upper edge. The order matters,
    // because the band covers the full height.
    Display::Get().Blit(back, Rect(0, kSmallBandTop, back.GetWidth(), layout.height), area.x, area.y);
    Display::Get().Blit(back, Rect(0, 0, back.GetWidth(), kSmallEdgeHeight), area.x, area.y);
  } else {
    Display::Get().Blit(back, area.x, area.y);
  }
  auto draw_picture = [&](std::uint16_t frame) {
    const Sprite& sprite = AGG::GetICN(picture, frame);
    Display::Get().Blit(sprite, window.At(kResultsPicture.x + sprite.x, kResultsPicture.y + sprite.y));
  };
  // Frame 0 is the still part and frame 1 the first moving one on top. An unknown picture must be
  // kept out, as there would be no sprite to fetch.
  if (!small && picture != ICN::UNKNOWN) {
    draw_picture(0);
    draw_picture(1);
  }
  TextBlock(text, Font::NORMAL, kResultsLineWidth).Blit(window.At(kResultsMargin, layout.text_y));
  const int centre = area.x + area.w / 2;
  CentreText(_("Battlefield Casualties"), Font::SMALL, centre, area.y + layout.casualties_y);
  // One routine serves both sides with the heights from the layout. An army without any troops is
  // not valid, so it gets the word "None" at a height of its own in place of the row of monsters.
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
    // The delay is asked last, so its timer is left alone when there is no picture to animate.
    if (!small && picture != ICN::UNKNOWN && Game::DelayExpired(Game::BATTLE_DIALOG_DELAY)) {
      Cursor::Get().Hide();
      // The still frame is drawn again first to cover the previous moving frame. tick grows by one
      // per drawn frame and leaves it to GetAnimationFrame to turn the count into a frame number.
      draw_picture(0);
      draw_picture(ICN::GetAnimationFrame(picture, 1, tick++));
      Show();
    }
  }
}
