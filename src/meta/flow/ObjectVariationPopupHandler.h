// Opens the variations popup of the map object the player held (MapData.SelectedObjectFacade); never shown
// by itself.
#pragma once
#include "meta/flow/ObjectVariationsPopupController.h"
#include "meta/flow/PopupHandlerViaFactory.h"

namespace tilvane::meta {

class ObjectVariationPopupHandler final
    : public PopupHandlerViaFactory<ObjectVariationsPopupController, ObjectVariationsPopupController::Factory,
                                    VariationPopupData> {
 public:
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  bool CanShow() override;
  void OnShow() override {}
  VariationPopupData GetFactoryParam() override;

 private:
  app::MapData* _mapData = nullptr;
};

}  // namespace tilvane::meta
