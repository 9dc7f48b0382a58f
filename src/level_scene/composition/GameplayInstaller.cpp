/*
 * Declares the object graph of one level's board: its data records, commands, handlers, helpers
 * and factories, bound into the level's container. InstallBindings runs the groups in turn, and
 * most entries are single instances reachable by class and by interface. Where several classes
 * share one interface, a condition limits them to the system that consumes them, and an id tells
 * them apart when it needs a particular one. The win handler is the one choice made at install
 * time, from the level's context, so `_coreMetaData` must be injected before the bindings are
 * installed.
 */
#include "analytics/LevelAnalyticsSystem.h"
#include "level_scene/composition/GameplayInstaller.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "app/services/CoreMetaData.h"
#include "board/mechanics/CottonCandySystemHelper.h"
#include "board/model/core/BoardBlockageManager.h"
#include "board/model/core/BoardData.h"
#include "board/model/core/BoardOperationsValidator.h"
#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/BonusTimeData.h"
#include "board/model/core/CollectiveItemsData.h"
#include "board/model/core/CommandFactory.h"
#include "board/model/core/CreatedObjectsData.h"
#include "board/model/core/EncouragementData.h"
#include "board/model/core/ExplosionActivationData.h"
#include "board/model/core/FrameBoosterData.h"
#include "board/model/core/FrameDataContainer.h"
#include "board/model/core/FrameStabilityData.h"
#include "board/model/core/GameplayEventsData.h"
#include "board/model/core/GloveInputCommand.h"
#include "board/model/core/HammerInputCommand.h"
#include "board/model/core/HintData.h"
#include "board/model/core/HitData.h"
#include "board/model/core/ItemGenerationData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/MatchData.h"
#include "board/model/core/MechanicsData.h"
#include "board/model/core/RandomSlotSelectionHandler.h"
#include "board/model/core/RegionHelper.h"
#include "board/model/core/SessionBoosterData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SessionEntityData.h"
#include "board/model/core/SessionExplosionData.h"
#include "board/model/core/SessionGravityData.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/SledgehammerInputCommand.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/SwapInputCommand.h"
#include "board/model/core/SystemActivationHelper.h"
#include "board/model/core/TapInputCommand.h"
#include "board/model/core/TargetData.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TutorialData.h"
#include "board/model/core/UserActionData.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/entities/ItemStrategyHelper.h"
#include "board/model/entities/TileStrategyHelper.h"
#include "board/systems/AlarmClockStopConditionHandler.h"
#include "board/systems/BombExplosionHandler.h"
#include "board/systems/BombPaperPlaneCombinationExplosionHandler.h"
#include "board/systems/BoosterActivationHandler.h"
#include "board/systems/BoosterHitHandler.h"
#include "board/systems/CatContextWinHandler.h"
#include "board/systems/DefaultDestructionHandler.h"
#include "board/systems/DestructionSystem.h"
#include "board/systems/DoubleBombCombinationExplosionHandler.h"
#include "board/systems/DoublePaperPlaneCombinationExplosionHandler.h"
#include "board/systems/DoubleRainbowCombinationExplosionHandler.h"
#include "board/systems/DoubleRocketCombinationExplosionHandler.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/ExplosionActivationSystem.h"
#include "board/systems/ExplosionHitHandler.h"
#include "board/systems/GeneralHitHandler.h"
#include "board/systems/GeneralLoseHandler.h"
#include "board/systems/GravityStraightFlowCalculator.h"
#include "board/systems/HintPatternHandler.h"
#include "board/systems/HitGenerationSystem.h"
#include "board/systems/HorizontalRocketExplosionHandler.h"
#include "board/systems/HorizontalRocketPaperPlaneCombinationExplosionHandler.h"
#include "board/systems/ItemFactory.h"
#include "board/systems/LevelContinuingHandler.h"
#include "board/systems/LevelStoppingSystem.h"
#include "board/systems/MainContextWinHandler.h"
#include "board/systems/MatchHitHandler.h"
#include "board/systems/MatchPatternHandler.h"
#include "board/systems/MechanicHitHandler.h"
#include "board/systems/MedalRaceContextWinHandler.h"
#include "board/systems/MovementStopConditionHandler.h"
#include "board/systems/NLContextWinHandler.h"
#include "board/systems/PaperPlaneExplosionHandler.h"
#include "board/systems/PaperPlaneExplosionHelper.h"
#include "board/systems/ParrotLiveOpsHandler.h"
#include "board/systems/RainbowActivatedItemsHitHandler.h"
#include "board/systems/RainbowBombCombinationExplosionHandler.h"
#include "board/systems/RainbowExplosionHandler.h"
#include "board/systems/RainbowExplosionHelper.h"
#include "board/systems/RainbowPaperPlaneCombinationExplosionHandler.h"
#include "board/systems/RainbowRocketCombinationExplosionHandler.h"
#include "board/systems/RocketBombCombinationExplosionHandler.h"
#include "board/systems/RocketExplosionHelper.h"
#include "board/systems/SlotAttachmentFactory.h"
#include "board/systems/SlotFactory.h"
#include "board/systems/SpecialItemTracker.h"
#include "board/systems/TargetEntityDestructionHandler.h"
#include "board/systems/TileFactory.h"
#include "board/systems/TutorialHandler.h"
#include "board/systems/VerticalRocketExplosionHandler.h"
#include "board/systems/VerticalRocketPaperPlaneCombinationExplosionHandler.h"
#include "level_scene/BonusTimeData.h"
#include "platform/di/DiContainer.h"

namespace tilvane::level {

// The installers name the board's classes by the hundred.
using namespace board;  // NOLINT

namespace {

// Binds a record that lasts for the level, under IData as well as its own interfaces, for
// SessionDataContainer alone. Without that condition the frame container's request for IData would
// match the session records too. Other classes reach a record through the container's GetData, as
// the booster button does with SessionBoosterData. A new session record needs a line in
// InstallData to be found there.
template <class TRecord>
void BindSessionRecord(di::DiContainer& container) {
  container.BindInterfacesTo<TRecord, IData>().AsSingle().template WhenInjectedInto<SessionDataContainer>();
}

// The per-frame twin of BindSessionRecord. Which of the two helpers binds a record decides its
// lifetime: records bound here are cleared with the frame container, so nothing that must last the
// whole level belongs among them.
template <class TRecord>
void BindFrameRecord(di::DiContainer& container) {
  container.BindInterfacesTo<TRecord, IData>().AsSingle().template WhenInjectedInto<FrameDataContainer>();
}

}  // namespace

GameplayInstaller::GameplayInstaller(di::DiContainer& container, engine::Transform* effectsContainer_)
    : Installer(container), effectsContainer(effectsContainer_) {}

// Has to run before InstallBindings, since InstallWinHandler dereferences `_coreMetaData`.
void GameplayInstaller::Inject(di::Injector& in) { in(_coreGamePrefabs)(_coreMetaData); }

void GameplayInstaller::InstallBindings() {
  InstallContainers();
  InstallCommands();
  InstallData();
  InstallSystems();
  InstallPresentationHandlers();
  InstallManagers();
  InstallHandlers();
  InstallCalculators();
  InstallHelpers();
  InstallFactories();
  InstallOthers();
}

// The form used for most classes here: asking for the class or for one of its interfaces yields
// the same single object. Binding the two separately could leave callers with different instances
// and so with different state.
void GameplayInstaller::InstallContainers() { Container.BindInterfacesAndSelfTo<SlotContainer>().AsSingle(); }

// Binds the command creator and one factory for each kind of player input. All five factories have
// the same type, Command::Factory, so the InputCommandType id is what tells them apart, and the
// condition keeps them out of every class but CommandFactory.
void GameplayInstaller::InstallCommands() {
  Container.BindInterfacesAndSelfTo<CommandFactory>().AsSingle();
  Container.BindFactory<Command::Factory>()
      .To<SwapInputCommand>()
      .WithId(InputCommandType::Swap)
      .WhenInjectedInto<CommandFactory>();
  Container.BindFactory<Command::Factory>()
      .To<TapInputCommand>()
      .WithId(InputCommandType::Tap)
      .WhenInjectedInto<CommandFactory>();
  // The last three commands belong to the in-level boosters, one for each button of the booster
  // bar; swap and tap are the ordinary moves.
  Container.BindFactory<Command::Factory>()
      .To<GloveInputCommand>()
      .WithId(InputCommandType::Glove)
      .WhenInjectedInto<CommandFactory>();
  Container.BindFactory<Command::Factory>()
      .To<HammerInputCommand>()
      .WithId(InputCommandType::Hammer)
      .WhenInjectedInto<CommandFactory>();
  Container.BindFactory<Command::Factory>()
      .To<SledgehammerInputCommand>()
      .WithId(InputCommandType::Sledgehammer)
      .WhenInjectedInto<CommandFactory>();
}

// Binds the two data containers and the records each of them owns. The order of the record lines
// carries meaning, so a new record should go where its clearing belongs and not simply at the end.
void GameplayInstaller::InstallData() {
  Container.BindInterfacesAndSelfTo<SessionDataContainer>().AsSingle();
  Container.BindInterfacesAndSelfTo<FrameDataContainer>().AsSingle();
  // Per-level records, in the order the container clears them.
  BindSessionRecord<GameplayEventsData>(Container);
  BindSessionRecord<BoardData>(Container);
  BindSessionRecord<SessionInputData>(Container);
  BindSessionRecord<session::TargetData>(Container);
  BindSessionRecord<LevelData>(Container);
  BindSessionRecord<SessionGravityData>(Container);
  BindSessionRecord<SessionStabilityData>(Container);
  BindSessionRecord<SessionExplosionData>(Container);
  BindSessionRecord<HintData>(Container);
  BindSessionRecord<TutorialData>(Container);
  BindSessionRecord<SessionBoosterData>(Container);
  BindSessionRecord<LevelEndingData>(Container);
  BindSessionRecord<EncouragementData>(Container);
  BindSessionRecord<MechanicsData>(Container);
  BindSessionRecord<SessionEntityData>(Container);
  BindSessionRecord<CollectiveItemsData>(Container);
  // Per-frame records, in the order the container clears them.
  BindFrameRecord<UserActionData>(Container);
  BindFrameRecord<MatchData>(Container);
  BindFrameRecord<HitData>(Container);
  BindFrameRecord<ItemGenerationData>(Container);
  BindFrameRecord<ExplosionActivationData>(Container);
  BindFrameRecord<FrameStabilityData>(Container);
  BindFrameRecord<FrameBoosterData>(Container);
  BindFrameRecord<CreatedObjectsData>(Container);
  // The qualifier matters: inside this namespace a bare BonusTimeData means the level's own class,
  // which hides the board's one brought in by the using directive. The level's class is bound
  // separately in InstallOthers.
  BindFrameRecord<board::BonusTimeData>(Container);
}

void GameplayInstaller::InstallManagers() {
  Container.BindInterfacesAndSelfTo<BoardBlockageManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<TargetManager>().AsSingle();
}

// Binds the rule handlers. Those in the first block are open to any class in the level, while the
// groups after it are each reserved for one consuming system.
void GameplayInstaller::InstallHandlers() {
  InstallWinHandler();
  Container.BindInterfacesAndSelfTo<GeneralLoseHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<MatchPatternHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<HintPatternHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<EntityCreationHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<RandomSlotSelectionHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<LevelContinuingHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<ParrotLiveOpsHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<TutorialHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<BoosterActivationHandler>().AsSingle();

  // Both destruction handlers share one interface and carry no id, so DestructionSystem can only
  // receive them together. The handler for target entities is bound ahead of the default one; keep
  // that order, as a list follows the order of binding.
  Container.Bind<IDestructionHandler>()
      .To<TargetEntityDestructionHandler>()
      .AsSingle()
      .WhenInjectedInto<DestructionSystem>();
  Container.Bind<IDestructionHandler>()
      .To<DefaultDestructionHandler>()
      .AsSingle()
      .WhenInjectedInto<DestructionSystem>();

  // Six sources of hits behind one type, again without ids: HitGenerationSystem takes them as a
  // group. Adding a source means adding a line here, and its position sets its place in the list.
  Container.Bind<HitHandler>().To<GeneralHitHandler>().AsSingle().WhenInjectedInto<HitGenerationSystem>();
  Container.Bind<HitHandler>().To<MechanicHitHandler>().AsSingle().WhenInjectedInto<HitGenerationSystem>();
  Container.Bind<HitHandler>().To<MatchHitHandler>().AsSingle().WhenInjectedInto<HitGenerationSystem>();
  Container.Bind<HitHandler>().To<ExplosionHitHandler>().AsSingle().WhenInjectedInto<HitGenerationSystem>();
  Container.Bind<HitHandler>().To<BoosterHitHandler>().AsSingle().WhenInjectedInto<HitGenerationSystem>();
  Container.Bind<HitHandler>().To<RainbowActivatedItemsHitHandler>().AsSingle().WhenInjectedInto<HitGenerationSystem>();

  // Explosions of a single special item, one handler for each type. The two rocket directions are
  // types of their own, so each has its own handler and id.
  BindExplosionHandler<BombExplosionHandler>(ExplosionType::Bomb);
  BindExplosionHandler<VerticalRocketExplosionHandler>(ExplosionType::VerticalRocket);
  BindExplosionHandler<HorizontalRocketExplosionHandler>(ExplosionType::HorizontalRocket);
  BindExplosionHandler<PaperPlaneExplosionHandler>(ExplosionType::PaperPlane);
  BindExplosionHandler<RainbowExplosionHandler>(ExplosionType::Rainbow);

  // Explosions made by combining two special items. Four kinds (bomb, rocket, paper plane,
  // rainbow) give four doubles and six mixed pairs, ten in all; rocket with paper plane is split
  // by the rocket's direction, which makes eleven bindings.
  BindCombinationHandler<DoubleBombCombinationExplosionHandler>(ExplosionType::DoubleBombCombination);
  BindCombinationHandler<DoubleRainbowCombinationExplosionHandler>(ExplosionType::DoubleRainbowCombination);
  BindCombinationHandler<DoubleRocketCombinationExplosionHandler>(ExplosionType::DoubleRocketCombination);
  BindCombinationHandler<RainbowBombCombinationExplosionHandler>(ExplosionType::RainbowBombCombination);
  BindCombinationHandler<RainbowRocketCombinationExplosionHandler>(ExplosionType::RainbowRocketCombination);
  BindCombinationHandler<RocketBombCombinationExplosionHandler>(ExplosionType::RocketBombCombination);
  BindCombinationHandler<BombPaperPlaneCombinationExplosionHandler>(ExplosionType::BombPaperPlaneCombination);
  BindCombinationHandler<DoublePaperPlaneCombinationExplosionHandler>(ExplosionType::DoublePaperPlaneCombination);
  BindCombinationHandler<RainbowPaperPlaneCombinationExplosionHandler>(ExplosionType::RainbowPaperPlaneCombination);
  // Here the rocket's direction is part of the type. The other rocket combinations have one type
  // and one handler for both directions.
  BindCombinationHandler<HorizontalRocketPaperPlaneCombinationExplosionHandler>(
      ExplosionType::HorizontalRocketPaperPlaneCombination);
  BindCombinationHandler<VerticalRocketPaperPlaneCombinationExplosionHandler>(
      ExplosionType::VerticalRocketPaperPlaneCombination);

  // The conditions that LevelStoppingSystem consults, one for movement and one for alarm clocks.
  // They have no ids, so a further condition joins by being bound in the same way.
  Container.Bind<IStopConditionHandler>()
      .To<MovementStopConditionHandler>()
      .AsSingle()
      .WhenInjectedInto<LevelStoppingSystem>();
  Container.Bind<IStopConditionHandler>()
      .To<AlarmClockStopConditionHandler>()
      .AsSingle()
      .WhenInjectedInto<LevelStoppingSystem>();
}

// Binds exactly one WinHandler for the level, so a class can ask for the base type without knowing
// the context. A MedalRace level, for instance, gets MedalRaceContextWinHandler and the other
// three are not bound at all. A new CoreLevelContext value needs a case here before its levels can
// start.
void GameplayInstaller::InstallWinHandler() {
  // Read once, while installing: a context changed afterwards does not swap the handler, so it has
  // to be set before the level scope is built.
  const app::CoreLevelContext context = _coreMetaData->CoreLevelContext;
  switch (context) {
    case app::CoreLevelContext::Main:
      Container.Bind<WinHandler>().To<MainContextWinHandler>().AsSingle();
      break;
    case app::CoreLevelContext::CatEvent:
      Container.Bind<WinHandler>().To<CatContextWinHandler>().AsSingle();
      break;
    case app::CoreLevelContext::NL:
      Container.Bind<WinHandler>().To<NLContextWinHandler>().AsSingle();
      break;
    case app::CoreLevelContext::MedalRace:
      Container.Bind<WinHandler>().To<MedalRaceContextWinHandler>().AsSingle();
      break;
    default:
      // No win handler: the level scope cannot be built.
      throw std::out_of_range("CoreLevelContext: no win handler for context " +
                              std::to_string(static_cast<int>(context)));
  }
}

// Binds a handler under its explosion type for ExplosionActivationSystem alone. Two handlers with
// the same type would make a request by that id ambiguous, so each type is bound once. The
// `template` keyword is required because the chain before it depends on THandler.
template <class THandler>
void GameplayInstaller::BindExplosionHandler(ExplosionType type) {
  Container.Bind<IExplosionHandler>()
      .To<THandler>()
      .AsSingle()
      .WithId(type)
      .template WhenInjectedInto<ExplosionActivationSystem>();
}

// Same pattern as BindExplosionHandler but under a different interface, so combinations and single
// explosions are looked up separately even though their ids come from the same enum. A combination
// bound with the other helper would not be found as one.
template <class THandler>
void GameplayInstaller::BindCombinationHandler(ExplosionType type) {
  Container.Bind<ICombinationExplosionHandler>()
      .To<THandler>()
      .AsSingle()
      .WithId(type)
      .template WhenInjectedInto<ExplosionActivationSystem>();
}

// Single instances matter here as for the rest: whatever a calculator keeps between calls is
// shared by all the systems that use it.
void GameplayInstaller::InstallCalculators() {
  Container.BindInterfacesAndSelfTo<GravityStraightFlowCalculator>().AsSingle();
  Container.BindInterfacesAndSelfTo<BoardStabilityHandler>().AsSingle();
}

// Shared logic that several systems may ask for, so these bindings carry no condition. The rocket,
// paper plane and rainbow helpers can thus serve both the single explosion handlers and the
// combination ones.
void GameplayInstaller::InstallHelpers() {
  Container.BindInterfacesAndSelfTo<ItemStrategyHelper>().AsSingle();
  Container.BindInterfacesAndSelfTo<TileStrategyHelper>().AsSingle();
  Container.BindInterfacesAndSelfTo<RegionHelper>().AsSingle();
  Container.BindInterfacesAndSelfTo<SystemActivationHelper>().AsSingle();
  Container.BindInterfacesAndSelfTo<RocketExplosionHelper>().AsSingle();
  Container.BindInterfacesAndSelfTo<PaperPlaneExplosionHelper>().AsSingle();
  Container.BindInterfacesAndSelfTo<RainbowExplosionHelper>().AsSingle();
  Container.BindInterfacesAndSelfTo<CottonCandySystemHelper>().AsSingle();
}

// Binds the effect factories first, then the creators of the board's own pieces: slots, slot
// attachments, items and tiles. Each creator is one shared object for the level, however many
// pieces it makes.
void GameplayInstaller::InstallFactories() {
  InstallEffectFactories();
  Container.BindInterfacesAndSelfTo<SlotFactory>().AsSingle();
  Container.BindInterfacesAndSelfTo<SlotAttachmentFactory>().AsSingle();
  Container.BindInterfacesAndSelfTo<ItemFactory>().AsSingle();
  Container.BindInterfacesAndSelfTo<TileFactory>().AsSingle();
}

// Binds what fits none of the groups above. These too live and end with the level's container, so
// nothing they hold carries over to the next level.
void GameplayInstaller::InstallOthers() {
  Container.BindInterfacesAndSelfTo<SpecialItemTracker>().AsSingle();
  Container.BindInterfacesAndSelfTo<BoardOperationsValidator>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::LevelAnalyticsSystem>().AsSingle();
  // The level's own class, not the frame record of the same name bound in InstallData. It is bound
  // by itself and does not go through a data container, so the frame clearing does not reach it.
  Container.BindInterfacesAndSelfTo<level::BonusTimeData>().AsSingle();
}

}  // namespace tilvane::level
