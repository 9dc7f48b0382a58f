// Interface settings that the code does not decide.
#pragma once
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct UIConfig {
  float objectsFadeInPositionOffset = 0.0f;
  float zoomSpeed = 0.0f;
  float BlurTransparency = 0.0f;
  float waitingPopupTimeout = 15.0f;  // seconds before the loading overlay gives up
};

TILVANE_JSON_RECORD(UIConfig) {
  f("objectsFadeInPositionOffset", r.objectsFadeInPositionOffset);
  f("zoomSpeed", r.zoomSpeed, json::Check::NonNegative);
  f("BlurTransparency", r.BlurTransparency, json::Check::Fraction);
  f("waitingPopupTimeout", r.waitingPopupTimeout, json::Check::NonNegative);
}

}  // namespace tilvane::app
