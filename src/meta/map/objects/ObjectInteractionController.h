// Tap-and-hold on a finished map object: a press that lasts `objectInteractionThreshold` seconds starts the
// fill indicator; when it is full the object's variations (and unlocked extra looks) are loaded and the
// variations popup opens with the object selected. A release or a drag before then starts nothing; drags go
// on to the map's camera. Only in the map, in its idle (Default) state, and never for a season-pass object
// while the pass runs.
#pragma once
#include <optional>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/PointerHandlers.h"

namespace tilvane::app {
class InputHandler;
class MapData;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class ClickAndHoldIndicatorController;
class ObjectFacade;
struct MetaGameConfigs;

// What the object asks of the map scene, which lives above this library.
class IMapObjectInteractionHost {
 public:
  virtual ~IMapObjectInteractionHost() = default;
  // The application shows the map.
  virtual bool IsInMapState() const = 0;
  // The map scene is idle: no popup, task or preview running.
  virtual bool IsInDefaultMapState() const = 0;
  // Opens the variations popup of MapData.SelectedObjectFacade.
  virtual void ShowObjectVariationPopup() = 0;
};

class ObjectInteractionController final : public engine::Component, public di::IInjectable,
                                          public engine::IPointerDownHandler,
                                          public engine::IPointerUpHandler,
                                          public engine::IBeginDragHandler,
                                          public engine::IDragHandler,
                                          public engine::IEndDragHandler {
 public:
  void Inject(di::Injector& in) override;

  IMapObjectInteractionHost* host = nullptr;
  app::InputHandler* inputHandler = nullptr;
  app::MapData* data = nullptr;
  const MetaGameConfigs* metaGameConfigs = nullptr;
  ClickAndHoldIndicatorController* indicator = nullptr;
  ObjectFacade* facade = nullptr;
  bool debugMode = false;

  void Update() override;
  void OnPointerDown(const engine::PointerEventData& eventData) override;
  void OnPointerUp(const engine::PointerEventData& eventData) override;
  void OnBeginDrag(const engine::PointerEventData& eventData) override;
  void OnDrag(const engine::PointerEventData& eventData) override;
  void OnEndDrag(const engine::PointerEventData& eventData) override;

  bool OffersPopup() const;
  void OnFillingComplete();
  bool IsWaiting() const { return _waiting.has_value(); }

 private:
  struct Wait {
    engine::Vector3 position;
    float elapsed = 0;
  };
  void Stop();
  void DebugLog(const char* eventName) const;

  std::optional<Wait> _waiting;
};

}  // namespace tilvane::meta
