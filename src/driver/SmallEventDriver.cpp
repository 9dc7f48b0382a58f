#include "driver/SmallEventDriver.h"

#include <algorithm>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "driver/EventViewParts.h"
#include "driver/ScriptDriver.h"
#include "live_events/screens/SuperBallButtonController.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "ui/kit/SuperBallActivationController.h"

namespace tilvane::driver {

namespace {

using Json = nlohmann::json;

Json SuperBallState() {
  auto& engine = engine::Engine::Current();
  for (auto* canvas : engine.FindObjectsOfType<ui::SuperBallActivationController>()) {
    if (canvas->gameObject().IsDestroying()) continue;
    return {{"view", "superBallActivation"},
            {"arrived", canvas->HasArrived()},
            {"continue", canvas->continueButton && canvas->continueButton->interactable},
            {"alpha", canvas->canvasGroup ? canvas->canvasGroup->alpha : 1.0f}};
  }
  for (auto* button : engine.FindObjectsOfType<live_events::SuperBallButtonController>()) {
    if (button->gameObject().IsDestroying() || !button->gameObject().ActiveInHierarchy()) continue;
    const bool collecting = button->collectedItemsCanvasGroup &&
                            button->collectedItemsCanvasGroup->gameObject().ActiveInHierarchy();
    return {{"view", "superBallButton"},
            {"current", ShownText(button->currentAmountText)},
            {"total", ShownText(button->totalAmountText)},
            {"fill", button->slider ? button->slider->fillAmount : 0.0f},
            {"collected", collecting ? Json(ShownText(button->collectiveItemCountText)) : Json(nullptr)}};
  }
  return nullptr;
}

}  // namespace

void AddSmallEventState(ScriptDriver& driver, std::function<di::DiContainer*()> root) {
  driver.RegisterCommand("superBall", [root](const Json& command) -> std::optional<std::string> {
    di::DiContainer* container = root();
    if (container == nullptr) return "the game has not started";
    auto* manager = container->TryResolve<live_events::SuperBallManager>();
    if (manager == nullptr) return "the super ball is not bound";
    const int target = std::clamp(command.value("target", 3), 1, 100);
    const int wins = std::clamp(command.value("wins", 0), 0, target);
    const int fresh = std::clamp(command.value("newWins", 0), 0, wins);
    manager->SetEventState(command.value("active", true), {app::CoreLevelContext::Main}, target, wins);
    manager->SetHudLastSeenCollectiveItem(wins - fresh);
    manager->SetHudCollectiveItemCache(fresh);
    manager->IncreaseScore.Invoke();
    return std::nullopt;
  });
  auto previous = driver.StateSection("eventViews");
  driver.AddStateSection("eventViews", [previous]() -> Json {
    if (previous) {
      Json open = previous();
      if (!open.is_null()) return open;
    }
    if (!engine::Engine::HasCurrent()) return nullptr;
    return SuperBallState();
  });
}

}  // namespace tilvane::driver
