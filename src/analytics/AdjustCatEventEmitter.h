// Adjust's events of the cat event: each is the in-house family's map, sent under the event's live-event token.
#pragma once
#include <string>

#include "analytics/ICatEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AdjustEventHelper;
struct AdjustEventConstants;
class NuvelaCatEvent;

class AdjustCatEventEmitter final : public ICatEventEmitter {
 public:
  AdjustCatEventEmitter() = default;
  AdjustCatEventEmitter(AdjustEventHelper& helper, NuvelaCatEvent& family, const AdjustEventConstants& tokens)
      : _helper(&helper), _family(&family), _tokens(&tokens) {}
  void Inject(di::Injector& in);
  void OnStart() override;
  void OnFinish() override;
  void OnComplete() override;
  void OnReward(int rewardIndex) override;

 private:
  const std::string& Token() const;

  AdjustEventHelper* _helper = nullptr;
  NuvelaCatEvent* _family = nullptr;
  const AdjustEventConstants* _tokens = nullptr;
};

}  // namespace tilvane::analytics
