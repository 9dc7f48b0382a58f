// The difficulty model of the level contexts, as designers author it: per cohort a model of weighted
// parameters and point segments, each segment with the actions it gives a level. One asset serves the
// medal race and one every other context.
#pragma once
#include <string>
#include <vector>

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

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("parameterType", self.parameterType);
    field("coefficient", self.coefficient);
    field("subParameters", self.subParameters);
  }
};

struct DDAAction {
  ActionContext context = ActionContext::CoreGame;
  CoreGameActionType actionType = CoreGameActionType::None;
  // ExtraMove: the first entry is the number of moves added.
  std::vector<int> intParameters;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("context", self.context);
    field("actionType", self.actionType);
    field("intParameters", self.intParameters);
  }
};

// The points in (minPoint, maxPoint]: the lower bound is outside, the upper inside.
struct DDASegment {
  float minPoint = 0.0f;
  float maxPoint = 0.0f;
  std::vector<DDAAction> actions;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("minPoint", self.minPoint);
    field("maxPoint", self.maxPoint);
    field("actions", self.actions);
  }
};

struct DDAModel {
  std::vector<DDAParameter> parameters;
  std::vector<DDASegment> segments;

  // The first segment that holds the value, else the last one. An empty list throws std::out_of_range.
  const DDASegment& GetSegment(float value) const;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("parameters", self.parameters);
    field("segments", self.segments);
  }
};

// A cohort's model; `cohort` and `useInDefaultCohort` choose the row as for every cohort entity.
struct DDAModelCohort {
  std::string cohort;
  bool useInDefaultCohort = false;
  DDAModel model;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("cohort", self.cohort);
    field("useInDefaultCohort", self.useInDefaultCohort);
    field("model", self.model);
  }
};

struct DDAConfigs {
  std::vector<DDAModelCohort> models;
  // Weights of the won levels' mean point and of the current level point in the blended value.
  float passedLevelPointsCoefficient = 0.0f;
  float currentLevelPointCoefficient = 0.0f;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("models", self.models);
    field("passedLevelPointsCoefficient", self.passedLevelPointsCoefficient);
    field("currentLevelPointCoefficient", self.currentLevelPointCoefficient);
  }
};

}  // namespace tilvane::level
