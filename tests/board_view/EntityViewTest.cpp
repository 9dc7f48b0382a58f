/*
 * Runs entity views on a small skeleton catalogue and checks when animations, callbacks and layer
 * changes happen. Make builds an object with a skeleton, an animation player, sprite effects, a
 * controller and a facade; items and strategies then act on it through that facade. Most tests
 * start something and step the harness clock to just before and just after the expected moment, so
 * they depend on the clip lengths in the catalogue text. The last two tests cover item stacks:
 * when an empty one is removed, and which hint clip belongs to a side.
 */
#include <string>
#include <vector>

#include "board/model/entities/DefaultTileStrategy.h"
#include "board/model/entities/ExplosiveItemStrategy.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/Tile.h"
#include "board_view/EntityAnimationController.h"
#include "board_view/EntityController.h"
#include "board_view/EntitySpineAnimationController.h"
#include "board_view/ItemFacadeView.h"
#include "board_view/ItemStackController.h"
#include "board_view/ITargetCounterLocator.h"
#include "board_view/TileFacadeView.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonCatalogue.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

// Clip lengths are in seconds, and the waits in the tests are chosen around them, so changing one
// moves the expected moments. The plain skeleton has only idle_1 and serves the cases where a clip
// is absent; tap uses the longer form because it also carries timed events.
constexpr const char* kSkeletons = R"({"skeletons": {
  "box": {"animations": {"idle_1": 1.0, "idle_2": 1.0, "idle_3": 1.0, "transition_3_to_2": 0.3,
                         "transition_2_to_1": 0.3, "explosion": 0.5, "creation": 0.2, "hit": 0.1}},
  "plain": {"animations": {"idle_1": 1.0}},
  "tool": {"skins": ["Green"], "slots": ["head", "handle"],
           "animations": {"tap": {"duration": 0.6,
                                  "events": [{"name": "hit", "time": 0.2}, {"name": "lift", "time": 0.4}]}}}}})";

// One entity view: facade, skeletal player on a skeleton, sprite effects, view controller.
struct View {
  // These are borrowed pointers to the engine's objects and must not be followed once the entity
  // has been destroyed.
  engine::GameObject* object = nullptr;
  anim::SkeletonAnimation* skeleton = nullptr;
  EntitySpineAnimationController* player = nullptr;
  EntityAnimationController* sprites = nullptr;
  EntityController* controller = nullptr;
  engine::SpriteRenderer* border = nullptr;
};

class EntityViewTest : public testing::HarnessTest {
 protected:
  // The catalogue is shared beyond this fixture, so TearDown resets it to keep these skeletons out
  // of other tests.
  void SetUp() override { anim::SkeletonCatalogue::SetShared(anim::SkeletonCatalogue::Parse(kSkeletons)); }
  void TearDown() override { anim::SkeletonCatalogue::Reset(); }

  template <class Facade>
  View Make(const std::string& skeletonName, Facade*& facade) {
    View v;
    v.object = &engine::GameObject::Create("entity");
    // The batch stays open until Make returns, so the skeleton name and the facade's fields are
    // all set before it closes.
    engine::Engine::ActivationBatch batch(harness.Engine());
    v.skeleton = &v.object->AddComponent<anim::SkeletonAnimation>();
    v.skeleton->skeletonDataName = skeletonName;
    v.player = &v.object->AddComponent<EntitySpineAnimationController>();
    v.sprites = &v.object->AddComponent<EntityAnimationController>();
    v.controller = &v.object->AddComponent<EntityController>();
    auto& child = engine::GameObject::Create("border", &v.object->transform());
    v.border = &child.AddComponent<engine::SpriteRenderer>();
    facade = &v.object->AddComponent<Facade>();
    facade->entitySpineAnimationController = v.player;
    facade->entityAnimationController = v.sprites;
    return v;
  }

  std::string Current(const View& v, int track) {
    // An empty track gives an empty string, so tests can compare names without a null check.
    auto* entry = v.skeleton->GetAnimationState().GetCurrent(track);
    return entry ? entry->AnimationName() : "";
  }
};

TEST_F(EntityViewTest, CompletionRunsOnceAfterTheAnimation) {
  ItemFacadeView* facade = nullptr;
  View v = Make("box", facade);
  int done = 0;
  v.player->Play("explosion", [&] { ++done; }, false, 0);
  harness.RunFor(0.4);
  EXPECT_EQ(done, 0);
  harness.RunFor(0.2);
  EXPECT_EQ(done, 1);

  // A looping animation completes its callback once, at its first end.
  int looped = 0;
  // One second holds three full passes of this 0.3 s clip, so a callback on every loop would count
  // 3.
  v.player->Play("transition_3_to_2", [&] { ++looped; }, true, 1);
  harness.RunFor(1.0);
  EXPECT_EQ(looped, 1);

  // Replaced before its end: still released when its own duration has passed.
  int replaced = 0;
  v.player->Play("idle_2", [&] { ++replaced; }, false, 2);
  // idle_2 is replaced at once but lasts 1.0 s, so its callback is still missing at 0.9 s and has
  // run by 1.1 s.
  v.player->Play("idle_3", {}, false, 2);
  harness.RunFor(0.9);
  EXPECT_EQ(replaced, 0);
  harness.RunFor(0.2);
  EXPECT_EQ(replaced, 1);
}

TEST_F(EntityViewTest, EveryPlayCallbackRunsOneDurationAfterItsOwnCall) {
  ItemFacadeView* facade = nullptr;
  View v = Make("box", facade);
  std::vector<std::string> runs;
  v.player->Play("explosion", [&] { runs.push_back("first"); }, false, 0);
  harness.RunFor(0.2);
  v.player->Play("explosion", [&] { runs.push_back("second"); }, false, 0);
  // The first callback is due at 0.5 s and the second at 0.7 s; the checks fall at 0.52 and 0.72
  // s. Clearing the track shows that neither depends on its entry still playing.
  v.skeleton->GetAnimationState().ClearTrack(0);
  harness.RunFor(0.32);
  EXPECT_EQ(runs, std::vector<std::string>{"first"}) << "0.5 s after the first call";
  harness.RunFor(0.2);
  EXPECT_EQ(runs, (std::vector<std::string>{"first", "second"})) << "0.5 s after the second, though the track was cleared";
}

TEST_F(EntityViewTest, MissingAnimations) {
  ItemFacadeView* facade = nullptr;
  View v = Make("plain", facade);
  EXPECT_THROW(v.player->Play("explosion"), std::invalid_argument);
  EXPECT_THROW(v.player->GetAnimationDuration("explosion"), std::invalid_argument);
  int done = 0;
  // Play throws for an absent clip, while TryPlay returns false and runs the callback inside the
  // call, so a caller waiting for completion still continues.
  EXPECT_FALSE(v.player->TryPlay("creation", [&] { ++done; }, false, 1));
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(v.player->GetAnimationDuration("idle_1"), 1.0f);
}

TEST_F(EntityViewTest, ThePlayerStretchesAnimationsSwitchesSkinsAndCallsBackOnTheNextEventOnce) {
  ItemFacadeView* facade = nullptr;
  View v = Make("tool", facade);
  v.player->SetTimeScale("tap", 1.2f);
  EXPECT_FLOAT_EQ(v.skeleton->timeScale, 0.5f) << "0.6 s played over 1.2 s";
  // Here both lengths are passed as numbers. A desired length of 0 would mean dividing by zero, so
  // the earlier 0.5 must stay.
  v.player->SetTimeScale(0.6f, 0.0f);
  EXPECT_FLOAT_EQ(v.skeleton->timeScale, 0.5f) << "no desired length keeps the speed";
  // The waits below count in unstretched clip time, so the speed goes back to 1 first.
  v.player->SetTimeScale(1.0f);

  int queued = 0;
  v.player->AddToPlayList("tap", [&] { ++queued; });
  // The skin changes while tap is queued with a callback. The 0.7 s wait covers the 0.6 s clip, so
  // the callback runs only if the change left both in place.
  EXPECT_TRUE(v.player->SetSkin("Green"));
  EXPECT_FALSE(v.player->SetSkin("Purple"));
  harness.RunFor(0.7);
  EXPECT_EQ(queued, 1) << "a new skin keeps what plays, and what waits for it";
  // The index is the position in the skeleton's slot list, with -1 for a name that is not there.
  EXPECT_EQ(v.player->GetSlotIndex("handle"), 1);
  EXPECT_EQ(v.player->GetSlotIndex("blade"), -1);

  int hits = 0;
  // tap raises events at 0.2 and 0.4 s. The checks at 0.3 and 0.5 s follow one event each, and
  // only the first may count.
  v.player->AddEventCallback([&] { ++hits; });
  v.player->Play("tap");
  harness.RunFor(0.3);
  EXPECT_EQ(hits, 1) << "the hit event";
  harness.RunFor(0.2);
  EXPECT_EQ(hits, 1) << "the callback is used up by the first event";
  // Adding 10 tells this callback apart from the used one: 1 + 10 gives 11, while a revived first
  // callback would make it 12.
  v.player->AddEventCallback([&] { hits += 10; });
  v.player->Play("tap");
  harness.RunFor(0.3);
  EXPECT_EQ(hits, 11);

  // The second tap is 0.3 s in, so it ends well within the next second and the empty animation has
  // taken over by the check.
  v.player->AddEmptyAnimation(0);
  harness.RunFor(1.0);
  EXPECT_NE(Current(v, 0), "tap") << "the empty animation follows the tap";

  v.player->FadeOut();
  EXPECT_FALSE(v.skeleton->gameObject().ActiveSelf());
  // The skeleton sits on the same object as the player, so FadeIn has to work while that object is
  // inactive.
  v.player->FadeIn();
  EXPECT_TRUE(v.skeleton->gameObject().ActiveSelf());
}

TEST_F(EntityViewTest, TimedActionsRunAfterTheDurationAndOnTeardown) {
  ItemFacadeView* facade = nullptr;
  View v = Make("box", facade);
  std::vector<int> runs;
  v.player->AddActionToRunAfterAnimationDuration("explosion", [&] { runs.push_back(1); });
  // The pending action is looked up by animation name. This one is dropped, neither queued nor put
  // in place of the first, so 2 never appears in the list.
  v.player->AddActionToRunAfterAnimationDuration("explosion", [&] { runs.push_back(2); });
  harness.RunFor(0.45);
  EXPECT_TRUE(runs.empty());
  harness.RunFor(0.1);
  EXPECT_EQ(runs, std::vector<int>{1}) << "a second registration while the name is pending is ignored";
  v.player->AddActionToRunAfterAnimationDuration("explosion", [&] { runs.push_back(3); });
  harness.RunFor(0.55);
  EXPECT_EQ(runs, (std::vector<int>{1, 3})) << "once the first ran, the name is free again";

  // idle_3 lasts 1.0 s but only one frame runs after the destruction, so the 4 can only come from
  // the teardown releasing what was pending.
  v.player->AddActionToRunAfterAnimationDuration("idle_3", [&] { runs.push_back(4); });
  engine::Destroy(*v.object);
  harness.RunFrames(1);
  EXPECT_EQ(runs, (std::vector<int>{1, 3, 4}));
}

TEST_F(EntityViewTest, DefaultItemExplosionOnARealView) {
  ItemFacadeView* facade = nullptr;
  View v = Make("box", facade);
  board::ItemStrategyHelper helper;
  board::ExplosiveItemStrategy strategy(*facade, helper);
  int done = 0;
  strategy.PlayExplosionEffect([&] { ++done; });
  EXPECT_EQ(Current(v, 0), "explosion");
  harness.RunFor(0.6);
  EXPECT_EQ(done, 1);

  ItemFacadeView* plainFacade = nullptr;
  Make("plain", plainFacade);
  board::ExplosiveItemStrategy plain(*plainFacade, helper);
  // Without an explosion clip the callback must run inside the call; no time passes before the
  // count goes from 1 to 2.
  plain.PlayExplosionEffect([&] { ++done; });
  EXPECT_EQ(done, 2);  // nothing to wait for
}

TEST_F(EntityViewTest, DefaultTileExplosionFadesTheSprites) {
  TileFacadeView* facade = nullptr;
  View v = Make("box", facade);
  board::TileStrategyHelper helper;
  board::DefaultTileStrategy strategy(*facade, helper);
  int done = 0;
  strategy.PlayExplosionEffect([&] { ++done; });
  harness.RunFor(0.25);
  // The fade takes 0.5 s, so alpha is 0.5 at 0.25 s; the tolerance of 0.05 allows 0.025 s of frame
  // drift. The border is on a child object, so the fade has to reach below the entity itself.
  EXPECT_NEAR(v.border->color.a, 0.5f, 0.05f);
  harness.RunFor(0.3);
  EXPECT_FLOAT_EQ(v.border->color.a, 0.0f);
  EXPECT_FLOAT_EQ(v.skeleton->color.a, 0.0f);
  EXPECT_EQ(done, 1);
}

TEST_F(EntityViewTest, ControllerShowsLayersWithIdleAndTransitions) {
  board::ItemModel model;
  model.itemType = board::ItemType::Box;
  model.layer = 3;
  model.skeletonDataAsset = "box";
  ItemFacadeView* facade = nullptr;
  // The view starts on the plain skeleton while the model names box, so Setup has to switch
  // skeletons before idle_3 can play.
  View v = Make("plain", facade);
  board::Item item(model, 3);
  // The facade is linked before Setup and before any hit, because layer changes reach the view
  // through it.
  item.Facade = facade;
  v.controller->Setup(item);
  EXPECT_EQ(v.skeleton->skeletonDataName, "box");
  EXPECT_EQ(Current(v, 0), "idle_3");

  item.Hit(board::HitType::Direct, board::HitCause::Match);
  EXPECT_EQ(Current(v, 0), "transition_3_to_2");
  // The transition lasts 0.3 s, so 0.05 s later the idle of the new layer must have followed by
  // itself.
  harness.RunFor(0.35);
  EXPECT_EQ(Current(v, 0), "idle_2");

  item.Hit(board::HitType::FullHit, board::HitCause::Booster);  // layer 0: the destruction shows it
  EXPECT_EQ(Current(v, 0), "idle_2");
  // Layer 0 has no idle clip of its own, so the name falls back to that of layer 1.
  EXPECT_EQ(EntityController::GetIdleAnimationName(0), "idle_1");
}

// Notes the layer changes it is told about and completes both effects at once, so nothing that
// waits for an effect can hang.
class RecordingStrategy : public board::IItemStrategy {
 public:
  std::vector<std::pair<int, bool>> changes;
  void OnSpawn(board::Item&) override {}
  void PlayMoveEffect() override {}
  void ChangeLayer(std::int32_t layer, bool isInitial) override { changes.emplace_back(layer, isInitial); }
  void PlayHitEffect(board::Action done) override { done(); }
  void PlayExplosionEffect(board::Action done) override { done(); }
  std::int32_t GetPaperPlaneCustomPoint() override { return 0; }
};

TEST_F(EntityViewTest, KindsWithTheirOwnLayerLookGetTheChanges) {
  board::ItemModel model;
  model.layer = 2;
  model.hasCustomLayerHandling = true;
  ItemFacadeView* facade = nullptr;
  View v = Make("box", facade);
  RecordingStrategy strategy;
  facade->Strategy = &strategy;
  board::Item item(model, 2);
  item.Facade = facade;
  v.controller->Setup(item);
  item.Hit(board::HitType::Direct, board::HitCause::Match);
  item.Hit(board::HitType::Direct, board::HitCause::Match);
  // Setup reports the starting layer as initial and the first hit reports 1. The second hit brings
  // the layer to 0, which is not reported.
  EXPECT_EQ(strategy.changes, (std::vector<std::pair<int, bool>>{{2, true}, {1, false}}));
}

class Counters : public ITargetCounterLocator {
 public:
  bool TryGetCounterPosition(board::TargetItem item, engine::Vector3& position) const override {
    // For any target but the ring the position is left as it was, so callers may read it only
    // after a true result.
    if (item != board::TargetItem::Ring) return false;
    position = {4.0f, 7.0f, 0.0f};
    return true;
  }
};

TEST_F(EntityViewTest, TargetBoneMovesOntoItsCounter) {
  ItemFacadeView* facade = nullptr;
  View v = Make("box", facade);
  auto& bone = engine::GameObject::Create("target", &v.object->transform());
  facade->targetBone = &bone.transform();
  Counters counters;
  v.player->SetupTargetBone(*facade, board::TargetItem::Ring);  // no locator yet: stays
  EXPECT_EQ(bone.transform().Position(), engine::Vector3(0.0f, 0.0f, 0.0f));
  v.player->targetCounterLocator = &counters;
  // The locator is set now but has no counter for a box, so the bone must stay where it is, as it
  // did without a locator.
  v.player->SetupTargetBone(*facade, board::TargetItem::Box);
  EXPECT_EQ(bone.transform().Position(), engine::Vector3(0.0f, 0.0f, 0.0f));
  v.player->SetupTargetBone(*facade, board::TargetItem::Ring);
  EXPECT_EQ(bone.transform().Position(), engine::Vector3(4.0f, 7.0f, 0.0f));
  v.player->ChangeSortingLayerAndOrder("OverUI", 1250);
  EXPECT_EQ(v.player->GetSortingLayerData().Name, "OverUI");
  EXPECT_EQ(v.player->GetSortingLayerData().Order, 1250);
}

TEST_F(EntityViewTest, AKindWithATransitionQueuePlaysItsLayerChangesOneAfterTheOther) {
  board::ItemModel model;
  model.itemType = board::ItemType::Box;
  model.layer = 3;
  model.hasLayerTransitionQueue = true;
  model.skeletonDataAsset = "box";
  ItemFacadeView* facade = nullptr;
  View v = Make("plain", facade);
  board::Item item(model, 3);
  item.Facade = facade;
  v.controller->Setup(item);
  ASSERT_EQ(Current(v, 0), "idle_3");

  item.Hit(board::HitType::Direct, board::HitCause::Match);
  EXPECT_EQ(Current(v, 0), "transition_3_to_2");
  harness.RunFor(0.1);
  // The first transition runs to 0.3 s, the second to 0.6 s, the requested hit to 0.7 s, and then
  // idle_1 loops. The checks at 0.35, 0.65 and 0.77 s each fall inside one of these stages; at the
  // time of this hit, only 0.1 s has passed.
  item.Hit(board::HitType::Direct, board::HitCause::Match);  // to 1 while the first transition plays
  int requested = 0;
  v.controller->AddAnimationToLayerAnimationsQueue("hit", [&] { ++requested; });
  EXPECT_EQ(Current(v, 0), "transition_3_to_2");
  harness.RunFor(0.25);
  EXPECT_EQ(Current(v, 0), "transition_2_to_1");
  harness.RunFor(0.3);
  EXPECT_EQ(Current(v, 0), "hit") << "requested meanwhile: after the queued transitions";
  harness.RunFor(0.12);
  EXPECT_EQ(requested, 1);
  EXPECT_EQ(Current(v, 0), "idle_1");
  EXPECT_TRUE(v.skeleton->GetAnimationState().GetCurrent(0)->Loop);
  EXPECT_FALSE(v.controller->IsPlayingTransitionAnimation());
}

TEST_F(EntityViewTest, TheLastCompletionActionPerAnimationAndTrackWins) {
  ItemFacadeView* facade = nullptr;
  View v = Make("box", facade);
  std::vector<int> runs;
  v.player->AddOnCompleteAction("creation", 1, [&] { runs.push_back(1); });
  // The same animation and track are registered twice, so this callback replaces the one above
  // instead of joining it. The clip lasts 0.2 s and the wait 0.3 s.
  v.player->AddToPlayList("creation", [&] { runs.push_back(2); }, false, 1);
  harness.RunFor(0.3);
  EXPECT_EQ(runs, std::vector<int>{2});
}

TEST_F(EntityViewTest, AStackViewGoesOnTheThirtyFirstFrameWithoutChildren) {
  auto& object = engine::GameObject::Create("stack");
  object.AddComponent<ItemStackController>();
  engine::Ref<engine::GameObject> alive(object);
  harness.RunFrames(20);
  // A child seen in a frame resets the count; this one is seen once, then leaves at that frame's end.
  engine::Destroy(engine::GameObject::Create("item", &object.transform()));
  harness.RunFrames(1);
  harness.RunFrames(30);
  EXPECT_TRUE(alive) << "30 frames without children";
  harness.RunFrames(1);
  EXPECT_FALSE(alive) << "destroyed on the 31st";
}

TEST(ItemStackHintTest, EverySideHasItsHintClip) {
  using board::Side;
  // Only the four straight sides have a directional clip; the corners listed here and Null share
  // the one that stays in place.
  const std::vector<std::pair<Side, std::string>> table = {
      {Side::Right, "HintRight"},    {Side::Top, "HintTop"},          {Side::Left, "HintLeft"},
      {Side::Bottom, "HintBottom"},  {Side::TopRight, "HintInPlace"}, {Side::BottomLeft, "HintInPlace"},
      {Side::Null, "HintInPlace"}};
  for (const auto& [side, clip] : table) EXPECT_EQ(ItemStackController::HintClipFor(side), clip);
}

}  // namespace
}  // namespace tilvane::board_view
