// A board scope with the systems of the hit, destruction and refill pipeline and their presenters, for stepping a
// hand-built board system by system. Presentation runs on the real engine (the harness), with views absent unless a
// test adds them; the board's own timing assets are the round-number test tunings.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoreMetaData.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/core/GameplayEventsData.h"
#include "board/model/core/HitData.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/model/data/GeneralConfig.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/entities/TestModels.h"
#include "board/systems/DefaultDestructionHandler.h"
#include "board/systems/DestructionSystem.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/GravityEffectSystem.h"
#include "board/systems/GravityStraightFlowCalculator.h"
#include "board/systems/GravitySystem.h"
#include "board/systems/GravitySystemHelper.h"
#include "board/systems/HitApplyingSystem.h"
#include "board/systems/ItemFactory.h"
#include "board/systems/ItemGenerationSystem.h"
#include "board/systems/ItemPositionSystem.h"
#include "board/systems/SpecialItemTracker.h"
#include "board/systems/TargetEntityDestructionHandler.h"
#include "board/systems/TileFactory.h"
#include "board/testing/BoardTestScope.h"
#include "board_view/DefaultDestructionPresentationHandler.h"
#include "board_view/EntityDestructionPresentationHandler.h"
#include "board_view/EntityHitPresentationHandler.h"
#include "board_view/ExplosiveItemBeadGatheringPresentationHandler.h"
#include "board_view/GravityPresentationHandler.h"
#include "board_view/TargetGatheringDestructionPresentationHandler.h"
#include "level_scene/DDAManager.h"
#include "level_scene/testing/Fakes.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/engine/GameObject.h"
#include "support/Harness.h"

namespace tilvane::board::testing {

// Records which presenter got which entity; completes through the real presenter.
class RecordingDefaultDestruction final : public board_view::DefaultDestructionPresentationHandler {
 public:
  // Entries are in call order, and the shared pointers keep a recorded item alive after the board
  // has let go of it, so a test can still compare it.
  std::vector<std::shared_ptr<Item>> items;
  // Overriding this one overload would hide the base class's other Destroy functions, which is why
  // the using declaration below brings them back.
  void Destroy(const ItemDestructionData& record,
               std::function<void(const std::shared_ptr<Item>&)> onComplete) override {
    // Recorded before the base call, so a completion callback that runs inside it already finds
    // the item in the list. onComplete is moved on and must not be used here afterwards.
    items.push_back(record.Item);
    DefaultDestructionPresentationHandler::Destroy(record, std::move(onComplete));
  }
  using DefaultDestructionPresentationHandler::Destroy;
};

// The same recording for items that fly to a goal. The base class still does the gathering and
// calls both callbacks, so the pipeline goes on as it would without the recorder.
class RecordingTargetGathering final : public board_view::TargetGatheringDestructionPresentationHandler {
 public:
  std::vector<std::shared_ptr<Item>> items;
  void GatherOnDestruction(const ItemDestructionData& record,
                           std::function<void(const std::shared_ptr<Item>&)> onItemDestroyed,
                           Action onGatheringCompleted) override {
    items.push_back(record.Item);
    TargetGatheringDestructionPresentationHandler::GatherOnDestruction(record, std::move(onItemDestroyed),
                                                                       std::move(onGatheringCompleted));
  }
  using TargetGatheringDestructionPresentationHandler::GatherOnDestruction;
};

class RecordingGravityPresentation final : public board_view::GravityPresentationHandler {
 public:
  // Origin and destination coordinates of the passages, in call order. Coordinates are stored
  // instead of slot pointers, so the list stays readable whatever happens to the slots later.
  std::vector<std::pair<Int2, Int2>> portalPassages;
  void ShowPortalAnimation(Slot& origin, Slot& destination) override {
    portalPassages.emplace_back(origin.Coord, destination.Coord);
    GravityPresentationHandler::ShowPortalAnimation(origin, destination);
  }
};

// The constructor sets the tunings and fills the container, a test then builds cells with AddBlock
// and stacks with Put, and Start gets the chosen systems going. After that the test writes hits
// into Hits() and steps the systems itself. The member order matters: the harness comes first
// because the constructor creates a game object, and the board comes last so that it goes away
// before the objects bound into its container.
class PipelineScope {
 public:
  explicit PipelineScope(std::int32_t width = 9, std::int32_t height = 9) : board(width, height) {
    animations.itemHitDelay = 0.1f;
    animations.itemsMoveToKeyNodeAnimation = {0.2f, 0.1f, 0.0f, Ease::Linear};
    animations.TargetItemMoveAnimation = {0.5f, 0.0f, 0.0f, Ease::Linear};
    animations.TargetItemScaleAnimation = {0.5f, 0.0f, 0.0f, Ease::Linear};
    general.DragThreshold = 0.35f;
    general.OverUISortingLayer = {"OverUI", 500};
    // One unit per slot, to match the spacing AddBlock gives the cells. Changing one without the
    // other would make distances on the board disagree with the slot size.
    layouts.SlotSize = {1.0f, 1.0f};
    // The shipped defaults are round already; the swap takes 0.1 s a third.
    presentation.swapItemAnimation = {0.1f, 0.0f, 0.0f, Ease::Linear};
    presentation.swapItemRestoreAnimation = {0.2f, 0.0f, 0.0f, Ease::Linear};
    // The engine's game object owns the component and the scope keeps a plain pointer to it, so it
    // is valid only while the harness lives.
    coroutines = &engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
    di::DiContainer& c = board.Container();
    c.Bind<AnimationsConfig>().FromInstance(animations);
    c.Bind<GeneralConfig>().FromInstance(general);
    c.Bind<LayoutsConfig>().FromInstance(layouts);
    c.Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    c.Bind<app::Match3PresentationParameters>().FromInstance(presentation);
    c.BindInterfacesAndSelfTo<board_view::EntityHitPresentationHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<board_view::EntityDestructionPresentationHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<board_view::ExplosiveItemBeadGatheringPresentationHandler>().AsSingle();
    // Bound by instance under the interface, so that the systems call the recorder and the test
    // can read the same object through the scope's field.
    c.Bind<board::IDefaultDestructionPresentationHandler>().FromInstance(defaultPresenter);
    c.Bind<board::ITargetGatheringDestructionPresentationHandler>().FromInstance(targetPresenter);
    // Two handlers share one interface, the one for goals first and the default second. The
    // condition limits both bindings to DestructionSystem, so another class that asks for an
    // IDestructionHandler is not served by them.
    c.Bind<IDestructionHandler>().To<TargetEntityDestructionHandler>().AsSingle().WhenInjectedInto<DestructionSystem>();
    c.Bind<IDestructionHandler>().To<DefaultDestructionHandler>().AsSingle().WhenInjectedInto<DestructionSystem>();
    c.BindInterfacesAndSelfTo<HitApplyingSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<DestructionSystem>().AsSingle();
    c.Bind<board::IGravityPresentationHandler>().FromInstance(gravityPresenter);
    c.BindInterfacesAndSelfTo<GravityStraightFlowCalculator>().AsSingle();
    c.BindInterfacesAndSelfTo<GravitySystemHelper>().AsSingle();
    c.BindInterfacesAndSelfTo<GravityEffectSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<ItemPositionSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<GravitySystem>().AsSingle();
    c.Bind<app::CoreMetaData>().FromInstance(coreMetaData);
    ddaManager.itemGeneratorConfig.maxNumberOfRepeatingItems = 3;
    // One object answers for both the concrete type and the interface, so a change to ddaManager's
    // config reaches its users under either name.
    c.Bind<level::DDAManager, board::IDDAManager>().FromInstance(ddaManager);
    c.Bind<live_events::SeasonPassManager>().FromInstance(seasonPass);
    c.Bind<live_events::RewardPassManager>().FromInstance(rewardPass);
    c.BindInterfacesAndSelfTo<ItemFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<TileFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<EntityCreationHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<SpecialItemTracker>().AsSingle();
    c.BindInterfacesAndSelfTo<ItemGenerationSystem>().AsSingle();
  }

  // Injects the presenters that were bound by instance, then starts the systems in the scheduler's way.
  template <class... TSystems>
  void Start() {
    // The order counts: the board starts first, then the presenters get their dependencies, and
    // only then are the systems initialized, since they may call the presenters. The systems run
    // left to right as listed, so Start<HitApplyingSystem, DestructionSystem>() initializes
    // HitApplyingSystem first. The region event comes last because handlers registered in
    // Initialize would otherwise miss it.
    board.Start();
    board.Container().Inject(defaultPresenter);
    board.Container().Inject(targetPresenter);
    (board.Get<TSystems>().Initialize(), ...);
    // The scheduler announces the first region once everything is set up.
    board.Session<GameplayEventsData>().OnRegionChange.Invoke(nullptr);
  }

  // Cells at world positions equal to their coordinates, one unit apart.
  void AddBlock(std::int32_t width, std::int32_t height) {
    // The block starts at (0, 0), so a width of 3 gives the columns 0 to 2.
    board.AddBlock(0, 0, width, height);
    // This goes over the cells of the whole board, not just the new ones; the cell (3, 2) ends up
    // at position (3, 2). Call it before Put, which copies the position of the slot as it is at
    // that moment.
    for (Slot* slot : board.Slots().GetEntities()) slot->Position = {float(slot->Coord.x), float(slot->Coord.y)};
  }

  // Handed out by reference, so a test adds hits to the frame's own data and reads there what the
  // systems left behind.
  HitData& Hits() { return board.Frame<HitData>(); }

  // A stack of the given models (bottom first) on the cell.
  std::shared_ptr<ItemStack> Put(Int2 coord, std::initializer_list<const ItemModel*> models) {
    // The first model in the list becomes the bottom piece, so the last one is on top and is what
    // a hit would meet first.
    auto stack = ItemStack::CreateItemStack(std::vector<const ItemModel*>(models));
    Slot& slot = board.Slots().Get(coord);
    slot.SetCurrentItemStack(stack);
    // Placing a stack in a slot is logical; where it is drawn is set here. Without this line the
    // stack would keep the position it was created with instead of resting on its cell.
    stack->Position = slot.Position;
    return stack;
  }

  // Declared first: the engine outlives the scope's objects.
  tilvane::testing::Harness harness;
  AnimationsConfig animations;
  GeneralConfig general;
  LayoutsConfig layouts;
  // Null until the constructor's body has run.
  app::CoroutineHandler* coroutines = nullptr;
  RecordingDefaultDestruction defaultPresenter;
  RecordingTargetGathering targetPresenter;
  RecordingGravityPresentation gravityPresenter;
  app::Match3PresentationParameters presentation;
  app::CoreMetaData coreMetaData;
  // Three in a row at most, as the default cohort ships.
  level::testing::FixedDDAManager ddaManager;
  live_events::SeasonPassManager seasonPass;
  live_events::RewardPassManager rewardPass;
  // Built after the other members, which lets the constructor's body bind them, and destroyed
  // before them.
  BoardTestScope board;
};

}  // namespace tilvane::board::testing
