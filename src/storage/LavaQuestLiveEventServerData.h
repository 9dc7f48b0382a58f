// One run of the lava quest: a general run with nothing of its own.
#pragma once
#include "storage/GeneralLiveEventRemoteData.h"

namespace tilvane::live_events {

struct LavaQuestLiveEventServerData : GeneralLiveEventRemoteData {};

}  // namespace tilvane::live_events
