// The matching board with explosion activation for real: its handlers bound by kind as the board binds them,
// the rocket, paper-plane and rainbow helpers, paper-plane targeting, the rainbow's strike (timed by a coroutine handler the harness runs), piece
// creation without views, the stability handler and the two tuning assets (set by the tests), and models of
// the explosives to plant on cells, also listed in the catalogue.
#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoreMetaData.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/entities/ItemStrategyHelper.h"
#include "board/model/entities/TileStrategyHelper.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/ItemFactory.h"
#include "board/systems/RainbowExplosionHelper.h"
#include "board/systems/TileFactory.h"
#include "board_view/RainbowPresentationHandler.h"
#include "platform/engine/GameObject.h"
#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/systems/BombExplosionHandler.h"
#include "board/systems/BombPaperPlaneCombinationExplosionHandler.h"
#include "board/systems/DoubleBombCombinationExplosionHandler.h"
#include "board/systems/DoublePaperPlaneCombinationExplosionHandler.h"
#include "board/systems/DoubleRainbowCombinationExplosionHandler.h"
#include "board/systems/DoubleRocketCombinationExplosionHandler.h"
#include "board/systems/HorizontalRocketExplosionHandler.h"
#include "board/systems/HorizontalRocketPaperPlaneCombinationExplosionHandler.h"
#include "board/systems/PaperPlaneExplosionHandler.h"
#include "board/systems/PaperPlaneExplosionHelper.h"
#include "board/systems/PaperPlaneHotDogTargetSystem.h"
#include "board/systems/PaperPlaneTargetSystem.h"
#include "board/systems/PaperPlaneTargetSystemHelper.h"
#include "board/systems/RainbowBombCombinationExplosionHandler.h"
#include "board/systems/RainbowExplosionHandler.h"
#include "board/systems/RainbowPaperPlaneCombinationExplosionHandler.h"
#include "board/systems/RainbowRocketCombinationExplosionHandler.h"
#include "board/systems/RocketBombCombinationExplosionHandler.h"
#include "board/systems/RocketExplosionHelper.h"
#include "board/systems/VerticalRocketExplosionHandler.h"
#include "board/systems/VerticalRocketPaperPlaneCombinationExplosionHandler.h"
#include "board/testing/MatchTestBoard.h"

namespace tilvane::board::testing {

// The tuning assets come first, so that they exist when the scope binds them.
struct ExplosionTuning {
  app::Match3PresentationParameters presentation;
  AnimationsConfig animations;
  LayoutsConfig layouts;
  CoreGamePrefabs prefabs;
  app::CoreMetaData meta;
  // Made when the struct is constructed, so the engine must already be running by then. The
  // pointer does not own the component, which belongs to the new game object, and Bind
  // dereferences it.
  app::CoroutineHandler* coroutines =
      &engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
};

// The order of the bases matters on the way down too: the context ends with MatchTestBoard, while
// the tuning objects bound into it still exist. A test plants explosives or records a swap, calls
// Step, reads the returned records and closes the frame with EndFrame.
class ExplosionTestBoard : public ExplosionTuning, public MatchTestBoard {
 public:
  // The null bindMore becomes an empty std::function, which the check in the binding callback
  // skips.
  explicit ExplosionTestBoard(std::vector<std::string_view> rows = NoThreeRows()) : ExplosionTestBoard(std::move(rows), nullptr) {}
  // bindMore adds the bindings of the systems under test, before the scope starts.
  ExplosionTestBoard(std::vector<std::string_view> rows, const std::function<void(di::DiContainer&)>& bindMore)
      : MatchTestBoard(std::move(rows), [tuning = static_cast<ExplosionTuning*>(this), bindMore](di::DiContainer& c) {
          // Runs inside the MatchTestBoard constructor, before the first cell is added, because
          // adding a cell starts the scope. The members of ExplosionTestBoard itself do not exist
          // yet, so the lambda captures just the tuning part.
          Bind(c, *tuning);
          if (bindMore) bindMore(c);
        }) {
    // By now the base constructor has painted the cells and started the scope, so code that reads
    // items.allItems during the start finds none of these five models. The pairs tie each item
    // type to the explosion type its model carries.
    for (auto [item, explosion] : {std::pair{ItemType::Bomb, ExplosionType::Bomb},
                                   std::pair{ItemType::VerticalRocket, ExplosionType::VerticalRocket},
                                   std::pair{ItemType::HorizontalRocket, ExplosionType::HorizontalRocket},
                                   std::pair{ItemType::PaperPlane, ExplosionType::PaperPlane},
                                   std::pair{ItemType::Rainbow, ExplosionType::Rainbow}}) {
      ItemModel model = test::Plain(item);
      model.parentItemType = ItemType::ExplosiveItem;
      model.isExplosive = model.isSwappable = model.acceptsDirectHit = true;
      model.explosionType = explosion;
      // The local model ends with this pass of the loop, so the one owned by the scope is kept
      // instead. Each owned model has its own allocation, so its address holds while further
      // models are added.
      _specials.push_back(&OwnItemModel(model));
      items.allItems.push_back(_specials.back());
    }
  }

  // Searches by explosionType among the five models made in the constructor. A combination type
  // such as DoubleBombCombination matches none of them and ends in the exception.
  const ItemModel& Special(ExplosionType type) const {
    for (const ItemModel* model : _specials)
      if (model->explosionType == type) return *model;
    throw std::out_of_range("No explosive of that kind");
  }
  // Replaces whatever stack the cell holds with a new one-item stack. The returned reference is
  // good only while something holds that stack, so a second Plant on the same cell may end the
  // earlier one.
  ItemStack& Plant(Int2 coord, ExplosionType type) { return Put(SlotAt(coord), Special(type)); }

  // The first call also runs the system's Initialize, through System, so values that Initialize
  // reads have to be set before it.
  ExplosionActivationSystem& Explosions() { return System<ExplosionActivationSystem>(); }
  // One activation step; the step's records stay until EndFrame.
  ExplosionActivationData& Step(float dt = 0.125f) {
    // The default step of 0.125 is an exact binary fraction, so repeated steps add up without
    // rounding: eight of them make exactly 1.
    Explosions().Update(dt);
    return Frame<ExplosionActivationData>();
  }
  // Only appends a record to the current frame. Call it before the Step that should see it, since
  // EndFrame clears the frame's records and the swap with them.
  void Swap(Int2 origin, Int2 destination) {
    Frame<UserActionData>().ExecutedSwaps.push_back(
        std::make_shared<ExecutedSwapData>(&SlotAt(origin), &SlotAt(destination)));
  }

  using ExplosionTuning::animations;
  using ExplosionTuning::presentation;

 private:
  static void Bind(di::DiContainer& c, ExplosionTuning& tuning) {
    // Takes the place of the recorder, which MatchTestBoard binds only when it gets no callback.
    // The inherited explosions member stays outside the container here, so tests reach the working
    // system through Explosions().
    c.BindInterfacesAndSelfTo<ExplosionActivationSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<BoardStabilityHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<RocketExplosionHelper>().AsSingle();
    c.BindInterfacesAndSelfTo<RainbowExplosionHelper>().AsSingle();
    c.BindInterfacesAndSelfTo<PaperPlaneExplosionHelper>().AsSingle();
    c.BindInterfacesAndSelfTo<PaperPlaneTargetSystemHelper>().AsSingle();
    c.BindInterfacesAndSelfTo<PaperPlaneTargetSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<PaperPlaneHotDogTargetSystem>().AsSingle();
    c.BindInterfacesAndSelfTo<board_view::RainbowPresentationHandler>().AsSingle();
    c.Bind<app::CoroutineHandler>().FromInstance(*tuning.coroutines);
    c.Bind<LayoutsConfig>().FromInstance(tuning.layouts);
    c.Bind<CoreGamePrefabs>().FromInstance(tuning.prefabs);
    c.Bind<app::CoreMetaData>().FromInstance(tuning.meta);
    c.BindInterfacesAndSelfTo<ItemStrategyHelper>().AsSingle();
    c.BindInterfacesAndSelfTo<TileStrategyHelper>().AsSingle();
    c.BindInterfacesAndSelfTo<EntityCreationHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<ItemFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<TileFactory>().AsSingle();
    c.Bind<app::Match3PresentationParameters>().FromInstance(tuning.presentation);
    c.Bind<AnimationsConfig>().FromInstance(tuning.animations);
    // Five bindings of one interface, told apart by the explosion type given as their id.
    Handler<BombExplosionHandler>(c, ExplosionType::Bomb);
    Handler<VerticalRocketExplosionHandler>(c, ExplosionType::VerticalRocket);
    Handler<HorizontalRocketExplosionHandler>(c, ExplosionType::HorizontalRocket);
    Handler<PaperPlaneExplosionHandler>(c, ExplosionType::PaperPlane);
    Handler<RainbowExplosionHandler>(c, ExplosionType::Rainbow);
    // Walking the system's own list means that a combination type added there without a case in
    // BindCombination throws while the board is being constructed.
    for (ExplosionType type : ExplosionActivationSystem::kCombinationTypes) BindCombination(c, type);
  }
  static void BindCombination(di::DiContainer& c, ExplosionType type) {
    switch (type) {
      case ExplosionType::DoubleBombCombination: return Combination<DoubleBombCombinationExplosionHandler>(c, type);
      case ExplosionType::DoubleRainbowCombination:
        return Combination<DoubleRainbowCombinationExplosionHandler>(c, type);
      case ExplosionType::DoubleRocketCombination: return Combination<DoubleRocketCombinationExplosionHandler>(c, type);
      case ExplosionType::RainbowBombCombination: return Combination<RainbowBombCombinationExplosionHandler>(c, type);
      case ExplosionType::RainbowRocketCombination:
        return Combination<RainbowRocketCombinationExplosionHandler>(c, type);
      case ExplosionType::RocketBombCombination: return Combination<RocketBombCombinationExplosionHandler>(c, type);
      case ExplosionType::BombPaperPlaneCombination:
        return Combination<BombPaperPlaneCombinationExplosionHandler>(c, type);
      case ExplosionType::DoublePaperPlaneCombination:
        return Combination<DoublePaperPlaneCombinationExplosionHandler>(c, type);
      case ExplosionType::RainbowPaperPlaneCombination:
        return Combination<RainbowPaperPlaneCombinationExplosionHandler>(c, type);
      case ExplosionType::HorizontalRocketPaperPlaneCombination:
        return Combination<HorizontalRocketPaperPlaneCombinationExplosionHandler>(c, type);
      case ExplosionType::VerticalRocketPaperPlaneCombination:
        return Combination<VerticalRocketPaperPlaneCombinationExplosionHandler>(c, type);
      default: throw std::out_of_range("Not a combination");
    }
  }
  template <class THandler>
  static void Handler(di::DiContainer& c, ExplosionType type) {
    // The condition limits the binding to the activation system, so it does not serve another
    // class that asks for IExplosionHandler. The template keyword is needed because the type of
    // the chain depends on THandler.
    c.Bind<IExplosionHandler>().To<THandler>().AsSingle().WithId(type).template WhenInjectedInto<
        ExplosionActivationSystem>();
  }
  template <class THandler>
  static void Combination(di::DiContainer& c, ExplosionType type) {
    c.Bind<ICombinationExplosionHandler>().To<THandler>().AsSingle().WithId(type).template WhenInjectedInto<
        ExplosionActivationSystem>();
  }
  // Does not own the models; they live in BoardTestScope, a base, and so outlast this vector.
  std::vector<const ItemModel*> _specials;
};

}  // namespace tilvane::board::testing
