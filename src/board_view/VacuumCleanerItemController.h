// The counter on a vacuum cleaner's view: how many pieces its current leg still needs, drawn over the cleaner by
// its `badge` and written right-to-left aware, as every number shown to the player. At the cleaner's end the
// counter fades out.
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class BoardBadge;

class VacuumCleanerItemController final : public engine::Component {
 public:
  void Inject(di::Injector& in);

  // A count below zero is left unwritten: the label keeps its last number.
  void SetFillAmountText(std::int32_t amount);
  // Fades the counter to transparent over `duration` seconds (at once for 0).
  void FadeOutCanvasGroup(float duration);

  // Set by the template; without it the counter is only kept here.
  BoardBadge* badge = nullptr;

  // What the counter shows, and the fade it is heading to.
  std::string fillAmountText;
  float canvasGroupAlpha = 1.0f;
  float fadeDuration = 0.0f;

 protected:
  void OnDestroy() override;

 private:
  app::CoroutineHandler* _coroutineHandler = nullptr;
  tween::Tween _fade;
};

}  // namespace tilvane::board_view
