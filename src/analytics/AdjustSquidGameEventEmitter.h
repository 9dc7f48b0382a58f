// Adjust's events of the squid game (a finish also sends one finish per mission): each is the in-house family's map, sent under the event's live-event token.
#pragma once
#include <string>

#include "analytics/ISquidGameEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AdjustEventHelper;
struct AdjustEventConstants;
class NuvelaSquidGameEvent;

class AdjustSquidGameEventEmitter final : public ISquidGameEventEmitter {
 public:
  AdjustSquidGameEventEmitter() = default;
  AdjustSquidGameEventEmitter(AdjustEventHelper& helper, NuvelaSquidGameEvent& family, const AdjustEventConstants& tokens)
      : _helper(&helper), _family(&family), _tokens(&tokens) {}
  void Inject(di::Injector& in);
  void OnStart() override;
  void OnFinish() override;
  void OnSquidGameFinishMissions() override;
  void OnReward(int missionId) override;

 private:
  const std::string& Token() const;

  AdjustEventHelper* _helper = nullptr;
  NuvelaSquidGameEvent* _family = nullptr;
  const AdjustEventConstants* _tokens = nullptr;
};

}  // namespace tilvane::analytics
