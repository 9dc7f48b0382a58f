// The objects of the fashion rooms: furniture that the fashion tasks change, built like the story map's
// objects (a facade, its look controller and its renovation) in the fashion context, so that a task's
// ObjectTransformation step renovates it and, for one that ends with variations, opens the variations popup.
// Their looks are pictures on the room's canvas, registered as templates under the fashion game's folder.
//
// `FashionObjectVariationButtonController` is the button on such an object: shown while the object has its
// variations popup, its press chooses the object and enters the ObjectVariation state. The two bridges bind
// the map objects' seams to the fashion scene: the variations popup the renovation opens, and the fashion
// game's "has a variation" event. Main thread only.
#pragma once
#include <cstdint>
#include <vector>

#include "app/config/MapObjectsContainer.h"
#include "meta/map/objects/ObjectTransformationController.h"
#include "meta/flow/ObjectVariationsPopupController.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class MapData;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::live_events {
class FashionGameManager;
}
namespace tilvane::meta {
class ObjectFacade;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::side_games {

struct FashionRoomProp;
class FashionGameStateManager;

class FashionObjectVariationButtonController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  gui::Button* variationButton = nullptr;
  meta::ObjectFacade* facade = nullptr;

  void CheckButtonActivation();
  void OnVariationButtonClicked();
  void SetCamera() {}

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ui::UIEventManager* _uiEventManager = nullptr;
  FashionGameStateManager* _stateManager = nullptr;
  app::MapData* _mapData = nullptr;
  live_events::FashionGameManager* _fashionGameManager = nullptr;
  std::uint64_t _hasVariationChanged = 0;
};

// The variations popup a renovation opens in the fashion scene; without the popup the first variation stands.
class FashionObjectVariationPopupOpener final : public meta::IObjectVariationPopupFactory {
 public:
  void Inject(di::Injector& in);
  void Create(meta::VariationPopupData data) override;

 private:
  meta::ObjectVariationsPopupController::Factory* _factory = nullptr;
};

// Tells the fashion game that an object gained its variations popup.
class FashionObjectVariationListener final : public meta::IObjectVariationListener {
 public:
  void Inject(di::Injector& in);
  void FireOnHasVariationChanged() override;

 private:
  live_events::FashionGameManager* _fashionGameManager = nullptr;
};

// The room object as the map objects know it (the fashion tasks it belongs to and how it changes).
app::MapObjectData ToMapObject(const FashionRoomProp& prop);
// Registers the object's looks once per run: before, after, its variations and an empty transition.
void RegisterRoomObjectLooks(const FashionRoomProp& prop);
// Builds the object under `room`; its variation button, when it has variations, is also returned.
meta::ObjectFacade& BuildRoomObject(engine::GameObject& room, const FashionRoomProp& prop,
                                    FashionObjectVariationButtonController** button);

}  // namespace tilvane::side_games
