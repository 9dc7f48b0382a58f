/*
 * Spawns the parrot's entrance against small hand-written skeleton catalogues and checks how long
 * it stays in the scene. The catalogue in use is shared state, so a test installs it before Create
 * and the fixture resets it afterwards. The factory makes the parrot, and Entrance looks it up
 * afresh in the running engine, so the checks follow the scene and not a stored pointer. One test
 * runs three entrances in turn on one factory, whose count therefore keeps rising.
 */
#include <gtest/gtest.h>

#include <string>

#include "board_view/ParrotEntranceAnimationController.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonCatalogue.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

class ParrotEntranceTest : public testing::HarnessTest {
 protected:
  void TearDown() override { anim::SkeletonCatalogue::Reset(); }
  static void Catalogue(const std::string& animations) {
    anim::SkeletonCatalogue::SetShared(
        anim::SkeletonCatalogue::Parse(R"({"skeletons": {"parrot": {"animations": {)" + animations + "}}}}"));
  }
  static ParrotEntranceAnimationController* Entrance() {
    // A parrot already marked for destruction is passed over, so null means gone or on its way
    // out.
    for (auto* view : engine::Engine::Current().FindObjectsOfType<ParrotEntranceAnimationController>())
      if (!view->gameObject().IsDestroying()) return view;
    return nullptr;
  }
};

// Each entrance flies once over the board and is gone when its flight completes; one whose skeleton has no
// flight goes at once, and a level that ends mid-flight takes the parrot with nothing left to touch it.
TEST_F(ParrotEntranceTest, TheParrotFliesOnceAndLeavesWhenItsFlightCompletes) {
  Catalogue(R"("parrot_idle": 1.2, "fly": 1.5)");
  ParrotEntranceView factory;
  factory.Create();
  harness.Frame();
  ParrotEntranceAnimationController* entrance = Entrance();
  ASSERT_NE(entrance, nullptr);
  const anim::TrackEntry* fly = entrance->parrot->GetAnimationState().GetCurrent(0);
  ASSERT_NE(fly, nullptr);
  EXPECT_EQ(fly->AnimationName(), "fly");
  EXPECT_FALSE(fly->Loop);
  // This stops at about 1.2 s of a 1.5 s flight; the next 0.5 s reaches about 1.7 s and passes its
  // end.
  harness.RunFor(1.2);
  EXPECT_NE(Entrance(), nullptr) << "still flying";
  harness.RunFor(0.5);
  EXPECT_EQ(Entrance(), nullptr);
  EXPECT_EQ(factory.CreatedCount, 1);

  factory.Create();
  harness.Frame();
  ASSERT_NE(Entrance(), nullptr);
  // Destroyed in mid-air. The 2 s that follow outlast the 1.5 s flight, so a completion still
  // pending would come due here, after its parrot is gone.
  harness.Engine().DestroyImmediate(Entrance()->gameObject());
  harness.RunFor(2.0);
  EXPECT_EQ(Entrance(), nullptr);

  // The same skeleton, now with its idle animation but no "fly".
  Catalogue(R"("parrot_idle": 1.2)");
  factory.Create();
  harness.Frame();
  harness.Frame();
  EXPECT_EQ(Entrance(), nullptr) << "without its flight the parrot does not stay";
  EXPECT_EQ(factory.CreatedCount, 3);
}

}  // namespace
}  // namespace tilvane::board_view
