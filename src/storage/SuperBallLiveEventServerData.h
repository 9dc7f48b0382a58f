// One run of the super ball event: a general run with nothing of its own.
#pragma once
#include "storage/GeneralLiveEventRemoteData.h"

namespace tilvane::live_events {

struct SuperBallLiveEventServerData : GeneralLiveEventRemoteData {};

}  // namespace tilvane::live_events
