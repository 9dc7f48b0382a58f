/*
 * Builds a level scope from a level resource path and checks what its container hands out: handler
 * lists in order, handlers chosen by explosion kind or level context, instances that are shared or
 * separate, commands and effect views. Nothing here plays a level; each test calls Build, then
 * resolves objects and compares their runtime types or addresses. Anything the build depends on,
 * such as the level context, has to be set before that call. Wrong input is covered too, by the
 * exception expected at build, at command creation or at first use.
 */
#include <gtest/gtest.h>

#include <set>
#include <typeindex>
#include <vector>

#include "board/mechanics/BlanketSystem.h"
#include "board/mechanics/CarpetSystem.h"
#include "board/mechanics/CherrySystem.h"
#include "board/mechanics/OilSystem.h"
#include "board/mechanics/PailOfWaterSystem.h"
#include "board/model/core/CommandFactory.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/SwapInputCommand.h"
#include "board/model/core/TapInputCommand.h"
#include "board/model/core/TargetManager.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/systems/AlarmClockStopConditionHandler.h"
#include "board/systems/BombExplosionHandler.h"
#include "board/systems/BoosterActivationSystem.h"
#include "board/systems/BoosterHitHandler.h"
#include "board/systems/CatContextWinHandler.h"
#include "board/systems/DefaultDestructionHandler.h"
#include "board/systems/DestructionSystem.h"
#include "board/systems/DoubleRainbowCombinationExplosionHandler.h"
#include "board/systems/ExplosionActivationSystem.h"
#include "board/systems/ExplosionHitHandler.h"
#include "board/systems/GameplayManager.h"
#include "board/systems/GeneralHitHandler.h"
#include "board/systems/GloveBoosterSystem.h"
#include "board/systems/HintPatternFinder.h"
#include "board/systems/HitGenerationSystem.h"
#include "board/systems/LevelStoppingSystem.h"
#include "board/systems/MainContextWinHandler.h"
#include "board/systems/MatchHitHandler.h"
#include "board/systems/MechanicHitHandler.h"
#include "board/systems/MedalRaceContextWinHandler.h"
#include "board/systems/MovementStopConditionHandler.h"
#include "board/systems/NLContextWinHandler.h"
#include "board/systems/RainbowActivatedItemsHitHandler.h"
#include "board/systems/RainbowExplosionHandler.h"
#include "board/systems/TargetEntityDestructionHandler.h"
#include "board/systems/VerticalRocketPaperPlaneCombinationExplosionHandler.h"
#include "board/systems/WinHandler.h"
#include "board_view/ItemBorderPresentationHandler.h"
#include "board_view/PaperPlaneEffectController.h"
#include "board_view/RocketEffectController.h"
#include "board_view/SwapPresentationHandler.h"
#include "level_scene/composition/GameplayInstaller.h"
#include "level_scene/composition/LevelScope.h"
#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

// Reads each object's runtime type through its base pointer, so T must be polymorphic; a null
// entry would throw std::bad_typeid. The result keeps the list's order, which lets one comparison
// check both membership and order.
template <class T>
std::vector<std::type_index> TypesOf(const std::vector<T*>& objects) {
  std::vector<std::type_index> types;
  for (T* object : objects) types.emplace_back(typeid(*object));
  return types;
}

// Each test gets a fresh scope that is constructed but not yet built, which leaves room to change
// it before Build. The harness belongs to the base class, so it exists before the scope and
// outlives it.
class CompositionTest : public tilvane::testing::HarnessTest {
 protected:
  level::LevelScope scope{"CoreGame\\Levels\\Default\\Level3"};
};

TEST_F(CompositionTest, HandlerListsReachTheirConsumerInBindingOrder) {
  scope.Build();
  // Vector equality covers length, order and types: the same six handlers with two swapped fail,
  // and so does a seventh at the end.
  EXPECT_EQ(TypesOf(scope.Get<HitGenerationSystem>().GetHitHandlers()),
            (std::vector<std::type_index>{typeid(GeneralHitHandler), typeid(MechanicHitHandler),
                                          typeid(MatchHitHandler), typeid(ExplosionHitHandler),
                                          typeid(BoosterHitHandler), typeid(RainbowActivatedItemsHitHandler)}));
  EXPECT_EQ(TypesOf(scope.Get<DestructionSystem>().GetDestructionHandlers()),
            (std::vector<std::type_index>{typeid(TargetEntityDestructionHandler), typeid(DefaultDestructionHandler)}));
  EXPECT_EQ(
      TypesOf(scope.Get<LevelStoppingSystem>().GetStopConditionHandlers()),
      (std::vector<std::type_index>{typeid(MovementStopConditionHandler), typeid(AlarmClockStopConditionHandler)}));
}

TEST_F(CompositionTest, ExplosionHandlersByKind) {
  scope.Build();
  auto& explosions = scope.Get<ExplosionActivationSystem>();
  EXPECT_EQ(typeid(*explosions.GetExplosionHandler(ExplosionType::Bomb)), typeid(BombExplosionHandler));
  EXPECT_EQ(typeid(*explosions.GetExplosionHandler(ExplosionType::Rainbow)), typeid(RainbowExplosionHandler));
  EXPECT_EQ(typeid(*explosions.GetCombinationExplosionHandler(ExplosionType::DoubleRainbowCombination)),
            typeid(DoubleRainbowCombinationExplosionHandler));
  EXPECT_EQ(typeid(*explosions.GetCombinationExplosionHandler(ExplosionType::VerticalRocketPaperPlaneCombination)),
            typeid(VerticalRocketPaperPlaneCombinationExplosionHandler));
  // These loops walk the system's own tables of kinds, so a kind added to a table without a
  // handler fails here under its name, even if no line above mentions it.
  for (ExplosionType type : ExplosionActivationSystem::kExplosionTypes)
    EXPECT_NE(explosions.GetExplosionHandler(type), nullptr) << EnumToString(type);
  for (ExplosionType type : ExplosionActivationSystem::kCombinationTypes)
    EXPECT_NE(explosions.GetCombinationExplosionHandler(type), nullptr) << EnumToString(type);
  // Single explosions and combinations have separate lookups. Asking the single one for a
  // combination gives null, not an exception.
  EXPECT_EQ(explosions.GetExplosionHandler(ExplosionType::DoubleBombCombination), nullptr);
}

TEST_F(CompositionTest, EveryBorderHandlerUserHasItsOwn) {
  scope.Build();
  const std::set<const void*> tileHandlers = {scope.Get<CarpetSystem>().GetTileBorderPresentationHandler(),
                                              scope.Get<OilSystem>().GetTileBorderPresentationHandler(),
                                              scope.Get<PailOfWaterSystem>().GetTileBorderPresentationHandler()};
  // Three distinct pointers leave three entries, and two users sharing a handler would leave two.
  // One null beside two real handlers would still count three, hence the separate check for null.
  EXPECT_EQ(tileHandlers.size(), 3u);
  EXPECT_EQ(tileHandlers.count(nullptr), 0u);
  EXPECT_NE(scope.Get<BlanketSystem>().GetItemBorderPresentationHandler(), nullptr);
  // Two resolves in a row must give two objects, because this handler is made anew for each
  // request.
  EXPECT_NE(&scope.Get<board_view::ItemBorderPresentationHandler>(),
            &scope.Get<board_view::ItemBorderPresentationHandler>());
  // Other handlers are one per level.
  EXPECT_EQ(&scope.Get<board_view::SwapPresentationHandler>(), &scope.Get<board_view::SwapPresentationHandler>());
}

TEST_F(CompositionTest, DependentsAreVisibleOnlyToTheirOwner) {
  scope.Build();
  di::DiContainer& c = scope.scene.Container();
  // TryResolve answers null for a type the level's container does not offer, so the absence can be
  // checked without an exception.
  EXPECT_EQ(c.TryResolve<GloveBoosterSystem>(), nullptr);
  EXPECT_EQ(c.TryResolve<HintPatternFinder>(), nullptr);
  EXPECT_NE(&scope.Get<BoosterActivationSystem>(), nullptr);
}

TEST_F(CompositionTest, CommandsAreMadeByKind) {
  scope.Build();
  auto& factory = scope.Get<CommandFactory>();
  const std::shared_ptr<ItemStack> stack = ItemStack::CreateItemStack();
  // Properties are stored by key with their type erased, so a reader must ask for exactly the type
  // that was put in: the direction goes in as a Side and comes out only as a Side.
  auto swap = factory.CreateCommand(InputCommandType::Swap, {{Keys::ItemStack, stack}, {Keys::Direction, Side::Left}});
  EXPECT_EQ(typeid(*swap), typeid(SwapInputCommand));
  EXPECT_EQ(swap->CommandType(), InputCommandType::Swap);
  EXPECT_EQ(swap->GetProperty<Side>(Keys::Direction), Side::Left);
  // The capture has to start before the failing reads. A wrong type ends in std::bad_any_cast,
  // while a key that was never given is logged by name and then throws std::out_of_range.
  core::LogCapture log;
  EXPECT_THROW(swap->GetProperty<int>(Keys::Direction), std::bad_any_cast);
  EXPECT_THROW(swap->GetProperty<Side>(Keys::Slot), std::out_of_range);
  EXPECT_TRUE(log.Contains("Unable to get property: Slot"));
  EXPECT_EQ(typeid(*factory.CreateCommand(InputCommandType::Tap, {{Keys::ItemStack, stack}})), typeid(TapInputCommand));
  EXPECT_THROW(factory.CreateCommand(InputCommandType::None, {}), std::out_of_range);
}

// The context is fixed when a scope is constructed, so each case needs its own scope and the
// shared fixture does not fit. The harness is declared first so that it outlives them all.
TEST(CompositionContextTest, TheWinHandlerFollowsTheLevelContext) {
  tilvane::testing::Harness harness;
  struct Case {
    app::CoreLevelContext context;
    // A type_index can be copied into the vector, which a type_info cannot.
    std::type_index handler;
  };
  const std::vector<Case> cases = {
      {app::CoreLevelContext::Main, typeid(MainContextWinHandler)},
      {app::CoreLevelContext::CatEvent, typeid(CatContextWinHandler)},
      {app::CoreLevelContext::NL, typeid(NLContextWinHandler)},
      {app::CoreLevelContext::MedalRace, typeid(MedalRaceContextWinHandler)},
  };
  for (const Case& c : cases) {
    level::LevelScope scope("CoreGame\\Levels\\Default\\Level1", c.context);
    scope.Build();
    // The handler is resolved by its base type, and typeid on the returned reference gives the
    // class that was actually bound.
    EXPECT_EQ(std::type_index(typeid(scope.Get<WinHandler>())), c.handler) << static_cast<int>(c.context);
  }
  // These contexts have no win handler, and that must show while the scope is built, not later
  // when a level is won.
  for (app::CoreLevelContext context : {app::CoreLevelContext::None, app::CoreLevelContext::HelpTeamMate}) {
    level::LevelScope scope("CoreGame\\Levels\\Default\\Level1", context);
    EXPECT_THROW(scope.Build(), std::out_of_range) << static_cast<int>(context);
  }
}

TEST_F(CompositionTest, EffectViewsComeFromTheirTemplates) {
  // The template must be registered under the prefab's name before the factory first creates an
  // effect. Its callback adds the controller to the root object, which is what the cast below
  // finds.
  engine::Resources::RegisterTemplate(scope.prefabs.paperPlaneEffect, [](engine::GameObject& root) {
    root.AddComponent<board_view::PaperPlaneEffectController>();
  });
  scope.Build();
  auto& factory = scope.Get<board::PaperPlaneEffectFactory>();
  auto* effect = dynamic_cast<board_view::PaperPlaneEffectController*>(factory.Create(board::PaperPlaneEffectData{}));
  ASSERT_NE(effect, nullptr);
  // The suffix marks an instantiated copy, so the factory did not hand out the template itself.
  EXPECT_TRUE(effect->gameObject().Name().find("(Clone)") != std::string::npos);
  // A template that is not there fails when the factory is first used, not while the scope is built.
  EXPECT_THROW(scope.Get<board::RocketEffectFactory>().Create(board::RocketEffectData{}),
               std::runtime_error);
}

}  // namespace
}  // namespace tilvane::board
