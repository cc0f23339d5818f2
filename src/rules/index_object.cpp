/*
 * Answers when a remembered visit lapses by passing its object kind, cut to eight bits, to the
 * matching MP2 test.
 */
#include "rules/index_object.h"

#include "world/mp2.h"

bool IndexObject::isDayLife() const { return MP2::isDayLife(GetObject()); }

bool IndexObject::isWeekLife() const { return MP2::isWeekLife(GetObject()); }

bool IndexObject::isMonthLife() const { return MP2::isMonthLife(GetObject()); }

bool IndexObject::isBattleLife() const { return MP2::isBattleLife(GetObject()); }
