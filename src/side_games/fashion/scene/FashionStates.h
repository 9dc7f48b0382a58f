// The fashion scene's six state objects, one per FashionState, entered and left by FashionGameStateManager
// (Initialize on entry, Dispose on leaving). Each holds only the services it names; a popup factory that the
// scene did not bind is skipped with a log, so a stripped-down scene still runs. Main thread only.
#pragma once
#include "app/services/IStateEntity.h"
#include "meta/flow/ObjectVariationsPopupController.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/FashionOfferPopupController.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
class CoreMetaData;
class MapData;
}  // namespace tilvane::app
namespace tilvane::economy {
class ShopData;
}
namespace tilvane::meta {
class TaskData;
class TaskManager;
class TaskStepManager;
}  // namespace tilvane::meta

namespace tilvane::side_games {

class FashionGameStateManager;
class FashionHudController;
class FashionOfferManager;
class FashionSceneData;
class IFashionGameTutorial;
class IFashionTaskList;
class RotateController;

// Makes the fashion task list popup and the fashion shop popup; the scene installer binds both.
class FashionTaskListFactory : public di::PlaceholderFactory<IFashionTaskList*> {};
class FashionShopFactory : public di::PlaceholderFactory<ui::PopupController*> {};

class FashionTaskState final : public app::IStateEntity, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  // Starts the selected task's steps.
  void Initialize() override;
  void Dispose() override {}

 private:
  meta::TaskStepManager* _taskStepManager = nullptr;
};

class FashionTaskListState final : public app::IStateEntity, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  // Opens the list and slides the side HUD out.
  void Initialize() override;
  // Forgets the list, tells the task data, then MoveHudObjects.
  void Dispose() override;
  // Leaves the HUD out once after a gift box opened or a task started from the list; else slides it in.
  void MoveHudObjects();

 private:
  FashionTaskListFactory* _factory = nullptr;
  meta::TaskData* _taskData = nullptr;
  FashionSceneData* _sceneData = nullptr;
  FashionHudController* _hud = nullptr;
};

class FashionDefaultState final : public app::IStateEntity, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  // The task manager's first set-up, drag rotation on, then the due tutorial part, else the double offer.
  void Initialize() override;
  void Dispose() override;

 private:
  meta::TaskManager* _taskManager = nullptr;
  IFashionGameTutorial* _tutorial = nullptr;
  FashionOfferManager* _offerManager = nullptr;
  FashionGameStateManager* _stateManager = nullptr;
  RotateController* _rotateController = nullptr;
};

class FashionObjectVariationState final : public app::IStateEntity, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  // Loads the selected object's variations and opens their popup; slides the side HUD out.
  void Initialize() override;
  void Dispose() override {}
  // The popup closed: back to Default, and the HUD slides in unless Default started a task.
  void OnClosePopup();

 private:
  FashionGameStateManager* _stateManager = nullptr;
  app::MapData* _mapData = nullptr;
  FashionHudController* _hud = nullptr;
  meta::ObjectVariationsPopupController::Factory* _popupFactory = nullptr;
};

class FashionShopState final : public app::IStateEntity, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  void Initialize() override;
  void Dispose() override {}

 private:
  FashionShopFactory* _factory = nullptr;
};

class FashionOfferState final : public app::IStateEntity, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  // Marks the offer shown for this run and opens it with the current double offer.
  void Initialize() override;
  void Dispose() override {}
  void OnClosePopup();

 private:
  ui::FashionOfferPopupController::Factory* _popupFactory = nullptr;
  FashionOfferManager* _offerManager = nullptr;
  FashionGameStateManager* _stateManager = nullptr;
  economy::ShopData* _shopData = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
};

}  // namespace tilvane::side_games
