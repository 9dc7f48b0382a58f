// Adjust's events of the rocket cannon: each is the in-house family's map, sent under the event's live-event token.
#pragma once
#include <string>

#include "analytics/IRocketCannonEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AdjustEventHelper;
struct AdjustEventConstants;
class NuvelaRocketCannonEvent;

class AdjustRocketCannonEventEmitter final : public IRocketCannonEventEmitter {
 public:
  AdjustRocketCannonEventEmitter() = default;
  AdjustRocketCannonEventEmitter(AdjustEventHelper& helper, NuvelaRocketCannonEvent& family, const AdjustEventConstants& tokens)
      : _helper(&helper), _family(&family), _tokens(&tokens) {}
  void Inject(di::Injector& in);
  void OnStart() override;
  void OnFinish() override;

 private:
  const std::string& Token() const;

  AdjustEventHelper* _helper = nullptr;
  NuvelaRocketCannonEvent* _family = nullptr;
  const AdjustEventConstants* _tokens = nullptr;
};

}  // namespace tilvane::analytics
