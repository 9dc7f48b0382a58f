// The play button of the NL event's main popup: without a ticket it opens the NL ticket popup; otherwise it
// picks the run's NL level when none is picked yet and opens the pre-level popup of that level's difficulty in
// the NL context.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/di/PlaceholderFactory.h"
#include "meta/flow/MapPopupControllers.h"

namespace tilvane::app {
struct UIPrefabs;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::level {
class LevelModelManager;
class PreLevelPopupFactory;
}  // namespace tilvane::level
namespace tilvane::live_events {
class NLLevelSelectionManager;
class NLTicketManager;
}  // namespace tilvane::live_events
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::meta {

// The popup that tells the player the NL tickets are used up.
class NLTicketPopupController final : public TitledPopupController {
 public:
  class Factory : public di::PlaceholderFactory<NLTicketPopupController*> {};
};

class NLPlayButtonController : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Button* button = nullptr;

  void OnPlayButtonClick();

 protected:
  void Start() override;

 private:
  // The pre-level popup closed without a play: the NL popup stays as it was.
  void OnPreLevelClosed() {}

  live_events::NLTicketManager* _nlTicketManager = nullptr;
  live_events::NLLevelSelectionManager* _nlLevelSelection = nullptr;
  level::LevelModelManager* _levelModelManager = nullptr;
  NLTicketPopupController::Factory* _ticketPopupFactory = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  level::PreLevelPopupFactory* _normal = nullptr;
  level::PreLevelPopupFactory* _hard = nullptr;
  level::PreLevelPopupFactory* _superHard = nullptr;
};

// The NL main popup (titled, with its play button) and the NL ticket popup, under their UIPrefabs paths.
void RegisterNLPopupTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::meta
