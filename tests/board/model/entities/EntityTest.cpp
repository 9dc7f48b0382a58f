/*
 * Checks how items and tiles answer a hit, lose layers, raise change events, look up a typed
 * strategy and take a composite item apart. The hit tests are driven by tables, and each row is
 * applied to an Item and to a Tile, so the two kinds of entity must agree. Entities are built from
 * models held in local variables that are declared before them. Listeners are added before the
 * call under test, because the tests count the events that call raises.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "TestModels.h"
#include "board/model/entities/DefaultItemStrategy.h"
#include "board/model/entities/DefaultTileStrategy.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Tile.h"

namespace tilvane::board {
namespace {

// Flags default to false, so a table row names just the ones it turns on. Designated initialisers
// must follow the declaration order, so reordering these fields breaks the rows below.
struct Flags {
  bool direct = false, side = false, sideTouch = false, full = false, mechanic = false, onlyExplosive = false;
};


// Overwrites all six hit flags on a plain box, so the values test::Plain gives them can't
// influence a case.
ItemModel WithFlags(const Flags& f) {
  ItemModel m = test::Plain(ItemType::Box);
  m.acceptsDirectHit = f.direct;
  m.acceptsSideHit = f.side;
  m.acceptsSideTouchHit = f.sideTouch;
  m.acceptsFullHit = f.full;
  m.acceptsMechanicHit = f.mechanic;
  m.onlyAcceptsExplosiveHit = f.onlyExplosive;
  return m;
}

TEST(EntityTest, HitAcceptance) {
  struct Case {
    const char* what;
    Flags flags;
    HitType type;
    HitCause cause;
    bool accepted;
  };
  // The direct flag is left off here on purpose: the mechanic flag alone has to be enough for a
  // direct hit by a gameplay mechanic.
  const Flags explosiveMechanic{.mechanic = true, .onlyExplosive = true};
  const Flags explosiveMechanicSide{.side = true, .mechanic = true, .onlyExplosive = true};
  const Flags explosiveOnly{.direct = true, .side = true, .full = true, .onlyExplosive = true};
  // Type and cause are checked together. A mechanic's side hit needs the side flag as well as the
  // mechanic flag, while its direct hit doesn't need the direct flag. MandatoryFullHit follows the
  // direct flag and not the full one: {direct, onlyExplosive} is accepted, {full} alone is
  // refused. An enum value outside the known hit types is refused even with four flags on.
  const std::vector<Case> cases = {
      {"mechanic direct without acceptsDirectHit", explosiveMechanic, HitType::Direct, HitCause::GameplayMechanic, true},
      {"mechanic side without acceptsSideHit", explosiveMechanic, HitType::Side, HitCause::GameplayMechanic, false},
      {"mechanic side with acceptsSideHit", explosiveMechanicSide, HitType::Side, HitCause::GameplayMechanic, true},
      {"match on explosive-only", explosiveOnly, HitType::Direct, HitCause::Match, false},
      {"mechanic on explosive-only", explosiveOnly, HitType::Direct, HitCause::GameplayMechanic, false},
      {"side match on explosive-only", explosiveOnly, HitType::Side, HitCause::Match, false},
      {"no cause on explosive-only", explosiveOnly, HitType::Direct, HitCause::None, false},
      {"explosive on explosive-only", explosiveOnly, HitType::Direct, HitCause::ExplosiveItem, true},
      {"booster full hit", explosiveOnly, HitType::FullHit, HitCause::Booster, true},
      {"general mandatory hit", {.direct = true, .onlyExplosive = true}, HitType::MandatoryFullHit, HitCause::GeneralHit, true},
      {"general mandatory hit without direct", {.full = true}, HitType::MandatoryFullHit, HitCause::GeneralHit, false},
      {"plain side touch", {.sideTouch = true}, HitType::SideTouch, HitCause::Match, true},
      {"plain full hit refused", {.direct = true}, HitType::FullHit, HitCause::Rainbow, false},
      {"unknown hit type", {.direct = true, .side = true, .sideTouch = true, .full = true}, static_cast<HitType>(9),
       HitCause::Match, false},
  };
  for (const Case& c : cases) {
    const ItemModel model = WithFlags(c.flags);
    const Item item(model, 1);
    EXPECT_EQ(item.DoesAcceptHit(c.type, c.cause), c.accepted) << c.what;
    // Assigning through a reference to the base copies just the EntityModel part of the item
    // model. The tile thus gets the same hit flags, and the fields that belong to TileModel itself
    // keep their defaults.
    const TileModel tileModel = [&] {
      TileModel t;
      static_cast<EntityModel&>(t) = model;
      return t;
    }();
    const Tile tile(nullptr, tileModel);
    EXPECT_EQ(tile.DoesAcceptHit(c.type, c.cause), c.accepted) << c.what << " (tile)";
  }
}

TEST(EntityTest, LayerEvents) {
  const ItemModel model = test::Plain(ItemType::Box, 2);
  Item item(model, 2);
  std::vector<bool> changes;
  int secondary = 0;
  item.OnLayerChanged.Add([&](bool isInitial) { changes.push_back(isInitial); });
  item.OnSecondaryLayerChanged.Add([&] { ++secondary; });

  item.SetLayer(2);  // same value: still raised once
  EXPECT_EQ(changes, std::vector<bool>{false});
  // A negative layer is ignored, so the layer stays 2. Zero is a valid value and is stored, but
  // this way of changing the layer raises no event, which is why the count is still 1 afterwards.
  item.ImplicitChangeLayer(-1);
  EXPECT_EQ(item.Layer(), 2);
  item.ImplicitChangeLayer(0);
  EXPECT_EQ(item.Layer(), 0);
  EXPECT_EQ(changes.size(), 1u);
  // Raises the event without a layer change and hands its argument to the listeners, so the
  // recorded list grows from {false} to {false, true}.
  item.InvokeOnLayerChanged(true);
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
  item.SetSecondaryLayer(4);
  EXPECT_EQ(item.SecondaryLayer(), 4);
  EXPECT_EQ(secondary, 1);
}

TEST(EntityTest, HitsLowerTheLayer) {
  struct Case {
    int layer;
    bool ignoreLayer;
    HitType type;
    int after;
    int events;
  };
  // A direct or side hit takes one layer: 3 becomes 2. A full hit takes the rest at once and still
  // raises one event, not three. An entity already at 0 stays there silently, and with ignoreLayer
  // even a full hit leaves 3 layers and raises nothing.
  const std::vector<Case> cases = {
      {3, false, HitType::Direct, 2, 1},           {3, false, HitType::FullHit, 0, 1},
      {3, false, HitType::MandatoryFullHit, 0, 1}, {1, false, HitType::Side, 0, 1},
      {0, false, HitType::Direct, 0, 0},           {3, true, HitType::FullHit, 3, 0},
  };
  for (const Case& c : cases) {
    ItemModel itemModel = test::Plain(ItemType::Box, c.layer);
    itemModel.ignoreLayer = c.ignoreLayer;
    Item item(itemModel, c.layer);
    int itemEvents = 0;
    item.OnLayerChanged.Add([&](bool initial) {
      // A layer lost to a hit is reported as a real change, never as the initial setting of the
      // layer.
      EXPECT_FALSE(initial);
      ++itemEvents;
    });
    item.Hit(c.type, HitCause::Match);
    EXPECT_EQ(item.Layer(), c.after);
    EXPECT_EQ(itemEvents, c.events);
    // Destruction follows from the layer alone, so the row that starts at 0 counts as destroyed
    // although its hit raised no event.
    EXPECT_EQ(item.IsDestroyed(), c.after < 1);

    TileModel tileModel = test::TileOf(TileType::Oil, c.layer);
    tileModel.ignoreLayer = c.ignoreLayer;
    Tile tile(nullptr, tileModel);
    int tileEvents = 0;
    tile.OnLayerChanged.Add([&](bool) { ++tileEvents; });
    tile.Hit(c.type, HitCause::ExplosiveItem);
    EXPECT_EQ(tile.Layer(), c.after);
    EXPECT_EQ(tileEvents, c.events);
  }
  // A full hit through FullHit() ignores ignoreLayer.
  TileModel stubborn = test::TileOf(TileType::Steam, 2);
  stubborn.ignoreLayer = true;
  Tile tile(nullptr, stubborn);
  tile.FullHit();
  EXPECT_TRUE(tile.IsDestroyed());
}

TEST(EntityTest, ItemConstructorsAndTypes) {
  ItemModel model = test::Plain(ItemType::IceBomb, 1);
  model.secondaryLayer = 6;
  model.parentItemType = ItemType::IceBomb;
  // Built directly, an item takes its secondary layer from the model, here 6. It belongs to no
  // stack yet, so its parent is null.
  const Item generated(model, 1);
  EXPECT_EQ(generated.SecondaryLayer(), 6);
  EXPECT_EQ(generated.Direction, Side::Right);
  EXPECT_EQ(generated.Parent(), nullptr);
  EXPECT_TRUE(generated.IsTypeOf({ItemType::Box, ItemType::IceBomb}));
  EXPECT_TRUE(generated.IsParentTypeOf({ItemType::IceBomb}));
  EXPECT_FALSE(generated.IsParentTypeOf({ItemType::Bead}));

  ItemModel rocket = test::Plain(ItemType::HorizontalRocket);
  rocket.explosionType = ExplosionType::HorizontalRocket;
  // Rocket acts as a family that a horizontal rocket belongs to, while VerticalRocket is a sibling
  // and doesn't match. One matching entry in the list is enough.
  EXPECT_TRUE(rocket.IsExplosionTypeOf({ExplosionType::Rocket}));
  EXPECT_FALSE(rocket.IsExplosionTypeOf({ExplosionType::VerticalRocket}));
  EXPECT_TRUE(rocket.IsExplosionTypeOf({ExplosionType::Bomb, ExplosionType::HorizontalRocket}));
}

TEST(EntityTest, TypedStrategyLookup) {
  const ItemModel model = test::Plain(ItemType::Cookie);
  Item item(model, 1);
  // Without a facade the typed lookup gives null instead of failing.
  EXPECT_EQ(item.GetEntityStrategy<DefaultItemStrategy>(), nullptr);
  ItemFacade facade;
  ItemStrategyHelper helper;
  DefaultItemStrategy strategy(facade, helper);
  // The strategy takes the facade in its constructor and the facade points back to the strategy,
  // so this link can only be set once both exist.
  facade.Strategy = &strategy;
  item.Facade = &facade;
  EXPECT_EQ(item.GetEntityStrategy<DefaultItemStrategy>(), &strategy);
  EXPECT_EQ(item.GetEntityStrategy(), &strategy);
  // A strategy of the wrong type throws, so null is left to mean that there is no strategy to
  // find.
  EXPECT_THROW(item.GetEntityStrategy<DefaultTileStrategy>(), std::bad_cast);
}

TEST(EntityTest, RemovingSlavesOfACompositeItem) {
  const ItemModel model = test::Plain(ItemType::ChocolateBox, 1);
  auto stack = ItemStack::CreateItemStack();
  auto master = stack->AddItem(model);
  // The slaves sit in another stack than their master. The link between them is the composition
  // data, not a shared stack.
  auto other = ItemStack::CreateItemStack();
  auto slave1 = other->AddSlaveItem(*master);
  auto slave2 = other->AddSlaveItem(*master);
  CompositionData data;
  data.IsComposite = true;
  // The master names itself as Master. That field is a weak pointer, so it doesn't keep the item
  // alive.
  data.Master = master;
  data.Slaves = {slave1, slave2};
  master->SetCompositionData(data);
  EXPECT_TRUE(slave1->CompositionData().IsSlave);
  EXPECT_EQ(slave1->CompositionData().Master.lock(), master);

  Item stranger(model, 1);
  // An item that isn't in the slave list is ignored, and the list keeps its two entries.
  master->RemoveSlaveItem(stranger);
  EXPECT_EQ(master->CompositionData().Slaves.size(), 2u);
  slave1->RemoveSlaveItem(*slave2);  // only a master can drop slaves
  EXPECT_TRUE(slave2->CompositionData().IsSlave);

  // Each removal clears the slave's own data too. The master stays composite while one slave is
  // left and stops being composite when the second goes: 2, 1, 0.
  master->RemoveSlaveItem(*slave1);
  EXPECT_TRUE(master->CompositionData().IsComposite);
  EXPECT_FALSE(slave1->CompositionData().IsComposite);
  master->RemoveSlaveItem(*slave2);
  EXPECT_FALSE(master->CompositionData().IsComposite);
  EXPECT_TRUE(master->CompositionData().Slaves.empty());
  EXPECT_FALSE(slave2->CompositionData().IsSlave);
  EXPECT_EQ(slave2->CompositionData().Master.lock(), nullptr);
}

}  // namespace
}  // namespace tilvane::board
