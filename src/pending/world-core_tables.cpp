#include <cstdio>

#include "world/world.h"

// The tables are made by World::InitTables once the actors exist; until then none is ever allocated.
void World::TableDeleter::operator()(CastleList*) const { std::fprintf(stderr, "pending: World::TableDeleter\n"); }
void World::TableDeleter::operator()(HeroTable*) const { std::fprintf(stderr, "pending: World::TableDeleter\n"); }
void World::TableDeleter::operator()(KingdomTable*) const { std::fprintf(stderr, "pending: World::TableDeleter\n"); }
