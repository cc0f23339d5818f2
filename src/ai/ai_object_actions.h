#pragma once

#include <cstdint>

class Heroes;
namespace Battle2 {
struct Outcome;
}

// The computer's silent actions at the map objects its heroes reach: no dialog, sound, music, fade or redraw, and
// every choice a human makes in a dialog is fixed (take everything, pay the full price, fight). AIHeroesAction
// dispatches to the handlers below, which take the acting hero, the object code and the map index of the object.

// The hero did not win the battle: it leaves its kingdom, killed by the winner's colour.
void AIHeroesBattleLoss(Heroes& hero, const Battle2::Outcome& outcome, bool attacker, std::uint32_t winner);
// Two friendly heroes meet: a hunter takes the strongest troops of both, a scout keeps only the weakest.
void AIHeroesMeeting(Heroes& hero, Heroes& other);
// The hero at dst is met or fought.
void AIHeroesFightHero(Heroes& hero, std::uint8_t object, std::int32_t dst);
// An own castle teaches its spells; an enemy castle is fought for and taken.
void AIHeroesAttackCastle(Heroes& hero, std::uint8_t object, std::int32_t dst);
// Skill::Primary::skill_t that the hero takes at an Arena.
std::uint8_t AIHeroesChooseArenaSkill(const Heroes& hero);

// Fights.
void AIActOnMonster(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnCaptureObject(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnAbandonedMine(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnGraveyardOrWreck(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnPyramid(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnArtifact(Heroes& hero, std::uint8_t object, std::int32_t dst);

// Movement.
void AIActOnCoast(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnBoat(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnStoneLiths(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnWhirlpool(Heroes& hero, std::uint8_t object, std::int32_t dst);

// Treasure and pick-ups.
void AIActOnTreasureChest(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnShipwreckSurvivor(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnFlotsam(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnWagon(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnSkeleton(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnPickupResource(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnWeeklyProducer(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnEvent(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnDaemonCave(Heroes& hero, std::uint8_t object, std::int32_t dst);

// Creatures.
void AIActOnRecruitDwelling(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnJoinDwelling(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnUpgradeFort(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnStables(Heroes& hero, std::uint8_t object, std::int32_t dst);

// Visits that mark the hero.
void AIActOnSign(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnLuckObject(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnMoraleObject(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnGazebo(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnPrimarySkillObject(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnTreeOfKnowledge(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnXanadu(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnShrine(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnWitchsHut(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnMagicWell(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnArtesianSpring(Heroes& hero, std::uint8_t object, std::int32_t dst);

// Visits that serve the kingdom.
void AIActOnObelisk(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnMagellanMaps(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnObservationTower(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnTravellersTent(Heroes& hero, std::uint8_t object, std::int32_t dst);
void AIActOnBarrier(Heroes& hero, std::uint8_t object, std::int32_t dst);
