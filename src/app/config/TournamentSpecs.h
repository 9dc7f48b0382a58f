// The server tournament of an event: its type, category, size and how many records to fetch.
#pragma once
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct TournamentSpecs {
  int type = 0;
  int category = 0;
  int maxSize = 0;
  int topRecords = 0;
  int recordsAroundOwner = 0;
};

TILVANE_JSON_RECORD(TournamentSpecs) {
  f("type", r.type);
  f("category", r.category);
  f("maxSize", r.maxSize, json::Check::NonNegative);
  f("topRecords", r.topRecords, json::Check::NonNegative);
  f("recordsAroundOwner", r.recordsAroundOwner, json::Check::NonNegative);
}

}  // namespace tilvane::app
