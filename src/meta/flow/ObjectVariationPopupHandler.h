// Opens the variations popup of the map object the player held (MapData.SelectedObjectFacade); never shown
// by itself. The popup is given the object's variation icons (when its controller has a variations popup),
// its static look and its extra looks. The heads-up display's side objects slide out while it shows; when it
// closes the map goes back to its Default state and, unless a task holds the map, they slide back in. The
// popup itself tells MapData that it opened and closed (tasks make it without this handler too).
#pragma once
#include "meta/flow/ObjectVariationsPopupController.h"
#include "meta/flow/PopupHandlerViaFactory.h"

namespace tilvane::meta {

class MapHud;
class MetaGameStateManager;

class ObjectVariationPopupHandler final
    : public PopupHandlerViaFactory<ObjectVariationsPopupController, ObjectVariationsPopupController::Factory,
                                    VariationPopupData> {
 public:
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  bool CanShow() override;
  void OnShow() override;
  VariationPopupData GetFactoryParam() override;

 private:
  // The popup calls it with the chosen button, which it ignores.
  void OnVariationPopupClosed();

  app::MapData* _mapData = nullptr;
  MetaGameStateManager* _metaGameStateManager = nullptr;
  MapHud* _mapHud = nullptr;
};

}  // namespace tilvane::meta
