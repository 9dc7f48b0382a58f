// An authoring asset for importing values from spreadsheets; not used at run time.
#pragma once
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct CSVWindowConfigPathItem {
  std::string name;
  int index = 0;
};

TILVANE_JSON_RECORD(CSVWindowConfigPathItem) {
  f("name", r.name);
  f("index", r.index);
}

struct CSVWindowConfigItem {
  std::string name;
  std::string so;  // the configuration asset to fill
  std::vector<CSVWindowConfigPathItem> path;
};

TILVANE_JSON_RECORD(CSVWindowConfigItem) {
  f("name", r.name);
  f("so", r.so);
  f("path", r.path);
}

struct CSVWindowConfig {
  std::vector<CSVWindowConfigItem> items;
};

TILVANE_JSON_RECORD(CSVWindowConfig) {
  f("items", r.items);
}

}  // namespace tilvane::app
