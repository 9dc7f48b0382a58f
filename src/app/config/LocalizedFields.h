// The text records that configuration records carry: LocalizationEntry (a string-table entry with the
// domestic text) for authored texts, CustomLocalizedString (texts by language) for server-side ones. Both
// list their fields in their own Fields functions, which the record reader walks.
#pragma once
#include "app/config/CustomLocalizedString.h"
#include "app/config/Language.h"
#include "app/config/LocalizationEntry.h"
#include "platform/json/JsonRecord.h"

TILVANE_JSON_ENUM_RANGE(tilvane::app::Language, 0, 14)
