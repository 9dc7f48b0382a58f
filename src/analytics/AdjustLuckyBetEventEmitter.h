// Adjust's events of the lucky bet: each is the in-house family's map, sent under the event's live-event token.
#pragma once
#include <string>

#include "analytics/ILuckyBetEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AdjustEventHelper;
struct AdjustEventConstants;
class NuvelaLuckyBetEvent;

class AdjustLuckyBetEventEmitter final : public ILuckyBetEventEmitter {
 public:
  AdjustLuckyBetEventEmitter() = default;
  AdjustLuckyBetEventEmitter(AdjustEventHelper& helper, NuvelaLuckyBetEvent& family, const AdjustEventConstants& tokens)
      : _helper(&helper), _family(&family), _tokens(&tokens) {}
  void Inject(di::Injector& in);
  void OnStart() override;
  void OnFinish() override;
  void OnBetRewarded() override;

 private:
  const std::string& Token() const;

  AdjustEventHelper* _helper = nullptr;
  NuvelaLuckyBetEvent* _family = nullptr;
  const AdjustEventConstants* _tokens = nullptr;
};

}  // namespace tilvane::analytics
