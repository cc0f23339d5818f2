#include <cstdio>

#include "ai/ai_turn.h"

// Without the computer opponents a computer kingdom passes its turns.
void AIReset() { std::fprintf(stderr, "pending: AIReset\n"); }

void AIKingdomTurn(Kingdom&) { std::fprintf(stderr, "pending: AIKingdomTurn\n"); }
