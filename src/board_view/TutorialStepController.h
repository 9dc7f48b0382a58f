// The view of one tutorial step: an explanation panel or a visual step of its own. Its continue button runs
// `ContinueCallback`; DestroyStep removes the view. The presentation makes it from a template path.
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

namespace tilvane::board_view {

class TutorialStepController : public engine::Component {
 public:
  // Create(templatePath): the view made from that template.
  class Factory : public di::PlaceholderFactory<TutorialStepController*, std::string> {};

  void Inject(di::Injector&) {}

  std::function<void()> ContinueCallback;
  const board::TutorialStep* Step = nullptr;

  // What the continue button does. The callback is taken first: it may destroy this view.
  void Continue() {
    if (auto callback = std::move(ContinueCallback)) callback();
  }
  void DestroyStep();
};

}  // namespace tilvane::board_view
