// One map item shown up close; leaving closes the preview at once.
#pragma once
#include "app/services/IStateEntity.h"
#include "meta/flow/MapItemPreviewController.h"
#include "meta/flow/MapItemPreviewManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

class MapItemPreviewState final : public app::IStateEntity {
 public:
  void Inject(di::Injector& in) { in(_mapItemPreviewManager)(_previewFactory); }
  void Initialize() override { _previewFactory->Create(); }
  void Dispose() override { _mapItemPreviewManager->Close(true); }

 private:
  MapItemPreviewManager* _mapItemPreviewManager = nullptr;
  MapItemPreviewController::Factory* _previewFactory = nullptr;
};

}  // namespace tilvane::meta
