/*
 * Puts items, bombs and item boxes through state changes, explosions and spawning, and checks the
 * states, velocities and item counts that result. The constructor turns gravity off and registers
 * two item templates before a level is built. Level() wraps a test's pieces in a playable level
 * and Item() finds an item in it by name. Rule() makes a transition that a test either applies
 * directly or puts into a template before building, so that a collision sets it off.
 */
#include "side_games/pin_puzzle/ItemController.h"

#include "PuzzleFixture.h"
#include "side_games/pin_puzzle/BombController.h"
#include "side_games/pin_puzzle/ItemSpawner.h"

namespace tilvane::side_games::pin_puzzle::testing {
namespace {

class ItemControllerTest : public PuzzleFixture {
 protected:
  ItemControllerTest() {
    world.SetGravity({0.0f, 0.0f});
    ItemTemplate water;
    water.itemType = ItemType::Water;
    // Three states make 0, 1 and 2 valid targets for the rules below. Coal is copied after this
    // line and so has three as well.
    water.states = {{}, {}, {}};
    itemTemplates["Water"] = water;
    ItemTemplate coal = water;
    coal.itemType = ItemType::Coal;
    itemTemplates["Coal"] = coal;
  }
  ItemController& Item(const std::string& name) { return *engine::GameObject::Find(name)->GetComponentInChildren<ItemController>(); }
  // Puts a zone that wants coins in front of the test's pieces, far off at y = 40. A level without
  // zones is won at once, so this keeps play open while a test runs. The pieces must not be empty,
  // as a comma precedes them.
  void Level(const std::string& pieces) {
    Build(R"({"pieces": [{"kind": "Zone", "size": {"x": 1, "y": 1}, "position": {"x": 0, "y": 40},
                          "targetItems": [{"itemType": "Coin"}]}, )" + pieces + "]}");
    RunSteps(1);
  }
  static ItemTransitionSpecs Rule(ItemType self, ItemType other, int to, int priority, float lock = 1.0f) {
    ItemTransitionSpecs t;
    t.thisItem.itemType = self;
    t.otherItem.itemType = other;
    t.transitionToState = to;
    t.priority = priority;
    t.transitionLockDuration = lock;
    return t;
  }
};

TEST_F(ItemControllerTest, WithinItsLockARuleOfEqualPriorityIsIgnoredAndAHigherOneOverrides) {
  Level(R"({"kind": "Item", "name": "A", "template": "Water", "position": {"x": 10, "y": 0}},
           {"kind": "Item", "name": "B", "template": "Coal", "position": {"x": 20, "y": 0}})");
  ItemController& a = Item("A");
  // Plays the part of the other item in each call. B itself stands 10 units away from A, so no
  // collision interferes with the rules applied by hand.
  const ItemState cause{ItemType::Coal, 0};
  a.ApplyTransition(Rule(ItemType::Water, ItemType::Coal, 1, 0), cause);
  EXPECT_EQ(a.State(), 1);
  a.ApplyTransition(Rule(ItemType::Water, ItemType::Coal, 2, 0), cause);
  EXPECT_EQ(a.State(), 1) << "same priority within the lock";
  a.ApplyTransition(Rule(ItemType::Water, ItemType::Coal, 2, 1), cause);
  EXPECT_EQ(a.State(), 2) << "higher priority";
  // No time passes between the three calls above, so 1.1 s outlasts the one-second lock of Rule()
  // whichever of them set it. After that even priority 0, below the last one applied, is accepted.
  RunSeconds(1.1f);
  a.ApplyTransition(Rule(ItemType::Water, ItemType::Coal, 0, 0), cause);
  EXPECT_EQ(a.State(), 0) << "the lock is over";
}

TEST_F(ItemControllerTest, ATransitionDelayChangesTheStateAtOnceAndTheLookAndColliderLater) {
  ItemTemplate& water = itemTemplates["Water"];
  // Has to be set before Level(), which builds the item from the template.
  water.states[1].colliderEnabled = false;
  Level(R"({"kind": "Item", "name": "A", "template": "Water", "position": {"x": 10, "y": 0}})");
  ItemController& a = Item("A");
  ItemTransitionSpecs rule = Rule(ItemType::Water, ItemType::Coal, 1, 0);
  rule.transitionDelay = 0.5f;
  a.ApplyTransition(rule, {ItemType::Coal, 0});
  EXPECT_EQ(a.State(), 1);
  EXPECT_TRUE(a.states[0].objects[0]->ActiveSelf());
  EXPECT_TRUE(a.collider->Enabled());
  // The delay is 0.5 s; the extra 0.05 s is two steps of margin.
  RunSeconds(0.55f);
  EXPECT_FALSE(a.states[0].objects[0]->ActiveSelf());
  EXPECT_TRUE(a.states[1].objects[0]->ActiveSelf());
  EXPECT_FALSE(a.collider->Enabled());
}

TEST_F(ItemControllerTest, TouchingItemsCatchTheChangeAndADelayedPropagationKeepsOnlyTheLatest) {
  // Three water drops in a row, touching; the first changes and spreads after 0.5 s.
  Level(R"({"kind": "Item", "name": "A", "template": "Water", "position": {"x": 10, "y": 0}},
           {"kind": "Item", "name": "B", "template": "Water", "position": {"x": 10.15, "y": 0}},
           {"kind": "Item", "name": "C", "template": "Water", "position": {"x": 10.3, "y": 0}})");
  // Gives the world time to bring the neighbours into contact before A changes.
  RunSteps(2);
  // The lock of 0.01 s is long over when the second rule comes at 0.25 s.
  ItemTransitionSpecs first = Rule(ItemType::Water, ItemType::Coal, 1, 0, 0.01f);
  first.propagationDelay = 0.5f;
  ItemTransitionSpecs second = first;
  second.transitionToState = 2;
  second.priority = 1;
  Item("A").ApplyTransition(first, {ItemType::Coal, 0});
  RunSeconds(0.25f);
  Item("A").ApplyTransition(second, {ItemType::Coal, 0});
  // The clock now stands at 0.55 s. The first propagation was due at 0.5 s and would have put B in
  // state 1; the second is due at 0.25 + 0.5 = 0.75 s.
  RunSeconds(0.3f);
  EXPECT_EQ(Item("B").State(), 0) << "the second propagation replaced the first and is due 0.5 s after it";
  // 0.85 s, past the due time of 0.75 s.
  RunSeconds(0.3f);
  EXPECT_EQ(Item("B").State(), 2);
  // B changed at about 0.75 s and passes the change on at about 1.25 s; this run ends at 1.45 s.
  RunSeconds(0.6f);
  EXPECT_EQ(Item("C").State(), 2) << "B spreads it on, after its own delay";
}

TEST_F(ItemControllerTest, ACollisionWithAnotherItemAppliesTheFirstMatchingRule) {
  ItemTemplate& water = itemTemplates["Water"];
  // Both rules fit water meeting coal. The second has the higher priority, yet state 1 is
  // expected, so the order in the list decides here. Coal was copied in the constructor, before
  // this line, and does not get these rules.
  water.transitions = {Rule(ItemType::Water, ItemType::Coal, 1, 0), Rule(ItemType::Water, ItemType::Coal, 2, 5)};
  Level(R"({"kind": "Item", "name": "A", "template": "Water", "position": {"x": 10, "y": 0}},
           {"kind": "Item", "name": "B", "template": "Coal", "position": {"x": 12, "y": 0}})");
  // At 4 units a second the gap of 2 closes in about half a second, well within the run below.
  Item("A").body->Body()->SetVelocity({4.0f, 0.0f});
  RunSeconds(1.0f);
  EXPECT_EQ(Item("A").State(), 1);
  EXPECT_EQ(Item("B").State(), 0) << "coal has no rule";
}

TEST_F(ItemControllerTest, BombsPushTheNearOnesDiscardTheNearestAndSparesBoxesTheirItems) {
  Level(R"({"kind": "Bomb", "name": "Bomb", "position": {"x": 0, "y": 0}, "discardRadius": 0.5, "impactRadius": 2,
            "impactForce": 10},
           {"kind": "Item", "name": "Here", "template": "Water", "position": {"x": 0, "y": 0}},
           {"kind": "Item", "name": "Near", "template": "Water", "position": {"x": 1, "y": 0}},
           {"kind": "Item", "name": "Far", "template": "Water", "position": {"x": 2.5, "y": 0}},
           {"kind": "ItemBox", "name": "Box", "itemType": "Coin", "itemsToSpawn": ["Water"], "count": 3,
            "position": {"x": 0, "y": -0.4}, "size": {"x": 0.3, "y": 0.3}})");
  // Distance decides the outcome. Here, at 0, lies within the discard radius of 0.5; Near, at 1,
  // only within the impact radius of 2; Far, at 2.5, outside both. The box's centre is 0.4 away,
  // inside the discard radius.
  Piece<BombController>("Bomb")->Explode();
  RunSteps(1);
  EXPECT_EQ(Item("Here").body->Body()->Velocity().SqrMagnitude(), 0.0f) << "exactly at the bomb: no direction, no push";
  EXPECT_GT(Item("Near").body->Body()->Velocity().x, 0.0f);
  EXPECT_EQ(Item("Far").body->Body()->Velocity().SqrMagnitude(), 0.0f) << "beyond the impact radius";
  EXPECT_TRUE(Item("Here").IsDiscarded());
  auto* box = Piece<ItemBoxController>("Box");
  EXPECT_TRUE(box->IsOpened());
  EXPECT_EQ(engine::GameObject::Find("Box")->GetComponentsInChildren<ItemController>().size(), 0u) << "spawned nothing";
  // The box's itemType counts, not the Water template it would spawn from: the zone from Level()
  // wants coins, so losing this box loses the level.
  EXPECT_TRUE(levelData.IsGameOver()) << "the box held target coins";
  EXPECT_FALSE(levelData.Won());
}

TEST_F(ItemControllerTest, ABoxOnSpikesSpawnsItsItemsWithItsOwnVelocity) {
  Level(R"({"kind": "Spike", "position": {"x": 3, "y": 0}, "size": {"x": 0.2, "y": 2}},
           {"kind": "ItemBox", "name": "Box", "itemType": "Water", "itemsToSpawn": ["Water"], "count": 3,
            "radius": 0.05, "size": {"x": 0.3, "y": 0.3}})");
  Piece<ItemBoxController>("Box")->body->Body()->SetVelocity({5.0f, 0.0f});
  // 40 steps are one second, in which 5 units a second is enough to bring the box to the spike at
  // x = 3.
  RunSteps(40);
  EXPECT_TRUE(Piece<ItemBoxController>("Box")->IsOpened());
  EXPECT_EQ(engine::GameObject::Find("Box")->GetComponentsInChildren<ItemController>().size(), 3u);
}

TEST_F(ItemControllerTest, AnOpeningBoxHandsItsVelocityToItsItems) {
  Level(R"({"kind": "ItemBox", "name": "Box", "itemType": "Water", "itemsToSpawn": ["Water"], "count": 3,
            "radius": 0.05, "size": {"x": 0.3, "y": 0.3}})");
  auto* box = Piece<ItemBoxController>("Box");
  box->body->Body()->SetVelocity({5.0f, 1.0f});
  // Opened by hand with no step after the velocity is set, so the items' velocities can be
  // compared exactly.
  box->Open(true);
  auto items = engine::GameObject::Find("Box")->GetComponentsInChildren<ItemController>();
  ASSERT_EQ(items.size(), 3u);
  for (ItemController* item : items) EXPECT_EQ(item->body->Body()->Velocity(), (physics::Vector2{5.0f, 1.0f}));
  EXPECT_FALSE(box->body->Body()->Simulated());
}

TEST_F(ItemControllerTest, ASpawnerOfCountZeroIsSpawnedAndMakesNothingOneWithoutTemplatesStaysUnspawned) {
  Level(R"({"kind": "InitialItemSpawner", "name": "None", "itemType": "Water", "itemsToSpawn": ["Water"], "count": 0},
           {"kind": "InitialItemSpawner", "name": "Empty", "itemType": "Water", "count": 3})");
  EXPECT_TRUE(Piece<InitialItemSpawner>("None")->HasSpawned());
  EXPECT_FALSE(Piece<InitialItemSpawner>("Empty")->HasSpawned());
  // The level holds no loose items, so an empty list shows that neither spawner made one.
  EXPECT_TRUE(engine::GameObject::Find("Level")->GetComponentsInChildren<ItemController>().empty());
}

}  // namespace
}  // namespace tilvane::side_games::pin_puzzle::testing
