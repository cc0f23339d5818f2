/*
 * Tells whether a kingdom has won or lost under the conditions chosen for the map. The settings
 * give a bit mask of active conditions; the two check methods walk a fixed order table, test the
 * active ones and return the first code that holds, or 0 for none. They only read the world and
 * settings, so they can be asked at any time without side effects.
 */
#include <array>

#include "actors/castle.h"
#include "actors/heroes.h"
#include "actors/kingdom.h"
#include "config/settings.h"
#include "game/player_colors.h"
#include "rules/artifact.h"
#include "rules/players.h"
#include "world/conditions.h"
#include "world/world.h"

namespace {

// The order decides which code is reported when several conditions hold at once: WINS_ALL comes
// before WINS_GOLD.
constexpr std::array<std::uint16_t, 6> kWinOrder = {Maps::WINS_ALL,      Maps::WINS_TOWN, Maps::WINS_HERO,
                                                    Maps::WINS_ARTIFACT, Maps::WINS_SIDE, Maps::WINS_GOLD};
constexpr std::array<std::uint16_t, 4> kLossOrder = {Maps::LOSS_ALL, Maps::LOSS_TOWN, Maps::LOSS_HERO, Maps::LOSS_TIME};

bool isHuman(const Kingdom& kingdom) { return (kingdom.GetControl() & Game::CONTROL_HUMAN) != 0; }

// Asked only for the town and gold conditions; the others do not depend on who controls the
// kingdom.
bool MayWinBySpecialCondition(const Kingdom& kingdom) { return isHuman(kingdom) || Settings::Get().WinsCompAlsoWins(); }

// When ultimate is set, the artifact argument is ignored.
bool AnyHeroCarries(const Kingdom& kingdom, bool ultimate, const Artifact& artifact) {
  for (const Heroes* hero : kingdom.GetHeroes())
    if (ultimate ? hero->HasUltimateArtifact() : hero->HasArtifact(artifact)) return true;
  return false;
}

}  // namespace

std::uint16_t World::CheckWinConditions(const Kingdom& kingdom) const {
  const std::uint16_t mask = Settings::Get().ConditionWins();
  for (std::uint16_t code : kWinOrder)
    if ((mask & code) && IsWinConditionMet(kingdom, code)) return code;
  return 0;
}

std::uint16_t World::CheckLossConditions(const Kingdom& kingdom) const {
  const Settings& conf = Settings::Get();
  // Another kingdom's early win by artifact or gold is a loss for this one, even if LOSS_ALL is
  // not in the loss mask. Colour 0 means no early winner yet.
  if (conf.ConditionWins() & (Maps::WINS_ARTIFACT | Maps::WINS_GOLD)) {
    const std::uint8_t winner = kingdoms_->GetEarlyWinnerColor();
    if (winner != 0 && winner != kingdom.GetColor()) return Maps::LOSS_ALL;
  }
  const std::uint16_t mask = conf.ConditionLoss();
  for (std::uint16_t code : kLossOrder)
    if ((mask & code) && IsLossConditionMet(kingdom, code)) return code;
  return 0;
}

bool World::IsWinConditionMet(const Kingdom& kingdom, std::uint16_t code) const {
  const Settings& conf = Settings::Get();
  switch (code) {
    case Maps::WINS_ALL:
      // Holds when this colour is the only bit left: with colours 1 and 2 playing the set is 3,
      // and neither equals it.
      return kingdom.GetColor() == kingdoms_->GetPlayingColors();
    case Maps::WINS_TOWN: {
      const Castle* castle = GetCastle(conf.WinsMapsIndexObject());
      return MayWinBySpecialCondition(kingdom) && castle != nullptr && castle->GetColor() == kingdom.GetColor();
    }
    case Maps::WINS_HERO: {
      // Must precede the lookup, whose result is used without a null test.
      if (win_hero_ == Heroes::UNKNOWN) return false;
      const Heroes* hero = GetHeroesByID(win_hero_);
      return hero->isFreeman() && hero->GetKillerColor() == kingdom.GetColor();
    }
    case Maps::WINS_ARTIFACT:
      return AnyHeroCarries(kingdom, conf.WinsFindUltimateArtifact(), Artifact(conf.WinsFindArtifactID()));
    case Maps::WINS_SIDE: {
      // Enemies are the players outside this kingdom's union. Players 1111 and union 0011 leave
      // 1100, and both of those bits must be among the lost colours. With no enemies at all the
      // condition holds at once.
      const std::uint8_t enemies = Game::GetPlayerColors() & ~conf.GetUnions(kingdom.GetColor());
      return (enemies & kingdoms_->GetLostColors()) == enemies;
    }
    case Maps::WINS_GOLD:
      return MayWinBySpecialCondition(kingdom) &&
             kingdom.GetFunds().gold >= static_cast<std::int64_t>(conf.WinsAccumulateGold());
    default:
      return false;
  }
}

bool World::IsLossConditionMet(const Kingdom& kingdom, std::uint16_t code) const {
  const Settings& conf = Settings::Get();
  switch (code) {
    case Maps::LOSS_ALL:
      return kingdom.HasLost();
    case Maps::LOSS_TOWN: {
      const Castle* castle = GetCastle(conf.LossMapsIndexObject());
      // Any other owner counts as a loss; a missing castle does not.
      return castle != nullptr && castle->GetColor() != kingdom.GetColor();
    }
    case Maps::LOSS_HERO: {
      if (loss_hero_ == Heroes::UNKNOWN) return false;
      const Heroes* hero = GetHeroesByID(loss_hero_);
      return hero->isFreeman() && hero->GetKillerColor() != kingdom.GetColor();
    }
    case Maps::LOSS_TIME:
      // The last allowed day can still be played: with a limit of 30, day 30 is no loss but day 31
      // is. Computer kingdoms are exempt.
      return day_ > conf.LossCountDays() && isHuman(kingdom);
    default:
      return false;
  }
}
