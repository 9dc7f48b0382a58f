// A key object for localized texts; an asset type without fields that no code reads.
#pragma once
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct LocalTextKey {};

TILVANE_JSON_RECORD(LocalTextKey) {}

}  // namespace tilvane::app
