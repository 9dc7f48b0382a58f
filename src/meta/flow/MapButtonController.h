// The heads-up button that opens the maps popup: shown once the task that unlocks map switching is done
// (checked when it is made and again when the maps tutorial starts).
#pragma once
#include "app/services/SharedEvent.h"
#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class MapData;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::meta {

class MapManager;
class PopupManager;

class MapButtonController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  MapManager* mapManager = nullptr;
  PopupManager* popupManager = nullptr;
  ui::UIEventManager* uiEventManager = nullptr;
  app::MapData* mapData = nullptr;
  gui::Button* mapButton = nullptr;

  core::Event<> Clicked;

  void SetupButton();
  void OnClick();

  void Start() override;
  void OnDestroy() override;

 private:
  app::SharedEvent<>::Id _tutorialStart = 0;
};

}  // namespace tilvane::meta
