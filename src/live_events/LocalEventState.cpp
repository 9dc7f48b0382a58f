/*
 * Turns a JSON record into event state and pushes it into the two managers. Text that cannot be
 * read as the record throws from Parse or Load, while values out of range are found later, in
 * Apply, and switch off only the part they belong to. ApplyShipped joins the two steps and turns
 * the exception into a log line.
 */
#include "live_events/LocalEventState.h"

#include <map>

#include "app/config/ConfigLoadError.h"
#include "app/config/CoreLevelContext.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "platform/json/JsonFields.h"

namespace tilvane::live_events {

namespace {

// A range test on the enum's numeric values, so it holds only while Main stays the lowest context,
// MedalRace the highest and no value between them is unused.
bool IsKnownContext(int value) {
  return value >= static_cast<int>(app::CoreLevelContext::Main) &&
         value <= static_cast<int>(app::CoreLevelContext::MedalRace);
}

// Logs the first bad field of one event's part; true when the part is sound.
class PartCheck {
 public:
  PartCheck(const std::string& source, std::string part) : _source(source), _part(std::move(part)) {}
  void Require(bool ok, const std::string& field, const std::string& problem) {
    // After the first failure later ones are ignored, so a part logs at most one line and stays
    // failed.
    if (ok || !_ok) return;
    _ok = false;
    core::Log::Error(_source + ": " + _part + "." + field + ": " + problem + "; the event counts as inactive");
  }
  void Contexts(const std::vector<int>& contexts) {
    for (std::size_t i = 0; i < contexts.size(); ++i)
      Require(IsKnownContext(contexts[i]), "activeContexts[" + std::to_string(i) + "]", "unknown level context");
  }
  bool Ok() const { return _ok; }

 private:
  // Held by reference: the source string must outlive the check, as Apply's parameter does.
  const std::string& _source;
  std::string _part;
  bool _ok = true;
};

// Casts without checking; Apply runs PartCheck::Contexts over the same values first.
std::vector<app::CoreLevelContext> ToContexts(const std::vector<int>& values) {
  std::vector<app::CoreLevelContext> contexts;
  for (int value : values) contexts.push_back(static_cast<app::CoreLevelContext>(value));
  return contexts;
}

}  // namespace

LocalEventState LocalEventState::Parse(std::string_view text, const std::string& sourceName) {
  // The template argument is the exception type the reader throws, which is what ApplyShipped
  // catches.
  json::FieldReader<app::ConfigLoadError> reader{sourceName};
  const json::Json root = reader.Parse(text);
  if (!root.is_object()) reader.Fail("not a JSON object");
  LocalEventState state;
  reader.ReadRoot(root, state);
  return state;
}

LocalEventState LocalEventState::Load(std::string_view resourcePath) {
  const auto text = engine::Resources::LoadText(resourcePath);
  if (!text) throw app::ConfigLoadError(std::string(resourcePath), "", "the file is missing");
  return Parse(*text, std::string(resourcePath));
}

void LocalEventState::Apply(const std::string& source, SuperBallManager* superBallManager,
                            RocketCannonManager* rocketCannonManager) const {
  // A null manager skips its whole part, checks and logging included.
  if (superBallManager) {
    PartCheck check(source, "superBall");
    check.Require(superBall.winCountToActivate >= 0, "winCountToActivate", "must not be negative");
    check.Require(superBall.currentWinCount >= 0, "currentWinCount", "must not be negative");
    check.Contexts(superBall.activeContexts);
    // Every Require must come before this Ok call. A bad part is still passed on with its raw
    // numbers, only inactive: winCountToActivate -1 with active true arrives as false and -1.
    superBallManager->SetEventState(superBall.active && check.Ok(), ToContexts(superBall.activeContexts),
                                    superBall.winCountToActivate, superBall.currentWinCount);
  }
  if (rocketCannonManager) {
    // A fresh check for this part, so a failure in superBall does not carry over.
    PartCheck check(source, "rocketCannon");
    check.Require(rocketCannon.oneWinIncrease >= 0, "oneWinIncrease", "must not be negative");
    std::map<int, float> shares;
    for (std::size_t i = 0; i < rocketCannon.explosiveShares.size(); ++i) {
      const ExplosiveShare& entry = rocketCannon.explosiveShares[i];
      check.Require(entry.share >= 0.0f && entry.share <= 1.0f, "explosiveShares[" + std::to_string(i) + "].share",
                    "must lie between 0 and 1");
      // A repeated explosionType keeps the last share: (4, 0.2) then (4, 0.5) leaves 4 with 0.5. A
      // bad share still fails the part even if a later entry overwrites it.
      shares[entry.explosionType] = entry.share;
    }
    rocketCannonManager->SetEventState(rocketCannon.active && check.Ok(), rocketCannon.oneWinIncrease,
                                       std::move(shares));
  }
}

void LocalEventState::ApplyShipped(SuperBallManager* superBall, RocketCannonManager* rocketCannon) {
  try {
    // Load finishes before Apply begins, so a record that cannot be read leaves both managers as
    // they were.
    Load().Apply(std::string(ResourcePath), superBall, rocketCannon);
  } catch (const app::ConfigLoadError& error) {
    core::Log::Error(std::string("Live events stay off: ") + error.what());
  }
}

}  // namespace tilvane::live_events
