// One step of an event's tutorial: its text, where the text sits, and what the step highlights.
#pragma once
#include "app/config/LocalizedFields.h"
#include "platform/engine/Math.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct TutorialStepConfig {
  LocalizationEntry text;
  engine::Vector2 textPosition;
  engine::Vector2 targetSize;
  engine::Vector2 targetPosition;
  engine::Vector2 arrowPosition;
  float arrowAngle = 0.0f;  // degrees
};

TILVANE_JSON_RECORD(TutorialStepConfig) {
  f("text", r.text);
  f("textPosition", r.textPosition);
  f("targetSize", r.targetSize);
  f("targetPosition", r.targetPosition);
  f("arrowPosition", r.arrowPosition);
  f("arrowAngle", r.arrowAngle);
}

}  // namespace tilvane::app
