#pragma once

class Kingdom;

// The computer opponents' part of the game loop.
// Clears the per-kingdom and per-hero tables; once at the start of every game.
void AIReset();
// Plays one computer kingdom's whole turn.
void AIKingdomTurn(Kingdom& kingdom);
