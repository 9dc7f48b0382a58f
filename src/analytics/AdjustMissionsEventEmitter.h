// Adjust's events of the missions event: each is the in-house family's map, sent under the event's live-event token.
#pragma once
#include <string>

#include "analytics/IMissionsEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AdjustEventHelper;
struct AdjustEventConstants;
class NuvelaMissionsEvent;

class AdjustMissionsEventEmitter final : public IMissionsEventEmitter {
 public:
  AdjustMissionsEventEmitter() = default;
  AdjustMissionsEventEmitter(AdjustEventHelper& helper, NuvelaMissionsEvent& family, const AdjustEventConstants& tokens)
      : _helper(&helper), _family(&family), _tokens(&tokens) {}
  void Inject(di::Injector& in);
  void OnStart() override;
  void OnFinish() override;
  void OnComplete() override;
  void OnReward(int rewardIndex) override;

 private:
  const std::string& Token() const;

  AdjustEventHelper* _helper = nullptr;
  NuvelaMissionsEvent* _family = nullptr;
  const AdjustEventConstants* _tokens = nullptr;
};

}  // namespace tilvane::analytics
