/*
 * Checks skeleton animation from parsed catalogue data to the sprite, colour and bone positions
 * that get drawn. Most tests share a small skeleton catalogue installed by the fixture, build a
 * component on it and let harness frames advance its tracks. Callbacks are attached to the entry
 * that SetAnimation returns, and the tests follow them through normal ends, time scaling,
 * inactivity, unknown names, re-initialising and destruction. The catalogue tests at the end parse
 * malformed text and load the shared catalogue without a harness.
 */
#include <string>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonCatalogue.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/HarnessTest.h"

namespace tilvane::anim {
namespace {

// "to_target" and "explosion" use the short form, in which a bare number is the duration. Bone
// positions are relative to the parent, so "target" rests at (1, 0) + (0, 2) = (1, 2).
constexpr const char* kSkeletons = R"({"skeletons": {
  "ring_box": {"sprite": "ringbox", "color": "#FF000080", "size": [2, 1.5], "skins": ["default", "gold"],
               "slots": ["body", "ring"],
               "bones": [{"name": "root", "x": 1, "y": 0}, {"name": "target", "parent": "root", "x": 0, "y": 2}],
               "animations": {"idle_1": {"duration": 1.0}, "to_target": 0.5, "explosion": 0.25}}}})";

class SkeletonAnimationTest : public testing::HarnessTest {
 protected:
  void SetUp() override { SkeletonCatalogue::SetShared(SkeletonCatalogue::Parse(kSkeletons)); }
  void TearDown() override { SkeletonCatalogue::Reset(); }

  SkeletonAnimation& Make(const std::string& skeleton) {
    auto& go = engine::GameObject::Create("view");
    // skeletonDataName must be set before the batch closes, because the component sets itself up
    // when it wakes.
    engine::Engine::ActivationBatch batch(harness.Engine());
    auto& s = go.AddComponent<SkeletonAnimation>();
    s.skeletonDataName = skeleton;
    return s;
  }
};

TEST_F(SkeletonAnimationTest, FramesDriveTheTracksAndTheStartingAnimation) {
  auto& go = engine::GameObject::Create("view");
  // A pointer, because the component is created in an inner scope. That scope has to close, and
  // with it the batch, before the component wakes and can be checked.
  SkeletonAnimation* s = nullptr;
  {
    engine::Engine::ActivationBatch batch(harness.Engine());
    s = &go.AddComponent<SkeletonAnimation>();
    s->skeletonDataName = "ring_box";
    s->startingAnimation = "idle_1";
    s->startingLoop = true;
  }
  ASSERT_TRUE(s->IsInitialized()) << "set up when it wakes";
  ASSERT_NE(s->GetAnimationState().GetCurrent(0), nullptr);
  EXPECT_EQ(s->GetAnimationState().GetCurrent(0)->AnimationName(), "idle_1");

  int completes = 0;
  // Track 2 runs beside the looping idle on track 0. The animation lasts 0.5 s, so it is
  // unfinished at 0.45 s and done at 0.55 s.
  TrackEntry* flight = s->GetAnimationState().SetAnimation(2, "to_target", false);
  // Attaching after SetAnimation is early enough, since completion comes with a later frame.
  flight->Complete += [&](TrackEntry&) { ++completes; };
  harness.RunFor(0.45);
  EXPECT_EQ(completes, 0);
  harness.RunFor(0.1);
  EXPECT_EQ(completes, 1);

  // The component's and the frame's time scales apply too.
  s->timeScale = 0.5f;
  int slow = 0;
  // At half speed the 0.25 s animation needs 0.5 s. After 0.4 s it stands at 0.2 s, after 0.55 s
  // at 0.275 s.
  s->GetAnimationState().SetAnimation(1, "explosion", false)->Complete += [&](TrackEntry&) { ++slow; };
  harness.RunFor(0.4);
  EXPECT_EQ(slow, 0);
  harness.RunFor(0.15);
  EXPECT_EQ(slow, 1);

  // Inactive views do not advance.
  int frozen = 0;
  s->GetAnimationState().SetAnimation(1, "explosion", false)->Complete += [&](TrackEntry&) { ++frozen; };
  go.SetActive(false);
  // Four times the 0.5 s this animation needs at half speed, so any progress while inactive would
  // show.
  harness.RunFor(2.0);
  EXPECT_EQ(frozen, 0);
  go.SetActive(true);
  // The time scale is still 0.5: 0.6 s moves the animation on by 0.3 s, past its 0.25 s.
  harness.RunFor(0.6);
  EXPECT_EQ(frozen, 1);
}

TEST_F(SkeletonAnimationTest, AnUnknownSkeletonIsLoggedOnceAndItsCallbacksStillRun) {
  core::LogCapture log;
  auto& a = Make("no_such_view");
  auto& b = Make("no_such_view");
  int completes = 0;
  for (SkeletonAnimation* s : {&a, &b}) {
    EXPECT_FLOAT_EQ(s->GetAnimationDuration("explosion"), 0.0f);
    EXPECT_FALSE(s->HasAnimation("explosion"));
    // An unknown animation has no length but still completes, so code waiting for it goes on. Two
    // components with a set and a queued animation each give four completions.
    s->GetAnimationState().SetAnimation(0, "explosion", false)->Complete += [&](TrackEntry&) { ++completes; };
    s->GetAnimationState().AddAnimation(0, "idle_1", false, 0.0f)->Complete += [&](TrackEntry&) { ++completes; };
  }
  harness.RunFrames(3);
  EXPECT_EQ(completes, 4);
  // Both components name the same missing skeleton, and one error covers them: the report is kept
  // per name and not per component.
  EXPECT_EQ(log.Count(core::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("no_such_view"));
  EXPECT_EQ(a.SpriteName(), "no_such_view") << "still something recognisable to draw";
}

TEST_F(SkeletonAnimationTest, BonesSkinsAndSlotsComeFromTheCatalogue) {
  auto& s = Make("ring_box");
  s.transform().SetPosition({10, 20, 0});
  s.transform().SetLocalScale({2, 2, 1});
  Bone* target = s.FindBone("target");
  ASSERT_NE(target, nullptr);
  // The same bone is returned for each lookup, so pointers can be compared.
  EXPECT_EQ(target->Parent(), s.FindBone("root"));
  // Despite its name, WorldPosition is relative to the skeleton; the object's position and scale
  // come in with GetBoneWorldPosition.
  EXPECT_EQ(target->WorldPosition(), (engine::Vector2{1, 2}));
  // Scale first, then position: (1, 2) * 2 + (10, 20) = (12, 24).
  EXPECT_EQ(s.GetBoneWorldPosition(*target), (engine::Vector3{12, 24, 0}));

  // The game aims a flight by moving the target bone onto a point of the scene.
  s.SetBoneWorldPosition(*target, {0, 0, 0});
  EXPECT_EQ(target->WorldPosition(), (engine::Vector2{-5, -10}));
  EXPECT_EQ(target->LocalPosition(), (engine::Vector2{-6, -10}));
  // Undoes the aiming and puts the bone back at its catalogue position.
  s.GetSkeleton().SetBonesToSetupPose();
  EXPECT_EQ(target->LocalPosition(), (engine::Vector2{0, 2}));
  EXPECT_EQ(s.FindBone("nose"), nullptr);

  core::LogCapture log;
  EXPECT_TRUE(s.SetSkin("gold"));
  EXPECT_FALSE(s.SetSkin("silver"));
  EXPECT_FALSE(s.SetSkin("silver"));
  EXPECT_EQ(s.GetSkeleton().Skin(), "gold") << "an unknown skin keeps the current one";
  // Both attempts at "silver" return false, but one error is logged.
  EXPECT_EQ(log.Count(core::LogLevel::Error), 1u);
  // The index is the place in the catalogue's "slots" list, with -1 for a name that is not in it.
  EXPECT_EQ(s.GetSkeleton().FindSlotIndex("ring"), 1);
  EXPECT_EQ(s.GetSkeleton().FindSlotIndex("lid"), -1);
}

TEST_F(SkeletonAnimationTest, ExposesWhatTheWorldDraws) {
  auto& s = Make("ring_box");
  s.sortingLayerName = "OverUI";
  s.sortingOrder = 3;
  s.color = {0.5f, 1, 1, 1};
  // The sprite is "ringbox" from the catalogue, not the skeleton's name "ring_box".
  EXPECT_EQ(s.AnimationSpriteName(), "ringbox") << "nothing plays: the skeleton's own sprite";
  EXPECT_EQ(s.size, (engine::Vector2{2, 1.5f}));
  s.GetAnimationState().SetAnimation(0, "idle_1", true);
  s.GetAnimationState().SetAnimation(2, "to_target", false);
  EXPECT_EQ(s.AnimationSpriteName(), "ringbox/to_target") << "the highest busy track shows";
  // The empty animation occupies track 2 without counting as busy, so the choice falls to track 0.
  s.GetAnimationState().SetEmptyAnimation(2, 0.0f);
  EXPECT_EQ(s.CurrentAnimationName(), "idle_1") << "the empty animation shows what lies below";
  // The component's colour is multiplied by the skeleton's #FF000080: red 0.5 * 1, green 1 * 0,
  // alpha 1 * 128/255.
  const engine::Color c = s.DrawColor();
  EXPECT_FLOAT_EQ(c.r, 0.5f);
  EXPECT_FLOAT_EQ(c.g, 0.0f);
  EXPECT_NEAR(c.a, 128.0f / 255.0f, 1e-6f);
}

TEST_F(SkeletonAnimationTest, ReinitialisingReleasesTheOldEntriesAndDestroyingEndsThemWithoutCompleting) {
  auto& s = Make("ring_box");
  int completes = 0, ends = 0;
  TrackEntry* e = s.GetAnimationState().SetAnimation(0, "to_target", false);
  e->Complete += [&](TrackEntry&) {
    ++completes;
    // Runs inside Initialize, so the new state must already be in place when the old entries are
    // completed; otherwise this animation would be lost.
    s.GetAnimationState().SetAnimation(1, "idle_1", true);  // as a view's callback may
  };
  // No frame has run, so the completion counted below comes from the re-initialising and not from
  // the 0.5 s passing. Entries of the old state, such as e, must not be used after this.
  s.Initialize(true);
  EXPECT_EQ(completes, 1) << "a new skeleton must not strand the old one's callbacks";
  EXPECT_EQ(s.GetAnimationState().GetCurrent(0), nullptr);
  ASSERT_NE(s.GetAnimationState().GetCurrent(1), nullptr) << "what the callback played lives on the new state";
  s.GetAnimationState().ClearTrack(1);

  TrackEntry* doomed = s.GetAnimationState().SetAnimation(0, "to_target", false);
  doomed->Complete += [&](TrackEntry&) { ++completes; };
  doomed->End += [&](TrackEntry&) { ++ends; };
  // Destruction raises End but not Complete: completes stays at the 1 from the re-initialising,
  // while ends goes to 1.
  engine::Destroy(s.gameObject());
  harness.RunFrames(1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(ends, 1);
}

TEST(SkeletonCatalogueTest, BadTextGivesAnEmptyCatalogueAndBadFieldsTheirDefaults) {
  core::LogCapture log;
  // Broken JSON, a list at the top level and a "skeletons" value that is no object: each logs one
  // error and gives a usable, empty catalogue.
  for (const char* text : {"{not json", "[1, 2]", R"({"skeletons": 3})"}) {
    auto catalogue = SkeletonCatalogue::Parse(text, "broken");
    EXPECT_EQ(catalogue->Size(), 0u) << text;
  }
  EXPECT_EQ(log.Count(core::LogLevel::Error), 3u);

  auto catalogue = SkeletonCatalogue::Parse(R"({"skeletons": {"odd": {
      "size": "big", "color": 7, "skins": [1, "a", "a"],
      "bones": [{"name": "arm", "parent": "body"}, {"x": 1}, {"name": "body"}, {"name": "body"}],
      "animations": {"spin": -2, "hop": {"duration": "long"}, "wave": {"duration": 1, "events": [
          {"name": "late", "time": 9}, {"time": 0.1}, {"name": "early", "time": 0.2}]}, "bad": []}},
    "plain": 5}})");
  auto odd = catalogue->Find("odd");
  EXPECT_EQ(odd->size, engine::Vector2::One());
  EXPECT_EQ(odd->color, engine::Color::White());
  // The number is dropped and the repeated "a" kept once.
  EXPECT_EQ(odd->skins, std::vector<std::string>{"a"});
  // Of four entries the nameless one and the second "body" are dropped, leaving "arm" at 0 and
  // "body" at 1.
  ASSERT_EQ(odd->bones.size(), 2u);
  EXPECT_EQ(odd->bones[0].parent, -1) << "a parent that comes later is refused";
  // A bad duration becomes 0 and the animation stays, so FindAnimation still returns it.
  EXPECT_FLOAT_EQ(odd->FindAnimation("spin")->duration, 0.0f);
  EXPECT_FLOAT_EQ(odd->FindAnimation("hop")->duration, 0.0f);
  EXPECT_FLOAT_EQ(odd->FindAnimation("bad")->duration, 0.0f);
  const AnimationData* wave = odd->FindAnimation("wave");
  // The nameless event is dropped. The others are ordered by time, which puts "early" at 0.2 s
  // ahead of "late", cut from 9 to the duration of 1.
  ASSERT_EQ(wave->events.size(), 2u);
  EXPECT_EQ(wave->events[0].name, "early");
  EXPECT_FLOAT_EQ(wave->events[1].time, 1.0f) << "events past the end are held at the end";
  EXPECT_TRUE(catalogue->Contains("plain"));
  EXPECT_TRUE(catalogue->Find("plain")->animations.empty());
}

TEST(SkeletonCatalogueTest, TheAuthoredCatalogueLoadsCleanly) {
  // Forget any catalogue already loaded, so that the loading happens under the log capture.
  SkeletonCatalogue::Reset();
  core::LogCapture log;
  auto catalogue = SkeletonCatalogue::Shared();
  EXPECT_GT(catalogue->Size(), 0u);
  EXPECT_EQ(log.Count(core::LogLevel::Error) + log.Count(core::LogLevel::Warning), 0u);
  EXPECT_EQ(catalogue, SkeletonCatalogue::Shared()) << "loaded once";
  SkeletonCatalogue::Reset();
}

}  // namespace
}  // namespace tilvane::anim
