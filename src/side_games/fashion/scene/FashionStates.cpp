/*
 * Carries out what each scene state does on entry and on leaving. The states work together through
 * injected services: the state manager for the next state, the HUD controller for sliding the side
 * objects, and the scene data for the open list and two one-time flags. Popups come from optional
 * factories that are tested for null and CanCreate before use. Entering Default can itself start a
 * tutorial or request the Offer state, so code that returns to Default has to read the current
 * state again afterwards.
 */
#include "side_games/fashion/scene/FashionStates.h"

#include <string>
#include <vector>

#include "app/services/CoreMetaData.h"
#include "app/services/LogHelper.h"
#include "app/services/MapData.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopOpenSource.h"
#include "meta/flow/TaskStepManager.h"
#include "meta/map/objects/ObjectController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/objects/ObjectTransformationController.h"
#include "meta/map/objects/ObjectVariationController.h"
#include "meta/map/tasks/TaskData.h"
#include "meta/map/tasks/TaskManager.h"
#include "platform/di/Injector.h"
#include "side_games/fashion/FashionGameStateManager.h"
#include "side_games/fashion/FashionHudController.h"
#include "side_games/fashion/FashionOfferManager.h"
#include "side_games/fashion/FashionSceneData.h"
#include "side_games/fashion/scene/IFashionGameTutorial.h"
#include "side_games/fashion/scene/RotateController.h"

namespace tilvane::side_games {

void FashionTaskState::Inject(di::Injector& in) { in(_taskStepManager); }

void FashionTaskState::Initialize() { _taskStepManager->InitializeTask(); }

void FashionTaskListState::Inject(di::Injector& in) {
  in(_taskData)(_sceneData)(_hud);
  in.Optional(_factory);
}

void FashionTaskListState::Initialize() {
  if (_factory != nullptr && _factory->CanCreate()) {
    // The scene data holds the open list from here until Dispose clears it.
    _sceneData->TaskListController = _factory->Create();
  } else {
    app::LogHelper::WriteError("[FashionTaskListState]: no task list popup in this scene");
  }
  _hud->MoveOutObjects();
}

void FashionTaskListState::Dispose() {
  // The pointer is cleared before the close event fires, so a listener that looks for the open
  // list finds none.
  _sceneData->TaskListController = nullptr;
  _taskData->FireTaskListClose();
  MoveHudObjects();
}

void FashionTaskListState::MoveHudObjects() {
  // Each flag is used up by the exit that reads it, and an exit reads past the first only if that
  // one is clear. With both set, the first exit clears DidRewardJustOpen, the second clears
  // IgnoreMovingInObjects, and the third slides the HUD in.
  if (_sceneData->DidRewardJustOpen) {
    _sceneData->DidRewardJustOpen = false;
    return;
  }
  if (_sceneData->IgnoreMovingInObjects) {
    _sceneData->IgnoreMovingInObjects = false;
    return;
  }
  _hud->MoveInObjects();
}

void FashionDefaultState::Inject(di::Injector& in) {
  in(_stateManager);
  in.Optional(_taskManager).Optional(_tutorial).Optional(_offerManager).Optional(_rotateController);
}

void FashionDefaultState::Initialize() {
  if (_taskManager != nullptr) _taskManager->InitializeTaskManager();
  if (_rotateController != nullptr) _rotateController->ActivateRotation();
  // The tutorial goes before the offer: while its condition holds, the offer is not even asked for
  // and waits for a later entry into Default.
  if (_tutorial != nullptr && _tutorial->HasCondition()) {
    _tutorial->StartTutorial();
  } else if (_offerManager != nullptr && _offerManager->CanShowOffer()) {
    // This is the last step because it leaves the state from within its own entry; nothing after
    // it could count on Default still being current.
    _stateManager->ChangeState(FashionState::Offer);
  }
}

void FashionDefaultState::Dispose() {
  if (_rotateController != nullptr) _rotateController->DeActivateRotation();
}

void FashionObjectVariationState::Inject(di::Injector& in) {
  in(_stateManager)(_mapData)(_hud);
  in.Optional(_popupFactory);
}

void FashionObjectVariationState::Initialize() {
  // The callback below captures this pointer, so the popup gets the object that was selected on
  // entry even if the selection changes while the variations load.
  meta::ObjectFacade* facade = _mapData->SelectedObjectFacade;
  if (facade != nullptr && facade->objectController != nullptr) {
    facade->objectController->LoadVariations(
        [this, facade](const std::vector<meta::ObjectVariationController*>& variations) {
          meta::VariationPopupData data;
          data.facade = facade;
          for (const meta::ObjectVariationController* variation : variations) {
            // A null variation still adds an entry, an empty string, which keeps the sprites in
            // step with the variations. Three variations with a null second one give three
            // entries, the second empty.
            data.variationSprites.push_back(variation != nullptr ? variation->variationIcon : std::string());
          }
          data.isFirstTime = false;
          data.OnCloseCallback = [this](const meta::VariationButtonData&) { OnClosePopup(); };
          if (_popupFactory != nullptr && _popupFactory->CanCreate()) {
            _popupFactory->Create(std::move(data));
          } else {
            app::LogHelper::WriteError("[FashionObjectVariationState]: no variations popup in this scene");
          }
          _mapData->FireVariationPopupOpen();
        },
        true);
  }
  _hud->MoveOutObjects();
}

void FashionObjectVariationState::OnClosePopup() {
  // The close event fires before the state changes. The HUD test has to follow the change, since
  // only then does CurrentState show whether entering Default moved on to Task, in which case the
  // HUD stays out.
  _mapData->FireVariationPopupClose();
  _stateManager->ChangeState(FashionState::Default);
  if (_stateManager->CurrentState != FashionState::Task) _hud->MoveInObjects();
}

void FashionShopState::Inject(di::Injector& in) { in.Optional(_factory); }

void FashionShopState::Initialize() {
  if (_factory != nullptr && _factory->CanCreate()) {
    _factory->Create();
  } else {
    app::LogHelper::WriteError("[FashionShopState]: no fashion shop in this scene");
  }
}

void FashionOfferState::Inject(di::Injector& in) {
  in(_offerManager)(_stateManager)(_shopData)(_coreMetaData);
  in.Optional(_popupFactory);
}

void FashionOfferState::Initialize() {
  _coreMetaData->IsFashionOfferShown = true;
  // The source is set before the popup is created, so the shop data already names it once the
  // offer is on screen.
  _shopData->OpenSource = economy::ShopOpenSource::MetaSpecialIcon;
  const app::DoublePurchasablePackage* offer = _offerManager->GetCurrentDoubleOffer();
  // The offer is tested here because the Create call below dereferences it.
  if (offer == nullptr || _popupFactory == nullptr || !_popupFactory->CanCreate()) {
    app::LogHelper::WriteError("[FashionOfferState]: no double offer to show");
    return;
  }
  _popupFactory->Create(*offer, [this] { OnClosePopup(); });
}

void FashionOfferState::OnClosePopup() { _stateManager->ChangeState(FashionState::Default); }

}  // namespace tilvane::side_games
