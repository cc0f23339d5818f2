#pragma once

class Castle;
class Heroes;

// What the computer opponents are told of their kingdoms' castles and heroes.
void AICastleAdd(const Castle& castle);
// A removed capital stops being one.
void AICastleRemove(Castle& castle);
void AIHeroesRemove(const Heroes& hero);
// The defending hero takes the strongest troops of the castle's army.
void AICastleBeforeBattle(Castle& castle);
void AICastleAfterBattle(Castle& castle, bool attacker_won);
