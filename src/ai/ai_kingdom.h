#pragma once

class Castle;
class Heroes;

// What the computer opponents are told of their kingdoms' castles and heroes.
void AIKingdomCastleAdded(const Castle& castle);
// A removed capital stops being one.
void AIKingdomCastleRemoved(const Castle& castle);
void AIKingdomHeroAdded(Heroes& hero);
void AIKingdomHeroRemoved(const Heroes& hero);
// The defending hero takes the strongest troops of the garrison.
void AICastleBeforeBattle(Castle& castle);
void AICastleAfterBattle(Castle& castle);
