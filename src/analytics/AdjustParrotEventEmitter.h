// Adjust's events of the parrot event: each is the in-house family's map, sent under the event's live-event token.
#pragma once
#include <string>

#include "analytics/IParrotEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AdjustEventHelper;
struct AdjustEventConstants;
class NuvelaParrotEvent;

class AdjustParrotEventEmitter final : public IParrotEventEmitter {
 public:
  AdjustParrotEventEmitter() = default;
  AdjustParrotEventEmitter(AdjustEventHelper& helper, NuvelaParrotEvent& family, const AdjustEventConstants& tokens)
      : _helper(&helper), _family(&family), _tokens(&tokens) {}
  void Inject(di::Injector& in);
  void OnStart() override;
  void OnFinish(int currentIteration) override;

 private:
  const std::string& Token() const;

  AdjustEventHelper* _helper = nullptr;
  NuvelaParrotEvent* _family = nullptr;
  const AdjustEventConstants* _tokens = nullptr;
};

}  // namespace tilvane::analytics
