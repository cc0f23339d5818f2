#pragma once

// The dialogs that the adventure turn opens.
#include "dialogs/adventure_menus.h"
#include "dialogs/quick_info.h"
#include "dialogs/scenario_information.h"
#include "dialogs/system_settings.h"
