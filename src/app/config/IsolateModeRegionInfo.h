// A record without fields; nothing reads it.
#pragma once
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct IsolateModeRegionInfo {};

TILVANE_JSON_RECORD(IsolateModeRegionInfo) {}

}  // namespace tilvane::app
