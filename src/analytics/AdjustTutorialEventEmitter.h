// Adjust's tutorial events: each operation sends its in-house map with its token.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analytics/ITutorialEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AdjustEventHelper;
struct AdjustEventConstants;
class NuvelaTutorialEvent;

// Holds three borrowed collaborators and no state of its own about the tutorial, so nothing here
// checks that a start comes before a step or a finish.
class AdjustTutorialEventEmitter final : public ITutorialEventEmitter {
 public:
  // An object built this way has no collaborators yet; the three-argument form below has them from
  // the start.
  AdjustTutorialEventEmitter() = default;
  AdjustTutorialEventEmitter(AdjustEventHelper& helper, NuvelaTutorialEvent& family, const AdjustEventConstants& tokens)
      : _helper(&helper), _family(&family), _tokens(&tokens) {}
  void Inject(di::Injector& in);
  void OnTutorialStart() override;
  void OnTutorialFinish() override;
  // The one operation that carries data; it arrives by const reference and belongs to the caller.
  void OnTutorialStep(const TutorialStepAnalyticData& data) override;

 private:
  AdjustEventHelper* _helper = nullptr;
  NuvelaTutorialEvent* _family = nullptr;
  const AdjustEventConstants* _tokens = nullptr;
};

}  // namespace tilvane::analytics
