// Moved to BoardJsonFields.h, over the game's field reader in platform/json; kept while sources still include it.
#pragma once
#include "board/model/data/BoardJsonFields.h"
