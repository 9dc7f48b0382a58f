#include <gtest/gtest.h>

#include "app/services/CoroutineHandler.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoreMetaData.h"
#include "app/services/LogHelper.h"
#include "board/model/core/SessionEntityData.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/entities/DefaultItemStrategy.h"
#include "board/model/entities/ExplosiveItemStrategy.h"
#include "board/model/entities/ItemFacade.h"
#include "board/model/entities/ItemStrategyHelper.h"
#include "board/model/entities/TileStrategyHelper.h"
#include "board/systems/BoardBorderFactory.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/ItemFactory.h"
#include "board/systems/SlotAttachmentFactory.h"
#include "board/systems/SlotFactory.h"
#include "board/systems/TileFactory.h"
#include "board/testing/BoardTestScope.h"
#include "board_view/AppleBasketTargetController.h"
#include "board_view/BoardInstaller.h"
#include "board_view/BoardViewTemplates.h"
#include "board_view/FlowerPotController.h"
#include "board_view/FlowerPotPresentationHandler.h"
#include "board_view/ItemFacadeView.h"
#include "board_view/ItemInstaller.h"
#include "board_view/NonPoolableItemSpawner.h"
#include "board_view/PoolableItemSpawner.h"
#include "board_view/FadeController.h"
#include "board_view/FrameController.h"
#include "board_view/HighlightController.h"
#include "board_view/SlotBorderController.h"
#include "board_view/SlotFacade.h"
#include "board_view/ViewItemStrategies.h"
#include "board_view/ViewScope.h"
#include "board_view/WoolController.h"
#include "board_view/WoolPresentationHandler.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonCatalogue.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

// The board scope with the construction's factories, and the level scene's view factories on demand.
class BoardConstructionTest : public tilvane::testing::HarnessTest {
 protected:
  // Sprite names are short tags, so that a border piece can be recognised by its text alone. The
  // prefab paths only need to differ from one another, because the templates are registered under
  // them when views are wanted.
  explicit BoardConstructionTest(bool withViews = true) {
    layouts.BorderOffset = 0.5f;
    // Neighbouring cells lie 1.1 apart, a slot of 1 plus padding of 0.1. The expected positions
    // further down are worked out from these numbers.
    layouts.SlotSize = {1.0f, 1.0f};
    layouts.SlotsPadding = 0.1f;
    layouts.SideBorderSpriteInfo = "side";
    layouts.InnerCornerBorderSpriteInfo = "inner";
    layouts.OuterCornerBorderSpriteInfo = "outer";
    layouts.CrossCornerBorderSpriteInfo = "cross";
    prefabs.Slot = "Test\\Slot";
    prefabs.SlotBorder = "Test\\SlotBorder";
    prefabs.itemStack = "Test\\ItemStack";
    prefabs.beadItem = "Test\\BeadItem";
    prefabs.explosiveItem = "Test\\ExplosiveItem";
    // A level with regions pre-makes its rocket particles.
    prefabs.rocketTargetParticle = "Test\\RocketTarget";
    di::DiContainer& c = scope.Container();
    c.Bind<LayoutsConfig>().FromInstance(layouts);
    c.Bind<CoreGamePrefabs>().FromInstance(prefabs);
    c.Bind<app::CoreMetaData>().FromInstance(meta);
    c.Bind<app::Match3PresentationParameters>().FromInstance(presentation);
    c.BindInterfacesAndSelfTo<ItemStrategyHelper>().AsSingle();
    c.BindInterfacesAndSelfTo<TileStrategyHelper>().AsSingle();
    c.BindInterfacesAndSelfTo<EntityCreationHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<ItemFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<TileFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<SlotAttachmentFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<SlotFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<BoardBorderFactory>().AsSingle();
    // The view installer goes into the same container as the board's factories, so making a slot
    // or an item in a test also makes its view.
    if (withViews) {
      board_view::BoardViewTemplates::Register(prefabs, scope.items);
      c.Install<board_view::BoardInstaller>();
    }
  }

  // Layer 2 matters only together with byLayer: there a {1, 1} model facing top ends up with one
  // slave, in the cell above it. The scope owns the returned model, so a record or an item may
  // point to it for the whole test.
  ItemModel& Composite(Int2 size, bool byLayer = false) {
    ItemModel model;
    model.itemType = ItemType::Box;
    model.isComposite = true;
    model.compositeSize = size;
    model.hasCompositionSizeBasedOnLayer = byLayer;
    model.layer = 2;
    return scope.OwnItemModel(model);
  }
  // Adds only the record. The slot itself appears when SlotFactory::Generate goes through the
  // level, so a call after that gives no slot by itself.
  SlotModel& Cell(Int2 coord) {
    SlotModel& record = scope.level.slots.emplace_back();
    record.coord = coord;
    return record;
  }
  // Reads the cells in the order of the slave list, which the tests compare as well. The slot
  // needs a stack whose top item has its composition data set up, and the slaves must still be
  // alive, because the weak pointers are locked without a check.
  std::vector<Int2> SlavesOf(Int2 coord) {
    std::vector<Int2> cells;
    for (const auto& slave : scope.Slots().Get(coord).CurrentItemStack->Top()->CompositionData().Slaves)
      cells.push_back(slave.lock()->Parent()->ParentSlot()->Coord);
    return cells;
  }

  // The bound objects are declared ahead of the scope. Members are destroyed in reverse order, so
  // the scope and its container go first, while everything bound from an instance still exists.
  LayoutsConfig layouts;
  CoreGamePrefabs prefabs;
  app::CoreMetaData meta;
  app::Match3PresentationParameters presentation;
  testing::BoardTestScope scope{6, 6};
};

// With a pitch of 1.1 and a start of 0.5, column 2 lies at 0.5 + 2 * 1.1 = 2.7 and row 3 at 0.5 +
// 3 * 1.1 = 3.8.
TEST_F(BoardConstructionTest, CellsAreNamedAndPlacedByTheLayout) {
  Cell({2, 3});
  scope.Get<SlotFactory>().Generate();
  const Slot& slot = scope.Slots().Get({2, 3});
  ASSERT_NE(slot.Facade, nullptr);
  EXPECT_EQ(slot.Facade->gameObject().Name(), "Slot(2,3)");
  EXPECT_NEAR(slot.Position.x, 2.7f, 1e-5f);
  EXPECT_NEAR(slot.Position.y, 3.8f, 1e-5f);
}

// Two cells are needed: if the views shared one scope, both could hold the same slot or the same
// controllers, and a single cell would not show it.
TEST_F(BoardConstructionTest, EachCellsViewIsMadeInAScopeOfItsOwnWithItsCellAndItsParts) {
  for (Int2 coord : {Int2(0, 0), Int2(1, 0)}) Cell(coord);
  scope.Get<SlotFactory>().Generate();
  for (Int2 coord : {Int2(0, 0), Int2(1, 0)}) {
    Slot& slot = scope.Slots().Get(coord);
    auto* facade = dynamic_cast<board_view::SlotFacade*>(slot.Facade);
    ASSERT_NE(facade, nullptr) << coord.ToString();
    EXPECT_EQ(facade->slot, &slot) << coord.ToString();
    // Comparing the owning objects by address proves that each controller sits on this cell's
    // view. A controller resolved from another cell's view would be non-null too.
    for (const engine::Component* part : std::initializer_list<const engine::Component*>{
             facade->highlightController, facade->fadeController, facade->frameController}) {
      ASSERT_NE(part, nullptr) << coord.ToString();
      EXPECT_EQ(&part->gameObject(), &facade->gameObject()) << coord.ToString() << ": the view's own part";
    }
    EXPECT_EQ(facade->highlightController->slot, &slot) << coord.ToString();
  }
}

// The cell missing at (1, 1) lies between two neighbours of (0, 0), which is what calls for the
// inner corner. The total is one inner corner, two sides and five outer corners.
TEST_F(BoardConstructionTest, AnLOfThreeCellsGetsEightBorderPieces) {
  for (Int2 coord : {Int2(0, 0), Int2(1, 0), Int2(0, 1)}) Cell(coord);
  scope.Get<SlotFactory>().Generate();
  // Borders come after the slots, because the kind of each piece depends on which neighbouring
  // cells exist.
  scope.Get<BoardBorderFactory>().Generate();
  std::vector<std::string> pieces;
  for (engine::GameObject* border : scope.Slots().GetAllBorders()) {
    const auto* piece = border->GetComponent<board_view::SlotBorderController>();
    ASSERT_NE(piece, nullptr);
    const auto& sprite = *piece->spriteRenderer;
    // The cast cuts off the fraction, so a rotation of 269.9 would read as 269 and fail the
    // comparison.
    pieces.push_back(sprite.sprite + " " + std::to_string(static_cast<int>(border->transform().LocalRotation())));
  }
  // The vectors are compared element by element, so the order counts too: cell by cell in the
  // order of the records, and within a cell in the order in which its pieces are made.
  const std::vector<std::string> expected{"inner 180", "side 270", "side 0",    "outer 180",  // (0,0)
                                          "outer 0",   "outer 270",                           // (1,0)
                                          "outer 0",   "outer 90"};                           // (0,1)
  EXPECT_EQ(pieces, expected);
}

TEST_F(BoardConstructionTest, CompositesGetSlavesInTheCellsTheyCover) {
  for (int x = 0; x < 6; ++x)
    for (int y = 0; y < 6; ++y) Cell({x, y});
  // The composite is attached in a second pass, once all 36 records exist. Generate then has every
  // covered cell at hand when it lays out the slaves.
  for (SlotModel& record : scope.level.slots) {
    if (record.coord == Int2(1, 4)) record.items = {&Composite({2, 3})};
  }
  scope.Get<SlotFactory>().Generate();
  // A size of {2, 3} covers six cells, and the master takes (1, 4), which leaves five. The area
  // runs right and down from the master: first the rest of column 1, then column 2 from the top.
  EXPECT_EQ(SlavesOf({1, 4}), (std::vector<Int2>{{1, 3}, {1, 2}, {2, 4}, {2, 3}, {2, 2}}));
}

TEST_F(BoardConstructionTest, ALayerBasedCompositeFacingTopCoversTheCellAbove) {
  for (Int2 coord : {Int2(3, 3), Int2(3, 4)}) Cell(coord);
  // The slots are generated empty here, and the stack is made by hand afterwards, so that its
  // direction can be set before the composition is worked out.
  scope.Get<SlotFactory>().Generate();
  ItemModel& model = Composite({1, 1}, true);
  auto& creation = scope.Get<EntityCreationHandler>();
  const ItemModel* models[] = {&model};
  auto stack = creation.CreateItemStackForSlot(scope.Slots().Get({3, 3}), models);
  // The direction has to be in place before SetupItemStackCompositionData, since the covered cells
  // follow from it. Top means a larger y, hence (3, 4) from (3, 3).
  stack->Top()->Direction = Side::Top;
  scope.Get<ItemFactory>().SetupItemStackCompositionData(*stack);
  EXPECT_EQ(SlavesOf({3, 3}), (std::vector<Int2>{{3, 4}}));
}

TEST_F(BoardConstructionTest, AStackInAnOccupiedSlotReplacesTheOldOne) {
  Cell({0, 0});
  scope.Get<SlotFactory>().Generate();
  auto& creation = scope.Get<EntityCreationHandler>();
  ItemModel box;
  box.itemType = ItemType::Box;
  box.layer = 1;
  // The local box goes out of use as soon as the scope has its own model. The array then points at
  // the model that lives as long as the scope.
  const ItemModel* models[] = {&scope.OwnItemModel(box)};
  Slot& slot = scope.Slots().Get({0, 0});
  // Both calls use the same model, so only the identity of the stacks can tell the old one from
  // the new one. Holding first keeps the replaced stack alive for the IsDestroyed check.
  auto first = creation.CreateItemStackForSlot(slot, models);
  auto second = creation.CreateItemStackForSlot(slot, models);
  EXPECT_EQ(slot.CurrentItemStack, second);
  EXPECT_TRUE(first->IsDestroyed());
  EXPECT_TRUE(scope.Frame<HitData>().DestroyedItems.empty()) << "the old items are not listed as destroyed";
  // Replacing a stack does not take its item off the frame's list of created objects, so both
  // boxes are counted although one is gone.
  EXPECT_EQ(scope.Frame<CreatedObjectsData>().Items.size(), 2u);

  // A lone colourless box: replacing its coloured item only adds.
  ItemModel bead;
  bead.itemType = ItemType::BlueBead;
  bead.color = BeadColor::Blue;
  bead.layer = 1;
  creation.ReplaceWithColoredItemInItemStack(scope.OwnItemModel(bead), *second);
  // The box stays and the bead joins it, taking the stack from one item to two.
  EXPECT_EQ(second->Items().size(), 2u);
  EXPECT_FALSE(second->IsDestroyed());
}

// Each new piece lists its kind and its parent kind among the level's created kinds, a kind seen before (as either)
// included, and nothing else.
TEST_F(BoardConstructionTest, TheLevelListsTheKindAndParentKindOfEveryPieceMade) {
  Cell({0, 0});
  scope.Get<SlotFactory>().Generate();
  auto& creation = scope.Get<EntityCreationHandler>();
  // Held by reference, so each check sees the session's current set rather than a snapshot from
  // before the first piece.
  auto& created = scope.Session<SessionEntityData>().CreatedItemTypes;
  ASSERT_TRUE(created.empty());
  auto model = [&](ItemType type, ItemType parent) -> const ItemModel& {
    ItemModel made;
    made.itemType = type;
    made.parentItemType = parent;
    made.layer = 1;
    return scope.OwnItemModel(made);
  };
  struct Case {
    ItemType type, parent;
    std::unordered_set<ItemType> listed;
  };
  // Rows build on one another: each lists the whole set after its piece, not just what the piece
  // added. The set grows through sizes 2, 2, 3, 4, 4 and 6, so the order of the rows must not be
  // changed without new expectations.
  const std::vector<Case> cases = {
      {ItemType::BlueBead, ItemType::Bead, {ItemType::BlueBead, ItemType::Bead}},
      {ItemType::BlueBead, ItemType::Bead, {ItemType::BlueBead, ItemType::Bead}},
      // A known parent under a new kind, then a known kind under a new parent.
      {ItemType::RedBead, ItemType::Bead, {ItemType::BlueBead, ItemType::Bead, ItemType::RedBead}},
      {ItemType::RedBead, ItemType::Box, {ItemType::BlueBead, ItemType::Bead, ItemType::RedBead, ItemType::Box}},
      // Both seen before, but never together.
      {ItemType::Box, ItemType::BlueBead, {ItemType::BlueBead, ItemType::Bead, ItemType::RedBead, ItemType::Box}},
      {ItemType::Bomb, ItemType::ExplosiveItem,
       {ItemType::BlueBead, ItemType::Bead, ItemType::RedBead, ItemType::Box, ItemType::Bomb, ItemType::ExplosiveItem}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const ItemModel* models[] = {&model(cases[i].type, cases[i].parent)};
    // Every piece goes into the same slot and so replaces the one before it. The kinds of replaced
    // pieces stay listed.
    creation.CreateItemStackForSlot(scope.Slots().Get({0, 0}), models);
    EXPECT_EQ(created, cases[i].listed) << "after piece " << i;
  }
}

TEST_F(BoardConstructionTest, ItemTemplatesGetTheirKindsStrategyAndSpawner) {
  // The strategy flags name exact types. BlueBead has both false, which asks for a strategy of
  // some third type and not for a missing one, as the null check in the loop applies to it as
  // well.
  struct Case {
    ItemType itemType;
    bool defaultStrategy, explosiveStrategy, pooled;
  };
  const Case cases[] = {
      {ItemType::Butterfly, true, false, false},
      {ItemType::Rocket, true, false, false},
      {ItemType::SuperRainbowBall, true, false, false},
      {ItemType::Rainbow, false, true, true},
      {ItemType::BlueBead, false, false, true},
      {ItemType::Box, true, false, false},
  };
  Items templates;
  std::vector<ItemModel> models;
  models.reserve(std::size(cases));
  for (const Case& k : cases) {
    ItemModel& model = models.emplace_back();
    model.itemType = k.itemType;
    model.parentItemType = k.itemType;
    model.prefab = "Test\\Kind" + std::to_string(static_cast<int>(k.itemType));
  }
  // Pointers are taken only after the vector is full, so no growth can leave them dangling. For
  // the same reason nothing may be added to models after this.
  for (const ItemModel& model : models) templates.allItems.push_back(&model);
  // The constructor's registration ran before these models existed, so their prefab paths need one
  // of their own before Instantiate can find them.
  board_view::BoardViewTemplates::Register(prefabs, templates);
  auto& views = scope.Get<board_view::ViewScopes>();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& k = cases[i];
    engine::GameObject& root = engine::Resources::Instantiate(models[i].prefab, nullptr);
    // Each root gets its own view container below the scope's container. What the installer binds
    // for one kind therefore cannot answer for the next kind in the loop.
    di::DiContainer& view = views.Build<board_view::ItemInstaller>(root, scope.Container());
    const int kind = static_cast<int>(k.itemType);
    // The two checks belong together: exactly one of the spawners may be bound, so a kind with
    // both or with neither fails.
    EXPECT_EQ(view.TryResolve<board_view::PoolableItemSpawner>() != nullptr, k.pooled) << kind;
    EXPECT_EQ(view.TryResolve<board_view::NonPoolableItemSpawner>() != nullptr, !k.pooled) << kind;
    const IItemStrategy* strategy = view.Resolve<ItemFacade>().Strategy;
    ASSERT_NE(strategy, nullptr) << kind;
    // typeid on the dereferenced pointer compares the object's real type, so a strategy derived
    // from DefaultItemStrategy would not count as the default one.
    EXPECT_EQ(typeid(*strategy) == typeid(DefaultItemStrategy), k.defaultStrategy) << kind;
    EXPECT_EQ(typeid(*strategy) == typeid(ExplosiveItemStrategy), k.explosiveStrategy) << kind;
  }
}

TEST_F(BoardConstructionTest, OnlyItemsMadeAfterTheFirstFillPlayCreation) {
  // The creation animation lasts 0.2 seconds here, which sets how long the test has to run before
  // the track can be empty again. The catalogue is shared state and is reset in the last line.
  anim::SkeletonCatalogue::SetShared(
      anim::SkeletonCatalogue::Parse(R"({"skeletons": {"box": {"animations": {"idle_1": 1.0, "creation": 0.2}}}})"));
  for (Int2 coord : {Int2(0, 0), Int2(1, 0)}) Cell(coord);
  scope.Get<SlotFactory>().Generate();
  ItemModel box;
  box.itemType = ItemType::Box;
  box.layer = 1;
  box.prefab = "Test\\Box";
  box.skeletonDataAsset = "box";
  ItemModel& model = scope.OwnItemModel(box);
  scope.items.allItems.push_back(&model);
  // The box must be in the item list and its template registered before the first stack is
  // created, because its view comes from the prefab path.
  board_view::BoardViewTemplates::Register(prefabs, scope.items);
  const ItemModel* models[] = {&model};
  auto create = [&](Int2 coord) {
    return scope.Get<EntityCreationHandler>().CreateItemStackForSlot(scope.Slots().Get(coord), models);
  };
  // An empty string stands for a missing view, a missing skeleton and an idle track alike. The
  // first empty result therefore proves little alone; the later "creation" shows that views and
  // skeletons are really there.
  auto track1 = [](const ItemStack& stack) {
    auto* view = dynamic_cast<board_view::ItemFacadeView*>(stack.Top()->Facade);
    auto* skeleton = view ? view->gameObject().GetComponentInChildren<anim::SkeletonAnimation>(true) : nullptr;
    auto* entry = skeleton ? skeleton->GetAnimationState().GetCurrent(1) : nullptr;
    return entry ? entry->AnimationName() : std::string();
  };
  auto first = create({0, 0});
  EXPECT_EQ(track1(*first), "") << "the first fill shows its items as they are";
  // Set by hand, since no level start runs here. Both items share model and prefab, so this flag
  // and the cell are all that differ between the two creations.
  scope.Session<LevelData>().IsInitialGenerationDone = true;
  auto later = create({1, 0});
  EXPECT_EQ(track1(*later), "creation");
  // Runs for 0.3 seconds, longer than the 0.2 of the animation.
  harness.RunFor(0.3);
  EXPECT_EQ(track1(*later), "") << "the track is emptied once creation has played";
  anim::SkeletonCatalogue::Reset();
}

// The wool mechanic's list of path pieces, and apples flying out of baskets, as counts.
struct WoolPaths final : board::IWoolPathRegistry {
  void AddPathObjectController(Int2 coord, engine::Component*) override { cells.push_back(coord); }
  std::vector<Int2> cells;
};
// Counts the requests and returns null instead of a controller, so no apple object is made and
// nothing flies.
struct AppleFlights final : di::IFactory<board_view::AppleBasketTargetController*, engine::Vector3> {
  explicit AppleFlights(int& count) : _count(count) {}
  board_view::AppleBasketTargetController* Create(engine::Vector3) override {
    ++_count;
    return nullptr;
  }
  // Refers to the fixture's counter. The factory itself is handed over to the container, where a
  // test could not easily read a count of its own.
  int& _count;
};

class ObstacleViewTest : public BoardConstructionTest {
 protected:
  // Runs after the base constructor, so the slot, item and tile factories are already bound. It
  // adds only records for the full 6 by 6 board; the slots wait for the first Make.
  ObstacleViewTest() {
    di::DiContainer& c = scope.Container();
    c.Bind<app::CoroutineHandler>().FromInstance(
        engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>());
    c.BindInterfacesAndSelfTo<board_view::WoolPresentationHandler>().AsSingle();
    c.Bind<board::IWoolPathRegistry>().FromInstance(paths);
    c.BindFactory<board_view::AppleBasketTargetController::Factory>().FromRecipe(
        [this](di::DiContainer&) { return std::make_unique<AppleFlights>(apples); });
    for (int x = 0; x < 6; ++x)
      for (int y = 0; y < 6; ++y) Cell({x, y});
  }

  // A view of the kind in the cell, through the board's own creation.
  Item* Make(ItemType itemType, Int2 coord, std::int32_t layer, Side direction = Side::Null) {
    // Generation is put off until the first item is wanted, which leaves a test time to fill in
    // the level number, regions and wool records. Later calls must not generate again, or the
    // slots would be made twice.
    if (!_generated) {
      board_view::BoardViewTemplates::Register(prefabs, scope.items);
      scope.Get<SlotFactory>().Generate();
      _generated = true;
    }
    ItemModel model;
    model.itemType = itemType;
    model.layer = layer;
    model.prefab = "Test\\Kind" + std::to_string(static_cast<int>(itemType));
    ItemModel& owned = scope.OwnItemModel(model);
    // A list of its own, so that only the new model is registered and not the models of earlier
    // calls.
    Items kind;
    kind.allItems.push_back(&owned);
    board_view::BoardViewTemplates::Register(prefabs, kind);
    const ItemModel* models[] = {&owned};
    // The direction and layer travel in the custom data beside the model. Side::Null is the
    // default for kinds whose facing does not matter to the test.
    const std::vector<CustomItemData> custom{{itemType, direction, layer}};
    // The raw pointer stays valid only while the stack in the slot lives, so a second Make in the
    // same cell leaves the earlier pointer unusable.
    return scope.Get<EntityCreationHandler>().CreateItemStackForSlot(scope.Slots().Get(coord), custom, models)->Top();
  }
  // The item must have a facade. One of another type makes the reference cast throw std::bad_cast,
  // which fails the test at once.
  static engine::GameObject& ViewOf(const Item& item) {
    return dynamic_cast<board_view::ItemFacadeView&>(*item.Facade).gameObject();
  }

  WoolPaths paths;
  int apples = 0;

 private:
  bool _generated = false;
};

TEST_F(ObstacleViewTest, AWoolWithoutARecordForItsCellLogsAndLaysNoPath) {
  scope.level.levelNumber = 7;
  Region& region = scope.level.regions.emplace_back();
  for (int x = 0; x < 6; ++x)
    for (int y = 0; y < 6; ++y) region.slotsCoord.push_back({x, y});
  // The record runs from (1, 1) to (4, 1), with the path cells (2, 1) and (3, 1) between. No
  // record starts at (0, 5), where the first wool is placed.
  region.woolsData.push_back({{1, 1}, {4, 1}, {{2, 1}, {3, 1}}});
  std::vector<std::string> errors;
  auto previous = app::LogHelper::SetSink([&](core::LogLevel level, std::string_view message) {
    if (level == core::LogLevel::Error) errors.emplace_back(message);
  });
  Make(ItemType::Wool, {0, 5}, 1);
  // The old sink is put back before the first assertion. A failed ASSERT returns from the test,
  // and the lambda still installed would then refer to a destroyed errors vector.
  app::LogHelper::SetSink(previous);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("(0, 5)"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("level 7"), std::string::npos) << errors[0];
  EXPECT_TRUE(paths.cells.empty());

  auto wool = Make(ItemType::Wool, {1, 1}, 1);
  // Only the second wool adds cells, and only those between its ends. Its path leads towards
  // larger x, so the tail is on the right.
  EXPECT_EQ(paths.cells, (std::vector<Int2>{{2, 1}, {3, 1}}));
  EXPECT_EQ(ViewOf(*wool).GetComponentInChildren<board_view::WoolController>(true)->TailSide, Side::Right);
}

// A row of three pots with one on the middle one: each background joins its side neighbours, and only a pot
// with another above shows the joint.
TEST_F(ObstacleViewTest, AFlowerPotsBackgroundJoinsItsNeighbours) {
  // The last pot at (4, 0) is cut off by the gap at (3, 0), so it shows what a pot without
  // neighbours looks like.
  const std::vector<Int2> cells{{0, 0}, {1, 0}, {2, 0}, {1, 1}, {4, 0}};
  std::vector<Item*> pots;
  for (Int2 cell : cells) pots.push_back(Make(ItemType::FlowerPot, cell, 1));
  board_view::FlowerPotPresentationHandler handler;
  // Backgrounds are set up in a second loop, when all pots stand. Done straight after each Make,
  // the pot at (0, 0) would find no neighbour and come out single.
  for (Int2 cell : cells) handler.SetupItemBackground(scope.Slots().Get(cell));
  const auto viewOf = [&](std::size_t i) {
    auto* pot = ViewOf(*pots[i]).GetComponentInChildren<board_view::FlowerPotController>(true);
    EXPECT_NE(pot, nullptr);
    return pot;
  };
  // The sprite name tells where the neighbour is: the leftmost pot gets Right. A pot above or
  // below does not affect it, so pot 3 stays single, and the joint belongs to pot 1 underneath.
  const struct {
    std::size_t pot;
    const char* sprite;
    bool joint;
  } expected[] = {{0, "Board/FlowerPotRight", false},
                  {1, "Board/FlowerPotCenter", true},
                  {2, "Board/FlowerPotLeft", false},
                  {3, "Board/FlowerPotSingle", false},
                  {4, "Board/FlowerPotSingle", false}};
  for (const auto& e : expected) {
    board_view::FlowerPotController* pot = viewOf(e.pot);
    // A missing controller has already been recorded as a failure in viewOf; skipping it lets the
    // other pots still be checked.
    if (!pot) continue;
    ASSERT_NE(pot->spriteRenderer, nullptr);
    ASSERT_NE(pot->verticalConnection, nullptr);
    EXPECT_EQ(pot->spriteRenderer->sprite, e.sprite) << cells[e.pot].ToString();
    EXPECT_EQ(pot->verticalConnection->ActiveSelf(), e.joint) << cells[e.pot].ToString();
  }
}

TEST_F(ObstacleViewTest, AnAppleBasketSendsAnAppleForEachLayerFromSevenDown) {
  auto full = Make(ItemType::AppleBasket, {0, 0}, 9);
  full->SetLayer(8);
  EXPECT_EQ(apples, 0) << "nine and eight layers send none";
  // A second basket starts at 8, so the count of one can only come from its step down to 7.
  auto basket = Make(ItemType::AppleBasket, {1, 0}, 8);
  basket->SetLayer(7);
  EXPECT_EQ(apples, 1);
}

TEST_F(ObstacleViewTest, ARollerShutterTurnsToFaceItsSide) {
  // The angle grows by 90 from bottom through right and top to left. Each shutter takes the next
  // column, so none replaces an earlier one.
  const std::pair<Side, int> cases[] = {{Side::Left, 270}, {Side::Top, 180}, {Side::Right, 90}, {Side::Bottom, 0}};
  int x = 0;
  for (const auto& [side, degrees] : cases) {
    auto shutter = Make(ItemType::RollerShutter, {x++, 0}, 1, side);
    EXPECT_EQ(static_cast<int>(ViewOf(*shutter).transform().LocalRotation()), degrees) << static_cast<int>(side);
  }
}

}  // namespace
}  // namespace tilvane::board
