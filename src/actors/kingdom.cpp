#include "actors/kingdom.h"

Kingdom::Kingdom() = default;

Kingdom::~Kingdom() = default;
