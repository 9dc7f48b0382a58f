// Adjust's events of the neighbourhood league: each is the in-house family's map, sent under the event's live-event token.
#pragma once
#include <string>

#include "analytics/INLEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AdjustEventHelper;
struct AdjustEventConstants;
class NuvelaNLEvent;

class AdjustNLEventEmitter final : public INLEventEmitter {
 public:
  AdjustNLEventEmitter() = default;
  AdjustNLEventEmitter(AdjustEventHelper& helper, NuvelaNLEvent& family, const AdjustEventConstants& tokens)
      : _helper(&helper), _family(&family), _tokens(&tokens) {}
  void Inject(di::Injector& in);
  void OnNLStart() override;
  void OnNLFinish(int ranking) override;
  void OnNLReward() override;
  void OnNLChangeLevel(int numberOfUsage) override;

 private:
  const std::string& Token() const;

  AdjustEventHelper* _helper = nullptr;
  NuvelaNLEvent* _family = nullptr;
  const AdjustEventConstants* _tokens = nullptr;
};

}  // namespace tilvane::analytics
