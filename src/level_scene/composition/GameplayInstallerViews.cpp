// The board scope's presentation handlers and effect-view factories.
#include "board/model/data/CoreGamePrefabs.h"
#include "board/presentation/BoardViews.h"
#include "board_view/AppleBasketTargetController.h"
#include "board_view/BlanketPresentationHandler.h"
#include "board_view/BoardDisappearPresentationHandler.h"
#include "board_view/BoardShufflingPresentationHandler.h"
#include "board_view/BombEffectController.h"
#include "board_view/BonusTimePresentationHandler.h"
#include "board_view/BonusTimeScoreCoinEffectController.h"
#include "board_view/BookshelfPresentationHandler.h"
#include "board_view/BoosterPresentationHandler.h"
#include "board_view/BreadBasketPresentationHandler.h"
#include "board_view/ButterflyPresentationHandler.h"
#include "board_view/CannedFishPresentationHandler.h"
#include "board_view/CannedPineapplePresentationHandler.h"
#include "board_view/CarpetRollInASideController.h"
#include "board_view/CarpetRollPresentationHandler.h"
#include "board_view/CatHousePresentationHandler.h"
#include "board_view/ChocolateBoxBorderController.h"
#include "board_view/ChocolatePresentationHandler.h"
#include "board_view/ClownPresentationHandler.h"
#include "board_view/CombinationHintEffectController.h"
#include "board_view/CompassPresentationHandler.h"
#include "board_view/CookiePresentationHandler.h"
#include "board_view/CottonCandyConeInASideController.h"
#include "board_view/CottonCandyConePresentationHandler.h"
#include "board_view/CreepingIvyPresentationHandler.h"
#include "board_view/CrownBoxPresentationHandler.h"
#include "board_view/DefaultDestructionPresentationHandler.h"
#include "board_view/EncouragementController.h"
#include "board_view/EncouragementPresentationHandler.h"
#include "board_view/EntityDestructionPresentationHandler.h"
#include "board_view/EntityHitPresentationHandler.h"
#include "board_view/ExplosionPresentationHandler.h"
#include "board_view/ExplosiveItemBeadGatheringPresentationHandler.h"
#include "board_view/FlowerPotPresentationHandler.h"
#include "board_view/GravityPresentationHandler.h"
#include "board_view/HammerEffectController.h"
#include "board_view/HintPresentationHandler.h"
#include "board_view/HotdogPresentationHandler.h"
#include "board_view/IceCreamPresentationHandler.h"
#include "board_view/ItemBorderController.h"
#include "board_view/ItemBorderPresentationHandler.h"
#include "board_view/ItemCreationEffectController.h"
#include "board_view/IvyHitEffectController.h"
#include "board_view/JamJarPresentationHandler.h"
#include "board_view/LampController.h"
#include "board_view/LampPresentationHandler.h"
#include "board_view/LevelPreWinPresentationHandler.h"
#include "board_view/LollipopPresentationHandler.h"
#include "board_view/MagicHatEffectController.h"
#include "board_view/MagicHatPresentationHandler.h"
#include "board_view/NestPresentationHandler.h"
#include "board_view/ObjectMovementToSlotController.h"
#include "board_view/ObjectMovementToTargetController.h"
#include "board_view/PailOfWaterPresentationHandler.h"
#include "board_view/PaperPlaneEffectController.h"
#include "board_view/PowerUpPlacementEffectController.h"
#include "board_view/PowerUpPlacementPresentationHandler.h"
#include "board_view/RainbowEffectController.h"
#include "board_view/RainbowPresentationHandler.h"
#include "board_view/RainbowTargetController.h"
#include "board_view/RegionChangePresentationHandler.h"
#include "board_view/ParrotEntranceAnimationController.h"
#include "board_view/RocketCannonPresentationHandler.h"
#include "board_view/RocketEffectController.h"
#include "board_view/SledgehammerEffectController.h"
#include "board_view/StitchController.h"
#include "board_view/SuperBallPresentationHandler.h"
#include "board_view/SwapPresentationHandler.h"
#include "board_view/TargetGatheringDestructionPresentationHandler.h"
#include "board_view/TargetObjectPresentationHandler.h"
#include "board_view/TelephonePresentationHandler.h"
#include "board_view/TileBorderController.h"
#include "board_view/TileBorderPresentationHandler.h"
#include "board_view/TrailEffectsPresentationHandler.h"
#include "board_view/TutorialPresentationHandler.h"
#include "board_view/VacuumCleanerPresentationHandler.h"
#include "board_view/VacuumCleanerTargetEffectController.h"
#include "board_view/WoolPathObjectController.h"
#include "board_view/WoolPresentationHandler.h"
#include "level_scene/composition/GameplayInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"

namespace tilvane::level {

// The installers name the board's classes by the hundred.
using namespace board;  // NOLINT

// Binds the handlers under their interfaces as well as their own types, so a board system can ask
// for an interface without including a view class. All but the two border handlers are singles: a
// field in such a handler is shared by all its users and lasts as long as the level, so data about
// one running effect must be kept apart from that of the next.
void GameplayInstaller::InstallPresentationHandlers() {
  Container.BindInterfacesAndSelfTo<board_view::TutorialPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::SwapPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::BoardShufflingPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::RainbowPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::BoardDisappearPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::EncouragementPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::RegionChangePresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::EntityHitPresentationHandler>().AsSingle();
  // This handler and the default and target-gathering ones below are three separate singles, not
  // alternatives of which the last bound wins. Each can be injected by its own type.
  Container.BindInterfacesAndSelfTo<board_view::EntityDestructionPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::ExplosiveItemBeadGatheringPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::DefaultDestructionPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::TargetGatheringDestructionPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::HintPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::BoosterPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::GravityPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::LevelPreWinPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::BonusTimePresentationHandler>().AsSingle();
  // Also owns the ItemTrail and PointTrail ids under which InstallEffectFactories binds its two
  // trail factories. An id changed or added there must be matched by a factory binding here.
  Container.BindInterfacesAndSelfTo<board_view::TrailEffectsPresentationHandler>().AsSingle();
  // Each user draws its own outlines: a new handler for every injection.
  Container.BindInterfacesAndSelfTo<board_view::TileBorderPresentationHandler>().AsTransient();
  // Each user draws its own outlines: a new handler for every injection.
  Container.BindInterfacesAndSelfTo<board_view::ItemBorderPresentationHandler>().AsTransient();
  // The singles resume here, mostly one per mechanic. The names need not pair up with the systems:
  // CookieBoxSystem stands beside CookiePresentationHandler, and WallSystem, OilSystem and
  // IceBombSystem have no handler of their own name in this list. A mechanic without a line here
  // is therefore no sign of a broken binding.
  Container.BindInterfacesAndSelfTo<board_view::HotdogPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::ButterflyPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::ChocolatePresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::CarpetRollPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::IceCreamPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::CannedFishPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::NestPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::CookiePresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::CottonCandyConePresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::CannedPineapplePresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::TelephonePresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::WoolPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::FlowerPotPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::MagicHatPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::PailOfWaterPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::LollipopPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::VacuumCleanerPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::JamJarPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::CatHousePresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::BreadBasketPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::CompassPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::CreepingIvyPresentationHandler>().AsSingle();
  // A class of its own beside RainbowPresentationHandler above; both are bound, and neither stands
  // in for the other.
  Container.BindInterfacesAndSelfTo<board_view::SuperBallPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::LampPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::CrownBoxPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::ClownPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::BookshelfPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::BlanketPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::TargetObjectPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::RocketCannonPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::ExplosionPresentationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<board_view::PowerUpPlacementPresentationHandler>().AsSingle();
  // The parrot flies over the board before its jar's pieces drop.
  Container.Bind<live_events::ParrotEntranceAnimationFactory>().To<board_view::ParrotEntranceView>().AsSingle();
}

// Binds how effect views are made; a view itself comes into being when its factory is called
// during play. _coreGamePrefabs starts as null and is dereferenced at once, so injection must have
// filled it before this method runs. A new effect needs a template field in CoreGamePrefabs and a
// factory binding here.
void GameplayInstaller::InstallEffectFactories() {
  const CoreGamePrefabs& prefabs = *_coreGamePrefabs;
  // PaperPlaneEffectFactory does not name its view class, so the component is given as a template
  // argument. Board code can thus create the effect knowing only the factory. The rocket, bomb,
  // lamp and stitch factories work the same way, and the template must carry the component named
  // here.
  Container.BindFactory<PaperPlaneEffectFactory>().FromComponentInNewTemplate<board_view::PaperPlaneEffectController>(
      prefabs.paperPlaneEffect);
  Container.BindFactory<RocketEffectFactory>().FromComponentInNewTemplate<board_view::RocketEffectController>(
      prefabs.rocketEffect);
  Container.BindFactory<BombEffectFactory>().FromComponentInNewTemplate<board_view::BombEffectController>(
      prefabs.bombEffect);
  // The factory is nested in its controller, so the component type is already known and no
  // template argument is needed. Most bindings below take this shorter form, which suits effects
  // created from within the view code.
  Container.BindFactory<board_view::RainbowEffectController::Factory>().FromComponentInNewTemplate(
      prefabs.rainbowEffect);
  // The only factory here with a parent transform. effectsContainer is a public field that
  // defaults to null in the constructor, so it must hold the wanted transform by the time this
  // method runs; setting it later is too late for the value passed here.
  Container.BindFactory<board_view::RainbowTargetController::Factory>()
      .FromComponentInNewTemplate(prefabs.rainbowTarget)
      .UnderTransform(effectsContainer);
  Container.BindFactory<board_view::CombinationHintEffectController::Factory>().FromComponentInNewTemplate(
      prefabs.combinationHintEffect);
  Container.BindFactory<board_view::HammerEffectController::Factory>().FromComponentInNewTemplate(prefabs.hammer);
  Container.BindFactory<board_view::SledgehammerEffectController::Factory>().FromComponentInNewTemplate(
      prefabs.sledgehammer);
  Container.BindFactory<board_view::ItemCreationEffectController::Factory>().FromComponentInNewTemplate(
      prefabs.itemCreationEffect);
  Container.BindFactory<board_view::BonusTimeScoreCoinEffectController::Factory>().FromComponentInNewTemplate(
      prefabs.bonusTimeScoreCoinEffect);
  // The same factory type is bound twice, once for item trails and once for point trails, and only
  // the id tells them apart. An injection must ask with ItemTrail or PointTrail; without an id the
  // request would not say which template is meant. Exchanging the two ids would still compile and
  // would show the wrong trail.
  Container.BindFactory<board_view::EffectMovementController::Factory>()
      .FromComponentInNewTemplate(prefabs.itemTrailEffect)
      .WithId(board_view::TrailEffectsPresentationHandler::ItemTrail);
  Container.BindFactory<board_view::EffectMovementController::Factory>()
      .FromComponentInNewTemplate(prefabs.pointTrailEffect)
      .WithId(board_view::TrailEffectsPresentationHandler::PointTrail);
  Container.BindFactory<board_view::EncouragementController::Factory>().FromComponentInNewTemplate(
      prefabs.encouragement);
  Container.BindFactory<board_view::AppleBasketTargetController::Factory>().FromComponentInNewTemplate(
      prefabs.appleBasketTarget);
  // No template is fixed here: the caller passes it as the first argument on creation, so one
  // factory can move objects of any look to a slot. The caller must therefore supply a template
  // that carries ObjectMovementToSlotController.
  Container.BindFactory<board_view::ObjectMovementToSlotController::Factory>()
      .FromComponentInNewTemplateAtFirstArgument();
  // In contrast to the movement to a slot above, the movement to a target starts from one fixed
  // template, prefabs.targetObject. What differs between targets has to be set on the view after
  // or during its creation.
  Container.BindFactory<board_view::ObjectMovementToTargetController::Factory>().FromComponentInNewTemplate(
      prefabs.targetObject);
  // The carpet roll and the cotton candy cone each have their own controller, factory and template
  // for the InASide view, so a change to one leaves the other alone.
  Container.BindFactory<board_view::CarpetRollInASideController::Factory>().FromComponentInNewTemplate(
      prefabs.carpetRollInASide);
  Container.BindFactory<board_view::CottonCandyConeInASideController::Factory>().FromComponentInNewTemplate(
      prefabs.cottonCandyConeInASide);
  Container.BindFactory<board_view::WoolPathObjectController::Factory>().FromComponentInNewTemplate(
      prefabs.woolPathObject);
  // As with the item borders below, the template comes from the caller as the first argument, so
  // outlines of different looks share one factory. The argument order of the factory matters: the
  // template has to stay in first place.
  Container.BindFactory<board_view::TileBorderController::Factory>().FromComponentInNewTemplateAtFirstArgument();
  Container.BindFactory<board_view::IvyHitEffectController::Factory>().FromComponentInNewTemplate(prefabs.ivyEffect);
  Container.BindFactory<board_view::MagicHatEffectController::Factory>().FromComponentInNewTemplate(
      prefabs.magicHatEffect);
  Container.BindFactory<board_view::PowerUpPlacementEffectController::Factory>().FromComponentInNewTemplate(
      prefabs.powerUpPlacementEffect);
  // Unlike the tile and item borders, the chocolate box border has a fixed template, so its
  // callers pass none.
  Container.BindFactory<board_view::ChocolateBoxBorderController::Factory>().FromComponentInNewTemplate(
      prefabs.chocolateBoxBorder);
  // The component is named explicitly because LampViewFactory, like the factory for stitches at
  // the end, is known to board code by its own name and not through LampController.
  Container.BindFactory<LampViewFactory>().FromComponentInNewTemplate<board_view::LampController>(prefabs.lamp);
  Container.BindFactory<board_view::VacuumCleanerTargetEffectController::Factory>().FromComponentInNewTemplate(
      prefabs.vacuumCleanerTargetEffect);
  // Takes its template from the caller too. Together with the slot movement and the tile border it
  // is one of three factories here that read nothing from prefabs, so a new item outline needs no
  // new field there.
  Container.BindFactory<board_view::ItemBorderController::Factory>().FromComponentInNewTemplateAtFirstArgument();
  Container.BindFactory<StitchViewFactory>().FromComponentInNewTemplate<board_view::StitchController>(prefabs.stitch);
}

}  // namespace tilvane::level
