/*
 * Drives the motion component through scripted moves, zooms, locks and character follows, and
 * checks where the camera ends up and which callbacks run. A call starts a motion and the
 * harness's frames carry it out. The lock and the followed character are kept in taskData, so a
 * test can set them through the component or write them directly. The fake host's flags decide
 * whether a follow goes on.
 */
#include <gtest/gtest.h>

#include "meta/map/camera/CameraFixture.h"
#include "meta/map/tasks/CharacterFacade.h"
#include "platform/engine/Engine.h"

namespace tilvane::meta {
namespace {

class CameraMotionControllerTest : public testing::CameraTest {
 protected:
  CharacterFacade& Character(engine::Vector3 at) {
    engine::GameObject& object = engine::GameObject::Create("Grandma");
    object.transform().SetPosition(at);
    auto& character = object.AddComponent<CharacterFacade>();
    // The task data matches a lock by character type, so the checks with IsCameraLockedOn need
    // this set.
    character.characterType = app::CharacterType::Morvessa;
    return character;
  }
};

TEST_F(CameraMotionControllerTest, ALockedCameraRefusesWhatDoesNotIgnoreTheLockAndNeverCallsBack) {
  motion->LockCamera();
  ASSERT_TRUE(taskData.IsCameraLocked);
  int calls = 0;
  // Refused requests are dropped rather than kept for later: the count is still 0 after 3 s, and
  // reaches 2, not 4, once the two calls further down have run.
  motion->SetZoom(3.0f, [&] { ++calls; });
  motion->Move({5.0f, 5.0f}, [&] { ++calls; });
  harness.RunFor(3.0);
  EXPECT_FLOAT_EQ(zoom->ZoomAmount(), 5.0f);
  EXPECT_FLOAT_EQ(At().x, 0.0f);
  EXPECT_FLOAT_EQ(At().y, 0.0f);
  EXPECT_EQ(calls, 0);

  // The last argument ignores the lock, which stays on throughout.
  motion->SetZoom(3.0f, [&] { ++calls; }, true);
  motion->Move({5.0f, 5.0f}, [&] { ++calls; }, true);
  harness.RunFor(3.0);
  EXPECT_FLOAT_EQ(zoom->ZoomAmount(), 3.0f) << "a script that ignores the lock still zooms";
  EXPECT_NEAR(At().x, 5.0f, 1e-4);
  EXPECT_EQ(calls, 2);

  motion->UnlockCamera();
  EXPECT_FALSE(motion->IsLocked());
}

TEST_F(CameraMotionControllerTest, AShortMoveStillTakesASecondAndKeepsTheCameraDepth) {
  bool done = false;
  motion->Move({0.2f, 0.0f}, [&] { done = true; });  // 0.02 s at 10 units a second
  // The checks at 0.9 s and 1.05 s close in on the one-second minimum from both sides.
  harness.RunFor(0.9);
  EXPECT_FALSE(done);
  harness.RunFor(0.15);
  EXPECT_TRUE(done);
  EXPECT_NEAR(At().x, 0.2f, 1e-5);
  EXPECT_FLOAT_EQ(At().z, -10.0f);
}

TEST_F(CameraMotionControllerTest, ATargetOutsideTheBoxStopsTheCameraOnItsEdgeAndStillCallsBack) {
  bool done = false;
  motion->Move({100.0f, -100.0f}, [&] { done = true; });
  // The limit of 1200 frames is 20 s at 60 a second, enough even for the whole 141 units to the
  // target at 10 a second.
  ASSERT_TRUE(harness.RunUntil([&] { return done; }, 60 * 20));
  // A 40-unit box and a view of 5.625 by 10.
  EXPECT_FLOAT_EQ(At().x, 20.0f - 2.8125f);
  EXPECT_FLOAT_EQ(At().y, -20.0f + 5.0f);
}

TEST_F(CameraMotionControllerTest, ASecondMoveStopsTheFirstWhereItIsWithoutItsCallback) {
  int first = 0, second = 0;
  motion->Move({10.0f, 0.0f}, [&] { ++first; });
  // Ten units take 1 s, so the first move is under way and about halfway when the second replaces
  // it.
  harness.RunFor(0.5);
  const float stoppedAt = At().x;
  EXPECT_GT(stoppedAt, 0.0f);
  // Straight up from the stopping point: if the first move were still running, it would pull x on
  // towards 10.
  motion->Move({stoppedAt, 10.0f}, [&] { ++second; });
  harness.RunFor(3.0);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_NEAR(At().x, stoppedAt, 1e-4);
  EXPECT_NEAR(At().y, 10.0f, 1e-4);
}

TEST_F(CameraMotionControllerTest, LockingOnACharacterChasesItThenFollowsItEachFrame) {
  CharacterFacade& walker = Character({3.0f, 4.0f, 0.0f});
  motion->LockCameraOnCharacter(&walker);
  EXPECT_FALSE(taskData.IsCameraLockedOnCharacter) << "the follow starts once the camera is on the character";
  harness.RunFor(0.5);
  // The chase has to keep reading the character's position; aimed at the starting point, it would
  // end at x = 3.
  walker.transform().SetPosition({6.0f, 4.0f, 0.0f});  // it walks on while the camera chases
  ASSERT_TRUE(harness.RunUntil([&] { return taskData.IsCameraLockedOnCharacter; }, 60 * 10));
  EXPECT_EQ(taskData.CharacterToLockCameraOn.Get(), &walker);
  EXPECT_TRUE(taskData.IsCameraLockedOn(app::CharacterType::Morvessa));
  EXPECT_NEAR(At().x, 6.0f, 0.01f);

  walker.transform().SetPosition({8.0f, 2.0f, 0.0f});
  // Once following, a single frame puts the camera on the character, with no speed limit or
  // easing. Only x and y are taken over, so the depth stays -10.
  harness.Frame();
  EXPECT_FLOAT_EQ(At().x, 8.0f);
  EXPECT_FLOAT_EQ(At().y, 2.0f);
  EXPECT_FLOAT_EQ(At().z, -10.0f);
}

TEST_F(CameraMotionControllerTest, LeavingTheTaskWhileFollowingEndsTheFollowOnTheNextFrame) {
  CharacterFacade& walker = Character({3.0f, 4.0f, 0.0f});
  // Written straight to the task data, which skips the chase: the next frame already follows.
  taskData.LockCameraOnCharacter(&walker, walker.characterType);
  harness.Frame();
  EXPECT_FLOAT_EQ(At().x, 3.0f);

  host.inTask = false;
  harness.Frame();
  EXPECT_FALSE(taskData.IsCameraLockedOnCharacter);
  EXPECT_EQ(taskData.CharacterToLockCameraOn.Get(), nullptr);
  // The character moves and the task state returns before the next frame, so only the cleared lock
  // can keep the camera at 3.
  walker.transform().SetPosition({9.0f, 9.0f, 0.0f});
  host.inTask = true;
  harness.Frame();
  EXPECT_FLOAT_EQ(At().x, 3.0f) << "the camera no longer follows";

  // Outside the map the camera leaves the lock alone.
  taskData.LockCameraOnCharacter(&walker, walker.characterType);
  host.inMap = false;
  // The same value that ended the follow above, so the difference here comes from inMap alone.
  host.inTask = false;
  harness.Frame();
  EXPECT_TRUE(taskData.IsCameraLockedOnCharacter);
}

TEST_F(CameraMotionControllerTest, AFollowedCharacterThatIsDestroyedEndsTheFollow) {
  CharacterFacade& walker = Character({3.0f, 4.0f, 0.0f});
  taskData.LockCameraOnCharacter(&walker, walker.characterType);
  harness.Frame();
  ASSERT_FLOAT_EQ(At().x, 3.0f);

  engine::Destroy(walker.gameObject());
  harness.Frame();  // the character is removed at the end of this frame
  // This is the first frame in which the component finds the character gone, and it releases the
  // lock while the camera stays where it was.
  harness.Frame();
  EXPECT_FALSE(taskData.IsCameraLockedOnCharacter);
  EXPECT_FALSE(taskData.IsCameraLockedOn(app::CharacterType::Morvessa));
  EXPECT_FLOAT_EQ(At().x, 3.0f);
}

}  // namespace
}  // namespace tilvane::meta
