/*
 * Decides when a match ends and words the messages about it. OutcomeCheck first announces players
 * who have dropped out, then tests whether a human colour is left, then the victory and last the
 * loss conditions of the current kingdom. The shared MatchOutcome carries the colours in play and
 * the last result from one check to the next, so it has to be reset for a new game. The text
 * functions take their names and amounts from the settings and the world at the moment they are
 * called.
 */
#include "game/match_outcome.h"

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "engine/string_tools.h"
#include "engine/translation.h"
#include "game/game_loop.h"
#include "game/player_colors.h"
#include "gui/answer.h"
#include "gui/font.h"
#include "gui/message_dialog.h"
#include "interface/map_screen.h"
#include "rules/artifact.h"
#include "rules/color.h"
#include "rules/players.h"
#include "world/conditions.h"
#include "world/world.h"

namespace {
constexpr std::uint16_t kTimeLimitDaysPerWeek = 7;
constexpr std::uint16_t kTimeLimitWeeksPerMonth = 4;

// An empty text opens no dialog, which is how results without a message, such as WINS_ALL, pass
// silently.
void ShowText(const std::string& text) {
  if (!text.empty()) Dialog::TextMessage("", text, Font::NORMAL, Answer::OK);
}

// The castle at a condition's map index, if any.
const Castle* CastleAt(std::int32_t index) { return index < 0 ? nullptr : world.GetCastle(index); }

// A message about the end of a player or of the game stands over panels that show what is left: no hero
// or town lost in the step that decided it.
void RedrawPanelsForMessage() { Game::RedrawAndFlip(Interface::REDRAW_ICONS | Interface::REDRAW_STATUS); }

// Both texts come in untranslated. The fitting one is translated before the name goes in, because
// the lookup needs the text with its placeholder intact.
std::string CastleText(const Castle& castle, const char* castle_text, const char* town_text) {
  std::string text = castle.isCastle() ? _(castle_text) : _(town_text);
  String::Replace(text, "%{name}", castle.GetName());
  return text;
}
}  // namespace

// The one shared instance, built at the first call.
MatchOutcome& MatchOutcome::Get() {
  static MatchOutcome outcome;
  return outcome;
}

// The colours come from the player setup, so that must be complete before this is called.
void MatchOutcome::Reset() {
  colors_ = Game::GetPlayerColors();
  result_ = 0;
}

const char* MatchOutcome::ConditionName(std::uint16_t condition) {
  switch (condition) {
    case Maps::WINS_ALL:
      return _("Defeat all enemy heroes and towns.");
    case Maps::WINS_TOWN:
      return _("Capture a specific town.");
    case Maps::WINS_HERO:
      return _("Defeat a specific hero.");
    case Maps::WINS_ARTIFACT:
      return _("Find a specific artifact.");
    case Maps::WINS_SIDE:
      return _("Your side defeats the opposing side.");
    case Maps::WINS_GOLD:
      return _("Accumulate a large amount of gold.");
    case Maps::LOSS_ALL:
      return _("Lose all your heroes and towns.");
    case Maps::LOSS_TOWN:
      return _("Lose a specific town.");
    case Maps::LOSS_HERO:
      return _("Lose a specific hero.");
    case Maps::LOSS_TIME:
      return _("Run out of time. (Fail to win by a certain point.)");
    default:
      return "None";
  }
}

std::string MatchOutcome::VictoryText(std::uint16_t result) {
  const Settings& conf = Settings::Get();
  std::string text;
  switch (result) {
    case Maps::WINS_TOWN:
      text = _("You captured %{name}!\nYou are victorious.");
      if (const Castle* castle = CastleAt(conf.WinsMapsIndexObject()))
        String::Replace(text, "%{name}", castle->GetName());
      break;
    case Maps::WINS_HERO:
      text = _("You have captured the enemy hero %{name}!\nYour quest is complete.");
      if (const Heroes* hero = world.GetWinConditionHero()) String::Replace(text, "%{name}", hero->GetName());
      break;
    case Maps::WINS_ARTIFACT:
      text = _("You have found the %{name}.\nYour quest is complete.");
      // The ultimate artifact is named by a fixed text, any other by the artifact id in the
      // settings.
      if (conf.WinsFindUltimateArtifact())
        String::Replace(text, "%{name}", "Ultimate Artifact");
      else
        String::Replace(text, "%{name}", Artifact(conf.WinsFindArtifactID()).GetName());
      break;
    case Maps::WINS_SIDE:
      text = _("The enemy is beaten.\nYour side has triumphed!");
      break;
    case Maps::WINS_GOLD:
      text = _("You have built up over %{count} gold in your treasury.\nAll enemies bow before your wealth and power.");
      // This is the amount the scenario demands, not what the treasury holds.
      String::Replace(text, "%{count}", static_cast<std::int32_t>(conf.WinsAccumulateGold()));
      break;
    default:
      break;
  }
  return text;
}

// A WINS_ value here stands for a victory condition that decided the game against the player, so
// it gets a text of defeat, while LOSS_ values are the player's own failures. Values without a
// case give an empty text.
std::string MatchOutcome::DefeatText(std::uint16_t result) {
  const Settings& conf = Settings::Get();
  std::string text;
  switch (result) {
    case Maps::WINS_ARTIFACT:
      text = _("The enemy has found the %{name}.\nYour quest is a failure.");
      String::Replace(text, "%{name}", Artifact(conf.WinsFindArtifactID()).GetName());
      break;
    case Maps::WINS_SIDE:
      text = _("%{color} has fallen!\nAll is lost.");
      String::Replace(text, "%{color}", Color::String(conf.CurrentColor()));
      break;
    case Maps::WINS_GOLD:
      text =
          _("The enemy has built up over %{count} gold in his treasury.\nYou must bow done in defeat before his wealth "
            "and power.");
      String::Replace(text, "%{count}", static_cast<std::int32_t>(conf.WinsAccumulateGold()));
      break;
    case Maps::LOSS_ALL:
      text = _("You have been eliminated from the game!!!");
      break;
    case Maps::LOSS_TOWN:
      text = _("The enemy has captured %{name}!\nThey are triumphant.");
      if (const Castle* castle = CastleAt(conf.LossMapsIndexObject()))
        String::Replace(text, "%{name}", castle->GetName());
      break;
    case Maps::LOSS_HERO:
      text = _("You have lost the hero %{name}.\nYour quest is over.");
      if (const Heroes* hero = world.GetLossConditionHero()) String::Replace(text, "%{name}", hero->GetName());
      break;
    case Maps::LOSS_TIME:
      text = _("You have failed to complete your quest in time.\nAll is lost.");
      break;
    default:
      break;
  }
  return text;
}

void MatchOutcome::ShowVictory(std::uint16_t result) { ShowText(VictoryText(result)); }

void MatchOutcome::ShowDefeat(std::uint16_t result) { ShowText(DefeatText(result)); }

// Serves victory and loss masks alike. In each half the first matching condition supplies the
// sentence, and a town or hero that cannot be found is passed over for the next condition. A loss
// sentence replaces what the victory half wrote; if nothing matches, text keeps what the caller
// put in.
void MatchOutcome::ConditionDescription(std::uint16_t conditions, std::string& text) {
  const Settings& conf = Settings::Get();

  // Compared as a whole and not by bit, since WINS_ALL can also be set beside another condition,
  // which then supplies the sentence.
  if (conditions == Maps::WINS_ALL || conditions == Maps::WINS_SIDE)
    text = ConditionName(Maps::WINS_ALL);
  else if (conditions & Maps::WINS_TOWN && CastleAt(conf.WinsMapsIndexObject()) != nullptr)
    text =
        CastleText(*CastleAt(conf.WinsMapsIndexObject()), "Capture the castle '%{name}'", "Capture the town '%{name}'");
  else if (conditions & Maps::WINS_HERO && world.GetWinConditionHero() != nullptr) {
    text = _("Defeat the hero '%{name}'");
    String::Replace(text, "%{name}", world.GetWinConditionHero()->GetName());
  } else if (conditions & Maps::WINS_ARTIFACT) {
    if (conf.WinsFindUltimateArtifact())
      text = _("Find the ultimate artifact");
    else {
      text = _("Find the '%{name}' artifact");
      String::Replace(text, "%{name}", Artifact(conf.WinsFindArtifactID()).GetName());
    }
  } else if (conditions & Maps::WINS_GOLD) {
    text = _("Accumulate %{count} gold");
    String::Replace(text, "%{count}", static_cast<std::int32_t>(conf.WinsAccumulateGold()));
  }

  // WINS_TOWN together with WINS_ALL gives the town sentence followed by this addition. It
  // appends, so it has to come after the main sentence is set.
  if (conditions != Maps::WINS_ALL && conditions & Maps::WINS_ALL)
    text += _(", or you may win by defeating all enemy heroes and capturing all enemy towns and castles.");

  if (conditions == Maps::LOSS_ALL)
    text = ConditionName(Maps::LOSS_ALL);
  else if (conditions & Maps::LOSS_TOWN && CastleAt(conf.LossMapsIndexObject()) != nullptr)
    text = CastleText(*CastleAt(conf.LossMapsIndexObject()), "Lose the castle '%{name}'.", "Lose the town '%{name}'.");
  else if (conditions & Maps::LOSS_HERO && world.GetLossConditionHero() != nullptr) {
    text = _("Lose the hero '%{name}'.");
    String::Replace(text, "%{name}", world.GetLossConditionHero()->GetName());
  } else if (conditions & Maps::LOSS_TIME) {
    // Day n of the calendar: seven days a week, four weeks a month, all counted from 1.
    const std::int32_t n = conf.LossCountDays();
    // For n = 30, 29 % 7 + 1 is day 2, 29 / 7 = 4 and 4 % 4 + 1 is week 1, and 29 / 28 + 1 is
    // month 2. Taking 1 off first keeps n = 28 at month 1, week 4, day 7. A count below 1 gives
    // day 0 of week 1, month 1.
    const std::int32_t day = n >= 1 ? (n - 1) % kTimeLimitDaysPerWeek + 1 : 0;
    const std::int32_t week = n >= 1 ? (n - 1) / kTimeLimitDaysPerWeek % kTimeLimitWeeksPerMonth + 1 : 1;
    const std::int32_t month = n >= 1 ? (n - 1) / (kTimeLimitDaysPerWeek * kTimeLimitWeeksPerMonth) + 1 : 1;
    text = _("Fail to win by the end of month %{month}, week %{week}, day %{day}.");
    String::Replace(text, "%{day}", day);
    String::Replace(text, "%{week}", week);
    String::Replace(text, "%{month}", month);
  }
}

// Splits the row into count equal parts and centres a flag in each. With width 20 and count 2 a
// part is 60 wide: the first flag lies at 20 * 4 / 4 = 20, the second at 20 + 6 * 20 * 1 / 2 = 80.
// Count must not exceed 6, or the first term can turn negative.
std::uint16_t Game::FlagRowOffset(std::uint16_t index, std::uint16_t width, std::uint16_t count) {
  if (count == 0) return 0;
  const int w = width;
  const int n = count;
  return static_cast<std::uint16_t>(w * (6 - n) / (2 * n) + 6 * w * index / n);
}

bool Game::OutcomeCheck(int& state) {
  MatchOutcome& outcome = MatchOutcome::Get();
  static constexpr Color::color_t kColors[] = {Color::BLUE,   Color::GREEN,  Color::RED,
                                               Color::YELLOW, Color::ORANGE, Color::PURPLE};
  for (Color::color_t color : kColors) {
    // Only colours still marked as in play are looked at, so each fallen player is announced once.
    if (!(outcome.GetColors() & color) || world.GetKingdom(color).Modes(Kingdom::INGAME)) continue;
    std::string text = _("%{color} has been vanquished!");
    RedrawPanelsForMessage();
    ColorMessage(color, text);
    // Clearing the bit stops the message from coming again, and the test for human colours below
    // relies on it.
    outcome.SetColors(outcome.GetColors() & ~color);
  }

  // With no human colour left the game ends here, before any condition is tested.
  if ((outcome.GetColors() & Settings::Get().GetPlayers().GetColors(Game::CONTROL_HUMAN, false)) == 0) {
    state = MAINMENU;
    return true;
  }

  const Kingdom& kingdom = world.GetCurrentKingdom();
  // Victory is tested before loss, so if both hold for the current kingdom, it wins. The caller's
  // state is written only on paths that return true.
  outcome.SetResult(world.CheckWinConditions(kingdom));
  if (outcome.GetResult() != 0) {
    RedrawPanelsForMessage();
    MatchOutcome::ShowVictory(outcome.GetResult());
    state = HIGHSCORES;
    return true;
  }
  // Replaces the 0 of the victory test; a 0 here as well means that the game goes on.
  outcome.SetResult(world.CheckLossConditions(kingdom));
  if (outcome.GetResult() != 0) {
    RedrawPanelsForMessage();
    MatchOutcome::ShowDefeat(outcome.GetResult());
    state = MAINMENU;
    return true;
  }
  return false;
}
