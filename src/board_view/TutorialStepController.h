// The view of one tutorial step: an explanation panel or a visual step of its own. Its continue button runs
// `ContinueCallback`; DestroyStep removes the view. The presentation makes it from a template path.
// When it starts, a panel (not a visual step) shows the pointing hand on the step's cell and the arrow on the
// object the step names, each only when the step asks for it; a view without them shows none.
#pragma once
#include <functional>
#include <string>

#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
struct TutorialStep;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::level {
class TutorialArrowController;
class TutorialHandController;
}  // namespace tilvane::level

namespace tilvane::board_view {

class TutorialStepController : public engine::Component {
 public:
  // Create(templatePath): the view made from that template.
  class Factory : public di::PlaceholderFactory<TutorialStepController*, std::string> {};

  void Inject(di::Injector&) {}

  // Set by the template; either may be missing.
  level::TutorialHandController* handController = nullptr;
  level::TutorialArrowController* arrowController = nullptr;

  std::function<void()> ContinueCallback;
  const board::TutorialStep* Step = nullptr;

  // What the continue button does. The callback is taken first: it may destroy this view.
  void Continue() {
    if (auto callback = std::move(ContinueCallback)) callback();
  }
  void DestroyStep();

 protected:
  void Start() override;
};

}  // namespace tilvane::board_view
