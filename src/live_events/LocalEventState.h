// The local state of the live events whose pieces reach the board, read from one record under assets/
// ("config/live_events/LocalEventState.json"; tests write their own). The super ball and the rocket cannon
// run on their own schedules; the record is kept for tests and tools that switch them on without one. A bad value (a negative count, a share outside 0..1,
// an unknown level context) is a configuration error naming the file and the field, and that event counts
// as inactive; the other events still apply.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::live_events {

class RocketCannonManager;
class SuperBallManager;

struct ExplosiveShare {
  int explosionType = 0;
  float share = 0.0f;
};

struct SuperBallEventState {
  bool active = false;
  std::vector<int> activeContexts;
  int winCountToActivate = 0;
  int currentWinCount = 0;
};

struct RocketCannonEventState {
  bool active = false;
  int oneWinIncrease = 0;
  std::vector<ExplosiveShare> explosiveShares;
};

struct LocalEventState {
  static constexpr std::string_view ResourcePath = "config/live_events/LocalEventState.json";

  SuperBallEventState superBall;
  RocketCannonEventState rocketCannon;

  // Reads the record; a file that is missing or not JSON throws app::ConfigLoadError naming it.
  static LocalEventState Parse(std::string_view text, const std::string& sourceName);
  static LocalEventState Load(std::string_view resourcePath = ResourcePath);
  // Sets each manager from its part; a part with a bad value is logged (file and field) and left inactive.
  void Apply(const std::string& sourceName, SuperBallManager* superBall, RocketCannonManager* rocketCannon) const;
  // Loads the shipped record and applies it to the managers given; a broken file is logged and applies nothing.
  static void ApplyShipped(SuperBallManager* superBall, RocketCannonManager* rocketCannon);
};

TILVANE_JSON_RECORD(ExplosiveShare) {
  f("explosionType", r.explosionType);
  f("share", r.share);
}
TILVANE_JSON_RECORD(SuperBallEventState) {
  f("active", r.active);
  f("activeContexts", r.activeContexts);
  f("winCountToActivate", r.winCountToActivate);
  f("currentWinCount", r.currentWinCount);
}
TILVANE_JSON_RECORD(RocketCannonEventState) {
  f("active", r.active);
  f("oneWinIncrease", r.oneWinIncrease);
  f("explosiveShares", r.explosiveShares);
}
TILVANE_JSON_RECORD(LocalEventState) {
  f("superBall", r.superBall);
  f("rocketCannon", r.rocketCannon);
}

}  // namespace tilvane::live_events
