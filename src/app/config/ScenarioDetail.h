// A story scenario a pass grants, with its title.
#pragma once
#include "app/config/LocalizedFields.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct ScenarioDetail {
  int scenarioNumber = 0;
  LocalizationEntry scenarioTitle;
};

TILVANE_JSON_RECORD(ScenarioDetail) {
  f("scenarioNumber", r.scenarioNumber);
  f("scenarioTitle", r.scenarioTitle);
}

}  // namespace tilvane::app
