// Adjust's events of the medal race (sent plain, without start or finish keys): each is the in-house family's map, sent under the event's live-event token.
#pragma once
#include <string>

#include "analytics/IMedalRaceEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AdjustEventHelper;
struct AdjustEventConstants;
class NuvelaMedalRaceEvent;

class AdjustMedalRaceEventEmitter final : public IMedalRaceEventEmitter {
 public:
  AdjustMedalRaceEventEmitter() = default;
  AdjustMedalRaceEventEmitter(AdjustEventHelper& helper, NuvelaMedalRaceEvent& family, const AdjustEventConstants& tokens)
      : _helper(&helper), _family(&family), _tokens(&tokens) {}
  void Inject(di::Injector& in);
  void OnStart() override;
  void OnFinish() override;
  void OnReset() override;
  void OnComplete() override;
  void OnReward(int rewardIndex) override;

 private:
  const std::string& Token() const;

  AdjustEventHelper* _helper = nullptr;
  NuvelaMedalRaceEvent* _family = nullptr;
  const AdjustEventConstants* _tokens = nullptr;
};

}  // namespace tilvane::analytics
