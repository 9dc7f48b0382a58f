// Opens the variations popup of the map object the player held (MapData.SelectedObjectFacade); never shown
// by itself. The popup is given the object's variation icons (when its controller has a variations popup),
// its static look and its extra looks; when it closes the map hears of it and goes back to its Default state.
#pragma once
#include "meta/flow/ObjectVariationsPopupController.h"
#include "meta/flow/PopupHandlerViaFactory.h"

namespace tilvane::meta {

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
};

}  // namespace tilvane::meta
