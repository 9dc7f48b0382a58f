// Small companions of map objects: edition-exclusive objects, switching costly children by visibility, the
// helicopter that opens the maps popup, and the map item of a live event.
#pragma once
#include <cstdint>
#include <vector>

#include "app/services/SharedEvent.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/PointerHandlers.h"

namespace tilvane::app {
struct BuildConfigs;
class InputHandler;
}  // namespace tilvane::app
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::meta {

class IMapObjectInteractionHost;

// An object marked for one edition only removes itself in the other.
class ObjectLocalizationController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  const app::BuildConfigs* buildConfigs = nullptr;
  bool foreignExclusive = false;
  bool domesticExclusive = false;
  void Awake() override;
};

// Keeps `activateList` active only while the object's sprite is inside the main camera's view, so costly
// children run only on screen. Applied from the object's first frame on.
class ObjectVisibilityController final : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> activateList;
  bool isVisible = false;
  bool isSceneLoad = false;

  void Start() override;
  void LateUpdate() override;
  void SetVisible(bool visible);

 private:
  bool InView() const;
  void Apply();
};

// The maps popup, which the map manager offers once more than one map is unlocked.
class IMapsPopupOpener {
 public:
  virtual ~IMapsPopupOpener() = default;
  virtual bool IsMapButtonUnlocked() const = 0;
  virtual void ShowMapsPopup() = 0;
};

class HelicopterMapObjectController final : public engine::Component,
                                            public di::IInjectable,
                                            public engine::IPointerClickHandler,
                                            public engine::IBeginDragHandler,
                                            public engine::IDragHandler,
                                            public engine::IEndDragHandler {
 public:
  void Inject(di::Injector& in) override;
  IMapObjectInteractionHost* host = nullptr;
  IMapsPopupOpener* mapManager = nullptr;
  app::InputHandler* inputHandler = nullptr;

  void OnPointerClick(const engine::PointerEventData& data) override;
  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;
};

// A live event as its map item sees it.
class INLMapItemEvent {
 public:
  virtual ~INLMapItemEvent() = default;
  // Active, pre-active or post-active.
  virtual bool IsShownOnMap() const = 0;
  virtual app::SharedEvent<>& StateChanged() = 0;
  virtual void OpenNL() = 0;
};

class NLMapItemController final : public engine::Component,
                                  public di::IInjectable,
                                  public engine::IPointerClickHandler {
 public:
  void Inject(di::Injector& in) override;
  IMapObjectInteractionHost* host = nullptr;
  INLMapItemEvent* nlEvent = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void OnPointerClick(const engine::PointerEventData& data) override;
  void Evaluate();

 private:
  app::SharedEvent<>::Id _subscription{};
  bool _subscribed = false;
};

}  // namespace tilvane::meta
