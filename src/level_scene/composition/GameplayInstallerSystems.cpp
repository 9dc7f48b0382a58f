// The board scope's systems and the scheduler's fixed order.
#include <memory>

#include "board/mechanics/AlarmClockSystem.h"
#include "board/mechanics/BalloonsSystem.h"
#include "board/mechanics/BlanketSystem.h"
#include "board/mechanics/BookshelfSystem.h"
#include "board/mechanics/BreadBasketSystem.h"
#include "board/mechanics/ButterflySystem.h"
#include "board/mechanics/CannedFishSystem.h"
#include "board/mechanics/CannedPineappleSystem.h"
#include "board/mechanics/CarpetRollSystem.h"
#include "board/mechanics/CarpetSystem.h"
#include "board/mechanics/CatHouseSystem.h"
#include "board/mechanics/CherrySystem.h"
#include "board/mechanics/ChocolateCottonCandySystem.h"
#include "board/mechanics/ChocolateSystem.h"
#include "board/mechanics/ClownSystem.h"
#include "board/mechanics/CombinationExplosiveTargetSystem.h"
#include "board/mechanics/CompassSystem.h"
#include "board/mechanics/ConditionWaiterSystem.h"
#include "board/mechanics/CookieBoxSystem.h"
#include "board/mechanics/CottonCandyConeSystem.h"
#include "board/mechanics/CottonCandySystem.h"
#include "board/mechanics/CottonCandySystemHelper.h"
#include "board/mechanics/CreepingIvySystem.h"
#include "board/mechanics/CrownBoxSystem.h"
#include "board/mechanics/FlowerPotSystem.h"
#include "board/mechanics/HotdogMakerSystem.h"
#include "board/mechanics/HotdogSystem.h"
#include "board/mechanics/IceBombSystem.h"
#include "board/mechanics/IceCreamSystem.h"
#include "board/mechanics/JamJarSystem.h"
#include "board/mechanics/LampSystem.h"
#include "board/mechanics/LollipopSystem.h"
#include "board/mechanics/MagicHatSystem.h"
#include "board/mechanics/MechanicSFXSystem.h"
#include "board/mechanics/NestSystem.h"
#include "board/mechanics/OilJarSystem.h"
#include "board/mechanics/OilSystem.h"
#include "board/mechanics/PailOfWaterSystem.h"
#include "board/mechanics/RingBoxSystem.h"
#include "board/mechanics/RocketCannonSystem.h"
#include "board/mechanics/RollerShutterSystem.h"
#include "board/mechanics/SeasonPassItemSystem.h"
#include "board/mechanics/SteamPotSystem.h"
#include "board/mechanics/SuperBallCombinationExplosionSystem.h"
#include "board/mechanics/SurpriseBoxSystem.h"
#include "board/mechanics/TelephoneSystem.h"
#include "board/mechanics/VacuumCleanerSystem.h"
#include "board/mechanics/WallSystem.h"
#include "board/mechanics/WoolSystem.h"
#include "board/systems/BonusTimeActivatingSystem.h"
#include "board/systems/BonusTimeIdleSystem.h"
#include "board/systems/BonusTimePlacingSystem.h"
#include "board/systems/BonusTimeSystem.h"
#include "board/systems/BonusTimeWaitingSystem.h"
#include "board/systems/BoosterActivationSystem.h"
#include "board/systems/DestructionSystem.h"
#include "board/systems/EncouragementSystem.h"
#include "board/systems/ExplosionActivationSystem.h"
#include "board/systems/ExplosiveCreationSystem.h"
#include "board/systems/ForceStabilizerSystem.h"
#include "board/systems/GameplayManager.h"
#include "board/systems/GeneralHitActivationSystem.h"
#include "board/systems/GloveBoosterSystem.h"
#include "board/systems/GravityEffectSystem.h"
#include "board/systems/GravitySystem.h"
#include "board/systems/GravitySystemHelper.h"
#include "board/systems/HammerBoosterSystem.h"
#include "board/systems/HintPatternFinder.h"
#include "board/systems/HintSystem.h"
#include "board/systems/HitApplyingSystem.h"
#include "board/systems/HitGenerationSystem.h"
#include "board/systems/InputSystem.h"
#include "board/systems/ItemFactory.h"
#include "board/systems/ItemGenerationSystem.h"
#include "board/systems/ItemPositionSystem.h"
#include "board/systems/LevelEndingSystem.h"
#include "board/systems/LevelStoppingSystem.h"
#include "board/systems/MatchDetectionSystem.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "board/systems/PaperPlaneHotDogTargetSystem.h"
#include "board/systems/PaperPlaneTargetSystem.h"
#include "board/systems/PaperPlaneTargetSystemHelper.h"
#include "board/systems/PowerUpPlacementSystem.h"
#include "board/systems/RegionChangerSystem.h"
#include "board/systems/ShufflingSystem.h"
#include "board/systems/SledgehammerBoosterSystem.h"
#include "board/systems/SlotAttachmentFactory.h"
#include "board/systems/SlotFactory.h"
#include "board/systems/SpecialItemTracker.h"
#include "board/systems/StabilizationDetectionSystem.h"
#include "board/systems/SwapRestorationSystem.h"
#include "board/systems/SwapSystem.h"
#include "board/systems/TargetCheckingSystem.h"
#include "board/systems/TileFactory.h"
#include "board/systems/TutorialSystem.h"
#include "board/systems/UserActionManagementSystem.h"
#include "board/systems/WinSystem.h"
#include "level_scene/composition/GameplayInstaller.h"
#include "platform/di/DiContainer.h"

namespace tilvane::level {

// The installers name the board's classes by the hundred.
using namespace board;  // NOLINT

namespace {

// The scheduler's entry for a system: the system's own single, as the scheduler's contract.
template <class T>
class SchedulerEntryProvider final : public di::Provider {
 public:
  // Keeps only the container, so making an entry looks up no system. The lookup waits until Get
  // runs, which lets the whole scheduler list be bound during installation before any system has
  // to exist.
  explicit SchedulerEntryProvider(di::DiContainer& container) : _container(container) {}
  // Hands out the address of the container's own T, so the scheduler and the classes injected with
  // T work on one object with one state. The void* carries no type: the T given to FromProvider
  // below must be the T of this provider, or the address would be read as the wrong class.
  void* Get() override { return &_container.Resolve<T>(); }

 private:
  // A reference, so a provider must not be used once its container is gone.
  di::DiContainer& _container;
};

// Adds one more binding to the shared GameplaySystem contract and replaces none, so the order of
// the calls becomes the order in which the scheduler gets its systems. T must also be bound under
// its own type, since the entry finds it by Resolve<T>. Calling this twice for one T would list
// the same object twice.
template <class T>
void BindInSchedulerOrder(di::DiContainer& container) {
  // The lambda captures nothing: it takes the container as its argument and T from the enclosing
  // template. The word template is needed before WhenInjectedInto because the type returned by
  // FromProvider<T> depends on T, and without it the < would be parsed as less-than. The condition
  // reserves these entries for GameplayManager, so they do not answer other classes that ask for
  // GameplaySystem.
  container.Bind<GameplaySystem>()
      .FromProvider<T>([](di::DiContainer& c) { return std::make_unique<SchedulerEntryProvider<T>>(c); })
      .template WhenInjectedInto<GameplayManager>();
}

}  // namespace

// Binds 90 classes as singles, then the scheduler's list. 76 of them are scheduled; the other 14
// get no entry there and are reached by injection. A new scheduled system therefore needs two
// lines: one here, so that it can be resolved, and one in InstallSchedulerOrder, so that the
// scheduler receives it. With the first line alone it can be injected but is missing from the
// scheduler's list.
void GameplayInstaller::InstallSystems() {
  // Binding order only; the scheduler's own order is bound below.
  Container.BindInterfacesAndSelfTo<StabilizationDetectionSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<ForceStabilizerSystem>().AsSingle();
  // The second template argument names IInputCommandReceiver as a further contract of the same
  // single, so whoever sends input commands through that interface reaches the very InputSystem
  // that the scheduler updates.
  Container.BindInterfacesAndSelfTo<InputSystem, IInputCommandReceiver>().AsSingle();
  Container.BindInterfacesAndSelfTo<SwapSystem>().AsSingle();
  // Fifth here but 71st of 76 in the scheduler's list: a line's place in this method says nothing
  // about when the system is updated.
  Container.BindInterfacesAndSelfTo<ShufflingSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<MatchDetectionSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<SwapRestorationSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<ItemGenerationSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<UserActionManagementSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<LevelStoppingSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<LevelEndingSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<WinSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<EncouragementSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<TutorialSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<PowerUpPlacementSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<RegionChangerSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<ConditionWaiterSystem>().AsSingle();
  // Has no scheduler entry. Unlike the hint, booster and bonus-time parts further down, it carries
  // no injection condition, so its use is not tied to PaperPlaneTargetSystem.
  Container.BindInterfacesAndSelfTo<PaperPlaneTargetSystemHelper>().AsSingle();
  Container.BindInterfacesAndSelfTo<PaperPlaneTargetSystem>().AsSingle();
  // Also without a scheduler entry, although its name ends in System like the scheduled ones.
  // Check InstallSchedulerOrder, not the name, to learn whether a class is updated by the
  // scheduler.
  Container.BindInterfacesAndSelfTo<PaperPlaneHotDogTargetSystem>().AsSingle();
  // The one class in this method bound by its own type alone. Users must ask for
  // TargetCheckingSystem itself; the container does not offer it through an interface it may
  // implement.
  Container.Bind<TargetCheckingSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<MechanicHitActivationSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<GeneralHitActivationSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<HitGenerationSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<HitApplyingSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<DestructionSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<GravitySystem>().AsSingle();
  // This helper, GravityEffectSystem and ItemPositionSystem are unconditional singles outside the
  // scheduler's list. Any state they hold is shared by all their users in the level, and the
  // scheduler does not reset them through an entry of their own.
  Container.BindInterfacesAndSelfTo<GravitySystemHelper>().AsSingle();
  Container.BindInterfacesAndSelfTo<GravityEffectSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<ItemPositionSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<ExplosiveCreationSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<ExplosionActivationSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<HintSystem>().AsSingle();
  // The condition ties the finder to HintSystem: another class that asks for it finds no match
  // through this binding. Widen or drop the condition before injecting it elsewhere.
  Container.BindInterfacesAndSelfTo<HintPatternFinder>().AsSingle().WhenInjectedInto<HintSystem>();
  Container.BindInterfacesAndSelfTo<BoosterActivationSystem>().AsSingle();
  // The three boosters are bound for BoosterActivationSystem alone and have no scheduler entry;
  // only their parent has one. A new booster of this kind follows the same pattern, with a line
  // here and no line in the scheduler's list.
  Container.BindInterfacesAndSelfTo<GloveBoosterSystem>().AsSingle().WhenInjectedInto<BoosterActivationSystem>();
  Container.BindInterfacesAndSelfTo<HammerBoosterSystem>().AsSingle().WhenInjectedInto<BoosterActivationSystem>();
  Container.BindInterfacesAndSelfTo<SledgehammerBoosterSystem>().AsSingle().WhenInjectedInto<BoosterActivationSystem>();
  Container.BindInterfacesAndSelfTo<BonusTimeSystem>().AsSingle();
  // The idle, activating, placing and waiting parts belong to BonusTimeSystem, which is the
  // scheduled one. They cannot simply be added to the scheduler's list: an entry looks its system
  // up straight from the container, not as an injection into BonusTimeSystem, so the condition
  // would not hold.
  Container.BindInterfacesAndSelfTo<BonusTimeIdleSystem>().AsSingle().WhenInjectedInto<BonusTimeSystem>();
  Container.BindInterfacesAndSelfTo<BonusTimeActivatingSystem>().AsSingle().WhenInjectedInto<BonusTimeSystem>();
  Container.BindInterfacesAndSelfTo<BonusTimePlacingSystem>().AsSingle().WhenInjectedInto<BonusTimeSystem>();
  Container.BindInterfacesAndSelfTo<BonusTimeWaitingSystem>().AsSingle().WhenInjectedInto<BonusTimeSystem>();
  Container.BindInterfacesAndSelfTo<CarpetSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<CherrySystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<HotdogSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<WallSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<SurpriseBoxSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<HotdogMakerSystem>().AsSingle();
  // Bound next to the hotdog maker, but scheduled much later, directly after OilJarSystem.
  Container.BindInterfacesAndSelfTo<OilSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<CottonCandySystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<ChocolateCottonCandySystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<RollerShutterSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<ButterflySystem>().AsSingle();
  // Also bound as IChocolateBoxCounter, so a class that needs only the counter can depend on that
  // interface and still read the state of the one scheduled ChocolateSystem.
  Container.BindInterfacesAndSelfTo<ChocolateSystem, IChocolateBoxCounter>().AsSingle();
  Container.BindInterfacesAndSelfTo<CarpetRollSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<IceBombSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<BalloonsSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<AlarmClockSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<CombinationExplosiveTargetSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<RingBoxSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<IceCreamSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<OilJarSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<CannedFishSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<NestSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<CookieBoxSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<CottonCandyConeSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<CannedPineappleSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<SeasonPassItemSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<TelephoneSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<WoolSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<FlowerPotSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<MagicHatSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<PailOfWaterSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<LollipopSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<VacuumCleanerSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<JamJarSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<CatHouseSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<BreadBasketSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<CompassSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<CreepingIvySystem>().AsSingle();
  // Bound among the late mechanics but scheduled 11th, ahead of ExplosionActivationSystem. Sorting
  // the scheduler's list to match this method would move it behind hits and destruction.
  Container.BindInterfacesAndSelfTo<SuperBallCombinationExplosionSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<LampSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<CrownBoxSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<ClownSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<SteamPotSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<BookshelfSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<BlanketSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<MechanicSFXSystem>().AsSingle();
  Container.BindInterfacesAndSelfTo<RocketCannonSystem>().AsSingle();
  // The entries resolve their systems late, so this call does not depend on coming last. What
  // matters is that both lists are bound before the scheduler is injected.
  InstallSchedulerOrder();
}

// The order of these lines is behaviour, not layout. A system sees what the systems above it
// changed in the same pass, while a change made by one below it is seen only in the next pass.
// Moving a line can thus shift an effect by a whole pass without any compile error.
void GameplayInstaller::InstallSchedulerOrder() {
  // The board's fixed order: registration, update and reset follow it.
  BindInSchedulerOrder<StabilizationDetectionSystem>(Container);
  BindInSchedulerOrder<ForceStabilizerSystem>(Container);
  // Bonus time, hints and power-up placement come third to fifth, so they are updated before
  // InputSystem, the sixth, in each pass.
  BindInSchedulerOrder<BonusTimeSystem>(Container);
  BindInSchedulerOrder<HintSystem>(Container);
  BindInSchedulerOrder<PowerUpPlacementSystem>(Container);
  // Input, swap, match detection and swap restoration follow one another. Restoration stands after
  // detection, so it can go by the matches found in the same pass; the other way round it would
  // work from those of the pass before.
  BindInSchedulerOrder<InputSystem>(Container);
  BindInSchedulerOrder<SwapSystem>(Container);
  BindInSchedulerOrder<MatchDetectionSystem>(Container);
  BindInSchedulerOrder<SwapRestorationSystem>(Container);
  BindInSchedulerOrder<BoosterActivationSystem>(Container);
  // The combination system precedes the general explosion activation, so it has its turn first in
  // each pass.
  BindInSchedulerOrder<SuperBallCombinationExplosionSystem>(Container);
  BindInSchedulerOrder<ExplosionActivationSystem>(Container);
  BindInSchedulerOrder<MechanicHitActivationSystem>(Container);
  BindInSchedulerOrder<GeneralHitActivationSystem>(Container);
  // Hits are generated, then applied, then explosives are created and only then comes destruction,
  // the 18th entry. Keep the four together in this order: with HitApplyingSystem first, hits
  // generated in a pass would have to wait for the next one.
  BindInSchedulerOrder<HitGenerationSystem>(Container);
  BindInSchedulerOrder<HitApplyingSystem>(Container);
  BindInSchedulerOrder<ExplosiveCreationSystem>(Container);
  BindInSchedulerOrder<DestructionSystem>(Container);
  // From here to RocketCannonSystem run the 46 entries for single mechanics, places 19 to 64. All
  // of them come after destruction and before item generation and gravity, so a new mechanic
  // normally belongs inside this block.
  BindInSchedulerOrder<CarpetSystem>(Container);
  BindInSchedulerOrder<CherrySystem>(Container);
  BindInSchedulerOrder<HotdogSystem>(Container);
  BindInSchedulerOrder<WallSystem>(Container);
  BindInSchedulerOrder<SurpriseBoxSystem>(Container);
  BindInSchedulerOrder<HotdogMakerSystem>(Container);
  BindInSchedulerOrder<CottonCandySystem>(Container);
  BindInSchedulerOrder<ChocolateCottonCandySystem>(Container);
  BindInSchedulerOrder<RollerShutterSystem>(Container);
  BindInSchedulerOrder<ButterflySystem>(Container);
  BindInSchedulerOrder<ChocolateSystem>(Container);
  BindInSchedulerOrder<CarpetRollSystem>(Container);
  BindInSchedulerOrder<IceBombSystem>(Container);
  BindInSchedulerOrder<BalloonsSystem>(Container);
  BindInSchedulerOrder<AlarmClockSystem>(Container);
  BindInSchedulerOrder<CombinationExplosiveTargetSystem>(Container);
  BindInSchedulerOrder<RingBoxSystem>(Container);
  BindInSchedulerOrder<IceCreamSystem>(Container);
  BindInSchedulerOrder<OilJarSystem>(Container);
  // Stands behind OilJarSystem, unlike in InstallSystems, so the jars are updated before the oil
  // in every pass.
  BindInSchedulerOrder<OilSystem>(Container);
  BindInSchedulerOrder<CannedFishSystem>(Container);
  BindInSchedulerOrder<NestSystem>(Container);
  BindInSchedulerOrder<CookieBoxSystem>(Container);
  BindInSchedulerOrder<CottonCandyConeSystem>(Container);
  BindInSchedulerOrder<CannedPineappleSystem>(Container);
  BindInSchedulerOrder<SeasonPassItemSystem>(Container);
  BindInSchedulerOrder<TelephoneSystem>(Container);
  BindInSchedulerOrder<WoolSystem>(Container);
  BindInSchedulerOrder<FlowerPotSystem>(Container);
  BindInSchedulerOrder<MagicHatSystem>(Container);
  BindInSchedulerOrder<PailOfWaterSystem>(Container);
  BindInSchedulerOrder<LollipopSystem>(Container);
  // JamJarSystem goes before VacuumCleanerSystem here, the reverse of their binding order.
  BindInSchedulerOrder<JamJarSystem>(Container);
  BindInSchedulerOrder<VacuumCleanerSystem>(Container);
  BindInSchedulerOrder<CatHouseSystem>(Container);
  BindInSchedulerOrder<BreadBasketSystem>(Container);
  BindInSchedulerOrder<CompassSystem>(Container);
  BindInSchedulerOrder<CreepingIvySystem>(Container);
  BindInSchedulerOrder<LampSystem>(Container);
  BindInSchedulerOrder<CrownBoxSystem>(Container);
  BindInSchedulerOrder<ClownSystem>(Container);
  BindInSchedulerOrder<SteamPotSystem>(Container);
  BindInSchedulerOrder<BookshelfSystem>(Container);
  BindInSchedulerOrder<BlanketSystem>(Container);
  BindInSchedulerOrder<MechanicSFXSystem>(Container);
  BindInSchedulerOrder<RocketCannonSystem>(Container);
  // Comes after every mechanic entry, so what it reads reflects the updates that the mechanics
  // have made in this pass.
  BindInSchedulerOrder<UserActionManagementSystem>(Container);
  // Item generation is updated before gravity, so an item generated in a pass is already there
  // when gravity has its turn.
  BindInSchedulerOrder<ItemGenerationSystem>(Container);
  BindInSchedulerOrder<GravitySystem>(Container);
  BindInSchedulerOrder<TutorialSystem>(Container);
  BindInSchedulerOrder<RegionChangerSystem>(Container);
  // Stopping, shuffling, winning and ending keep this sequence at places 70 to 73. WinSystem comes
  // before LevelEndingSystem although InstallSystems binds them the other way round, so the ending
  // can act on a win found in the same pass.
  BindInSchedulerOrder<LevelStoppingSystem>(Container);
  BindInSchedulerOrder<ShufflingSystem>(Container);
  BindInSchedulerOrder<WinSystem>(Container);
  BindInSchedulerOrder<LevelEndingSystem>(Container);
  BindInSchedulerOrder<EncouragementSystem>(Container);
  BindInSchedulerOrder<PaperPlaneTargetSystem>(Container);
  // The last of the 76 entries: it is updated when all other scheduled systems have had their turn
  // in the pass.
  BindInSchedulerOrder<ConditionWaiterSystem>(Container);
}

}  // namespace tilvane::level
