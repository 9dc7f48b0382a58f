// The maps popup: one pin per map. It vanishes behind the loading screen as a switch begins and closes
// when the new map is shown; opening it is announced (the maps tutorial waits for it).
#pragma once
#include <vector>

#include "app/services/SharedEvent.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
class MapData;
}
namespace tilvane::gui {
class CanvasGroup;
}

namespace tilvane::meta {

class MapPinController;

class MapPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<MapPopupController*> {};

  void Inject(di::Injector& in) override;

  app::MapData* mapData = nullptr;
  std::vector<MapPinController*> pins;
  gui::CanvasGroup* canvasGroup = nullptr;

  // The first pin of the map; null without one.
  MapPinController* GetPin(int mapIndex) const;
  const std::vector<MapPinController*>& GetPins() const { return pins; }
  void SetPinButtonsInteractability(bool interactable);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 private:
  app::SharedEvent<>::Id _onMapChanged = 0;
  app::SharedEvent<>::Id _onMapGoingToChange = 0;
};

}  // namespace tilvane::meta
