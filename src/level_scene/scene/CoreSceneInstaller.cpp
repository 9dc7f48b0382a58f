#include "level_scene/scene/CoreSceneInstaller.h"

#include "app/config/UIPrefabs.h"
#include "app/services/CoreMetaData.h"
#include "board/model/core/CoreSceneState.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "level_scene/BoosterUIHandler.h"
#include "level_scene/CoreMessageExhibitionsManager.h"
#include "level_scene/InstantShowDownLevelExplosives.h"
#include "level_scene/CoreSceneData.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/LevelSceneBindings.h"
#include "level_scene/TargetItemController.h"
#include "level_scene/boosters/BoosterBarInstaller.h"
#include "level_scene/flow/CoreSceneBackController.h"
#include "level_scene/flow/CoreSceneStates.h"
#include "level_scene/flow/LevelPopups.h"
#include "level_scene/flow/LevelTargetPopup.h"
#include "level_scene/hud/ItemBadgeController.h"
#include "level_scene/hud/InstantShowDownCoreMessageHandler.h"
#include "level_scene/hud/InstantShowDownMessageController.h"
#include "level_scene/hud/LevelHudTemplates.h"
#include "level_scene/hud/TargetItemView.h"
#include "level_scene/popups/CoreRainbowAdPopupController.h"
#include "level_scene/popups/ExitPopupController.h"
#include "level_scene/popups/ExtraGemAdPopupController.h"
#include "level_scene/popups/ExtraMoveAdPopupController.h"
#include "level_scene/popups/LevelMenuPopupTemplates.h"
#include "level_scene/popups/LosePopupController.h"
#include "level_scene/popups/LosePopupTemplates.h"
#include "level_scene/popups/PiggyBankRewardController.h"
#include "level_scene/popups/PreLevelPopupInstaller.h"
#include "level_scene/popups/PreRetryPopupController.h"
#include "level_scene/popups/RemainedTargetItemController.h"
#include "level_scene/popups/SettingsPopupController.h"
#include "level_scene/popups/WarningTemplates.h"
#include "level_scene/popups/WinPopupController.h"
#include "level_scene/popups/WinPopupTemplates.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/di/FactoryBuilder.h"

namespace tilvane::level {

namespace {

template <class TState>
void BindState(di::DiContainer& container, board::CoreSceneState id) {
  container.Bind<app::IStateEntity>().WithId(id).To<TState>().AsSingle();
}

}  // namespace

CoreSceneInstaller::CoreSceneInstaller(di::DiContainer& container, engine::Transform* coreGameCanvas,
                                       engine::Transform* targetItemsContainer)
    : Installer(container), _coreGameCanvas(coreGameCanvas), _targetItemsContainer(targetItemsContainer) {}

void CoreSceneInstaller::Inject(di::Injector& in) { in(_uiTemplates)(_coreGameTemplates)(_coreMetaData); }

void CoreSceneInstaller::InstallBindings() {
  InstallStates();
  InstallFactories();
  InstallHandlers();
  Container.Bind<CoreSceneData>().AsSingle();
}

void CoreSceneInstaller::InstallStates() {
  Container.BindInterfacesAndSelfTo<CoreSceneStateManager>().AsSingle();
  BindState<LevelTargetState>(Container, board::CoreSceneState::LevelTarget);
  BindState<BoardState>(Container, board::CoreSceneState::Board);
  BindState<SettingsState>(Container, board::CoreSceneState::Settings);
  BindState<LosePopupState>(Container, board::CoreSceneState::LosePopup);
  BindState<WinPopupState>(Container, board::CoreSceneState::WinPopup);
  BindState<PreRetryPopupState>(Container, board::CoreSceneState::PreRetryPopup);
  BindState<RetryLevelPopupState>(Container, board::CoreSceneState::RetryLevelPopup);
  BindState<ExitConfirmationPopupState>(Container, board::CoreSceneState::ExitConfirmation);
  BindState<ExitState>(Container, board::CoreSceneState::Exit);
  BindState<CoreRainbowAdPopupState>(Container, board::CoreSceneState::RainbowAdPopup);
  BindState<ExtraMoveAdPopupState>(Container, board::CoreSceneState::ExtraMoveAdPopup);
  BindState<ExtraGemAdPopupState>(Container, board::CoreSceneState::ExtraGemAdPopup);
  BindState<PiggyBankRewardState>(Container, board::CoreSceneState::PiggyBank);
  BindState<RocketCannonHelpState>(Container, board::CoreSceneState::RocketCannonHelp);
  BindState<LivesPopupsState>(Container, board::CoreSceneState::LivesPopup);
  BindState<HintUsePowerUpState>(Container, board::CoreSceneState::HintUsePowerUpPopup);
}

void CoreSceneInstaller::InstallFactories() {
  // The popups of the level: each kind and variant is opened by name, from the layout its variant names.
  Container.Bind<LevelPopups>().AsSingle();
  // A retry's pre-level popup is made here, so its Play reaches this scene's popup states.
  Container.Install<PreLevelPopupInstaller>();
  // The power-up hint's popup asks the level's scene states, so only the level makes it.
  PreLevelPopupInstaller::InstallHintPopup(Container, *_uiTemplates);
  // The goal counters of the heads-up display, each with its view under the goals container.
  RegisterTargetItemTemplate(_coreGameTemplates->TargetItem);
  Container.BindFactory<TargetItemController::Factory>().FromRecipe(
      [path = _coreGameTemplates->TargetItem, parent = _targetItemsContainer](di::DiContainer& container) {
        return MakeTargetItemViewRecipe(container, path, parent);
      });
  RegisterLevelHudTemplates(*_uiTemplates);
  // The goal popup's layout is the level context's, chosen once for the scene.
  Container.BindFactory<LevelTargetPopup::Factory>()
      .FromComponentInNewTemplate(LevelTargetTemplate(_coreMetaData->CoreLevelContext, *_uiTemplates))
      .UnderTransform(_coreGameCanvas);
  Container.BindFactory<ItemBadgeController::Factory>().FromComponentInNewTemplate(_uiTemplates->ItemBadge);
  // The win popup's layout follows the level's context and difficulty, chosen when it opens.
  RegisterWinPopupTemplates(*_uiTemplates);
  for (std::string_view id : WinPopupIds) {
    Container.BindFactory<WinPopupController::Factory>()
        .WithId(std::string(id))
        .FromComponentInNewTemplate(WinPopupPath(*_uiTemplates, id))
        .UnderTransform(_coreGameCanvas);
  }
  // The missing-goal icons of the lose and exit popups, one factory per layout under the layout's id.
  RemainedTargetItemController::RegisterTemplates(*_uiTemplates);
  for (std::string_view id : RemainedTargetItemIds) {
    Container.BindFactory<RemainedTargetItemController::Factory>()
        .WithId(std::string(id))
        .FromComponentInNewTemplate(RemainedTargetItemController::TemplatePath(*_uiTemplates, id))
        .UnderTransform(_coreGameCanvas);
  }
  RegisterLosePopupTemplates(*_uiTemplates);
  for (std::string_view id : LosePopupIds) {
    Container.BindFactory<LosePopupController::Factory>()
        .WithId(std::string(id))
        .FromComponentInNewTemplate(LosePopupPath(*_uiTemplates, id))
        .UnderTransform(_coreGameCanvas);
  }
  // The settings, the exit confirmation of the level's context and the offer to play again.
  RegisterLevelMenuPopupTemplates(*_uiTemplates);
  Container.BindFactory<SettingsPopupController::Factory>()
      .FromComponentInNewTemplate(_uiTemplates->SettingsPopup)
      .UnderTransform(_coreGameCanvas);
  Container.BindFactory<CoreRainbowAdPopupController::Factory>()
      .FromComponentInNewTemplate(_uiTemplates->CoreRainbowAdPopup)
      .UnderTransform(_coreGameCanvas);
  Container.BindFactory<ExtraMoveAdPopupController::Factory>()
      .FromComponentInNewTemplate(_uiTemplates->ExtraMovesAdPopup)
      .UnderTransform(_coreGameCanvas);
  Container.BindFactory<ExtraGemAdPopupController::Factory>()
      .FromComponentInNewTemplate(_uiTemplates->ExtraGemAdPopup)
      .UnderTransform(_coreGameCanvas);
  for (std::string_view id : ExitPopupIds) {
    Container.BindFactory<ExitPopupController::Factory>()
        .WithId(std::string(id))
        .FromComponentInNewTemplate(ExitPopupPath(*_uiTemplates, id))
        .UnderTransform(_coreGameCanvas);
  }
  for (std::string_view id : PreRetryPopupIds) {
    Container.BindFactory<PreRetryPopupController::Factory>()
        .WithId(std::string(id))
        .FromComponentInNewTemplate(PreRetryPopupPath(*_uiTemplates, id))
        .UnderTransform(_coreGameCanvas);
  }
  // The live-event warnings a loss or an exit asks for, in the order they are weighed.
  InstallWarnings(Container, *_uiTemplates, _coreGameCanvas);
  // The duel's warnings ask the level for the bombs it has collected so far.
  Container.BindInterfacesAndSelfTo<InstantShowDownLevelExplosives>().AsSingle();
  Container.BindFactory<PiggyBankRewardController::Factory>()
      .FromComponentInNewTemplate(_uiTemplates->piggyBankCoreGame)
      .UnderTransform(_coreGameCanvas);
}

void CoreSceneInstaller::InstallHandlers() {
  Container.BindInterfacesAndSelfTo<BoosterUIHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<CoreSceneBackController>().AsSingle();
  // The level's messages of each stage: the instant showdown's duel message after the goals.
  Container.BindFactory<InstantShowDownMessageController::Factory>()
      .FromComponentInNewTemplate(_uiTemplates->instantShowDownMessage)
      .UnderTransform(_coreGameCanvas);
  Container.BindInterfacesAndSelfTo<InstantShowDownCoreMessageHandler>().AsSingle();
  Container.Bind<CoreMessageExhibitionsManager>().AsSingle();
  Container.Install<BoosterBarInstaller>(_coreGameCanvas);
}

}  // namespace tilvane::level
