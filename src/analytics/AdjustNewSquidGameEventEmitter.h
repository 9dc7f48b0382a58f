// Adjust's events of the new squid game (a finish also sends one finish per mission): each is the in-house family's map, sent under the event's live-event token.
#pragma once
#include <string>

#include "analytics/INewSquidGameEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AdjustEventHelper;
struct AdjustEventConstants;
class NuvelaNewSquidGameEvent;

class AdjustNewSquidGameEventEmitter final : public INewSquidGameEventEmitter {
 public:
  AdjustNewSquidGameEventEmitter() = default;
  AdjustNewSquidGameEventEmitter(AdjustEventHelper& helper, NuvelaNewSquidGameEvent& family, const AdjustEventConstants& tokens)
      : _helper(&helper), _family(&family), _tokens(&tokens) {}
  void Inject(di::Injector& in);
  void OnStart() override;
  void OnFinish() override;
  void OnSquidGameFinishMissions() override;
  void OnReward(int missionId, const std::string& /*activityType*/) override;

 private:
  const std::string& Token() const;

  AdjustEventHelper* _helper = nullptr;
  NuvelaNewSquidGameEvent* _family = nullptr;
  const AdjustEventConstants* _tokens = nullptr;
};

}  // namespace tilvane::analytics
