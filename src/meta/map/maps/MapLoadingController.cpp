#include "meta/map/maps/MapLoadingController.h"

#include <exception>
#include <string>

#include "app/config/SplashHintConfig.h"
#include "app/services/LogHelper.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/async/Waits.h"
#include "platform/core/Random.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Text.h"

namespace tilvane::meta {

void MapLoadingController::Inject(di::Injector& in) {
  in.Arg(_loadingAction).Arg(_onComplete);
  // The scene's hint records, unless the template brought its own.
  app::SplashHintConfig* hints = nullptr;
  in.Optional(hints);
  if (hints) splashHintConfig = hints;
}

void MapLoadingController::Start() {
  showHint = true;
  _hints = Hints();
  _run = Run();
}

void MapLoadingController::ShowRandomHint() {
  if (!hintText) return;
  const auto& hints = splashHintConfig ? splashHintConfig->localizedMapLoadingHints : std::vector<std::string>{};
  if (hints.empty()) {
    hintText->SetText("");
    return;
  }
  hintText->SetText(hints[static_cast<std::size_t>(core::Random::Range(0, static_cast<int>(hints.size())))]);
}

async::Task<> MapLoadingController::Hints() {
  if (hintText) hintText->gameObject().SetActive(true);
  const double stay = splashHintConfig ? splashHintConfig->stayTimeInSeconds : 0;
  while (true) {
    ShowRandomHint();
    // Without a stay time the hint shown first stays: picking every frame would only flicker.
    if (!showHint || stay <= 0) co_return;
    co_await async::Delay(stay);
    if (!showHint) co_return;
  }
}

async::Task<> MapLoadingController::Run() {
  co_await async::Delay(beforeActionDelay);
  try {
    if (_loadingAction) _loadingAction();
  } catch (const std::exception& e) {
    // The screen must still lift: a ground that failed to load is logged, not left behind the black.
    app::LogHelper::WriteError(std::string("[MapLoadingController]: the map did not load: ") + e.what());
  }
  co_await async::DelayFrames(FramesAfterAction);
  if (transitionAnimation) transitionAnimation->Play(EndClip);
  co_await async::Delay(afterActionDelay);
  showHint = false;
  Action done = std::move(_onComplete);
  engine::Destroy(gameObject());
  if (done) done();
}

}  // namespace tilvane::meta
