// The cash bar's tap in the fashion scene: an open task list closes without returning to Default and
// leaves the side HUD out, then the shop opens.
#pragma once
#include "platform/di/IInjectable.h"
#include "ui/kit/IFashionCashBarActions.h"

namespace tilvane::side_games {

class FashionGameStateManager;
class FashionSceneData;

class FashionCashBarActions final : public ui::IFashionCashBarActions, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  void OnCashBarClicked() override;

 private:
  FashionSceneData* _sceneData = nullptr;
  FashionGameStateManager* _stateManager = nullptr;
};

}  // namespace tilvane::side_games
