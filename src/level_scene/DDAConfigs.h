// The difficulty model of the level contexts, as designers author it: per cohort a model of weighted
// parameters and point segments, each segment with the actions it gives a level. One asset serves the
// medal race and one every other context.
#pragma once
#include <vector>

#include "app/config/CohortEntity.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::level {

// The statistics a level point is made of. The numbers are authored data and must not change.
enum class DDAParameterType {
  None = 0,
  LevelAttempt = 101,
  LevelCoinSink = 102,
  LevelCoinSinkPercentage = 103,
  LevelSessionDuration = 104,
  LevelSessionDiff = 105,
  LevelAgeDiff = 106,
  LevelRevenue = 107,
  LevelNumber = 108,
};

enum class ActionContext { CoreGame = 0 };
enum class CoreGameActionType { None = 0, ExtraMove = 1 };

struct DDAParameter {
  DDAParameterType parameterType = DDAParameterType::None;
  float coefficient = 0.0f;
  // Thresholds and values of the parameter's rule; their meaning depends on the type.
  std::vector<float> subParameters;
};

TILVANE_JSON_RECORD(DDAParameter) {
  f("parameterType", r.parameterType);
  f("coefficient", r.coefficient);
  f("subParameters", r.subParameters);
}

struct DDAAction {
  ActionContext context = ActionContext::CoreGame;
  CoreGameActionType actionType = CoreGameActionType::None;
  // ExtraMove: the first entry is the number of moves added.
  std::vector<int> intParameters;
};

TILVANE_JSON_RECORD(DDAAction) {
  f("context", r.context);
  f("actionType", r.actionType);
  f("intParameters", r.intParameters);
}

// The points in (minPoint, maxPoint]: the lower bound is outside, the upper inside.
struct DDASegment {
  float minPoint = 0.0f;
  float maxPoint = 0.0f;
  std::vector<DDAAction> actions;
};

TILVANE_JSON_RECORD(DDASegment) {
  f("minPoint", r.minPoint);
  f("maxPoint", r.maxPoint);
  f("actions", r.actions);
}

struct DDAModel {
  std::vector<DDAParameter> parameters;
  std::vector<DDASegment> segments;

  // The first segment that holds the value, else the last one. An empty list throws std::out_of_range.
  const DDASegment& GetSegment(float value) const;
};

TILVANE_JSON_RECORD(DDAModel) {
  f("parameters", r.parameters);
  f("segments", r.segments);
}

// A cohort's model.
struct DDAModelCohort : app::CohortEntity {
  DDAModel model;
};

TILVANE_JSON_RECORD(DDAModelCohort) {
  app::VisitCohortEntity(f, r);
  f("model", r.model);
}

struct DDAConfigs {
  std::vector<DDAModelCohort> models;
  // Weights of the won levels' mean point and of the current level point in the blended value.
  float passedLevelPointsCoefficient = 0.0f;
  float currentLevelPointCoefficient = 0.0f;
};

TILVANE_JSON_RECORD(DDAConfigs) {
  f("models", r.models);
  f("passedLevelPointsCoefficient", r.passedLevelPointsCoefficient);
  f("currentLevelPointCoefficient", r.currentLevelPointCoefficient);
}

}  // namespace tilvane::level

TILVANE_JSON_ENUM_VALUES(tilvane::level::DDAParameterType, 0, 101, 102, 103, 104, 105, 106, 107, 108)
TILVANE_JSON_ENUM_RANGE(tilvane::level::ActionContext, 0, 0)
TILVANE_JSON_ENUM_RANGE(tilvane::level::CoreGameActionType, 0, 1)
