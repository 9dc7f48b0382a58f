/*
 * Checks the two ways the zoom component changes the camera's size: smoothing, which brings the
 * current amount to the ideal one over the frames, and SetZoom, which runs a timed zoom and then
 * calls back. A pinch sets only the ideal amount and so goes through the smoothing.
 */
#include <gtest/gtest.h>

#include "meta/map/camera/CameraConstants.h"
#include "meta/map/camera/CameraFixture.h"

namespace tilvane::meta {
namespace {

using CameraZoomControllerTest = testing::CameraTest;

TEST_F(CameraZoomControllerTest, TheMapOpensTwoUnitsOutAndSmoothsIntoTheCamerasSize) {
  engine::GameObject& object = engine::GameObject::Create("Fresh");
  auto& fresh = object.AddComponent<CameraZoomController>();
  fresh.readTouchPinch = false;
  harness.Frame();
  EXPECT_FLOAT_EQ(fresh.IdealZoomAmount(), 5.0f);
  // The zoom starts at 5 + 2 = 7, and one frame of smoothing takes off less than half a unit.
  EXPECT_GT(fresh.ZoomAmount(), 6.5f);
  harness.RunFor(3.0);
  EXPECT_NEAR(fresh.ZoomAmount(), 5.0f, 0.01f);
  EXPECT_FLOAT_EQ(fresh.DefaultOrthoSize(), 5.0f);
}

TEST_F(CameraZoomControllerTest, AZoomBeyondTheLimitsStopsAtThem) {
  bool done = false;
  zoom->SetZoom(15.0f, [&] { done = true; });
  ASSERT_TRUE(harness.RunUntil([&] { return done; }, 600));
  EXPECT_FLOAT_EQ(zoom->ZoomAmount(), 10.0f);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 10.0f);
  zoom->SetZoomAmount(-1.0f);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 0.1f) << "a zero zoom still shows something";
}

TEST_F(CameraZoomControllerTest, AScriptedZoomTakesItsDistanceOverTheZoomSpeedAndSuspendsTheSmoothing) {
  bool done = false;
  zoom->SetZoom(CameraConstants::MinZoom, [&] { done = true; });  // 2.3 units at 4 a second
  EXPECT_TRUE(zoom->IsAutoZooming());
  // 2.3 / 4 = 0.575 s, which lies between the checks at 0.5 s and 0.65 s.
  harness.RunFor(0.5);
  EXPECT_FALSE(done);
  harness.RunFor(0.15);
  EXPECT_TRUE(done);
  EXPECT_FALSE(zoom->IsAutoZooming());
  EXPECT_FLOAT_EQ(zoom->ZoomAmount(), CameraConstants::MinZoom);

  done = false;
  // At the zoom speed the 3.3 units from 2.7 to 6 would take 0.825 s; the last argument replaces
  // that with 2 s.
  zoom->SetZoom(6.0f, [&] { done = true; }, 2.0f);
  harness.RunFor(1.9);
  EXPECT_FALSE(done) << "a custom time stands";
  harness.RunFor(0.2);
  EXPECT_TRUE(done);
}

TEST_F(CameraZoomControllerTest, SpreadingTheFingersZoomsInThroughTheSmoothingUnlessTheCameraIsLocked) {
  zoom->OnPinch({PinchPhase::Started, 0.25f});
  EXPECT_TRUE(zoom->Pinching());
  EXPECT_FLOAT_EQ(zoom->IdealZoomAmount(), 5.0f - 6.0f * 0.25f);
  harness.RunFor(2.0);
  EXPECT_NEAR(zoom->ZoomAmount(), 3.5f, 0.01f);
  // The final event still applies its delta before the pinch ends: 3.5 + 6 * 10 = 63.5, cut to the
  // limit of 10.
  zoom->OnPinch({PinchPhase::Ended, -10.0f});
  EXPECT_FALSE(zoom->Pinching());
  EXPECT_FLOAT_EQ(zoom->IdealZoomAmount(), 10.0f);

  taskData.IsCameraLocked = true;
  zoom->SetIdealZoomAmount(5.0f);
  zoom->OnPinch({PinchPhase::Started, 0.25f});
  EXPECT_FALSE(zoom->Pinching());
  EXPECT_FLOAT_EQ(zoom->IdealZoomAmount(), 5.0f);
}

TEST_F(CameraZoomControllerTest, ZoomingOutNearAnEdgePushesTheCameraInward) {
  // Allowed at size 5, where the limit is 20 - 2.8125 = 17.1875. At size 10 half the view is 5.625
  // wide, so the limit falls to 14.375 and the camera has to give way.
  move->Move({17.0f, 0.0f});
  zoom->SetIdealZoomAmount(10.0f);
  harness.RunFor(3.0);
  EXPECT_NEAR(camera->transform().Position().x, 20.0f - 10.0f * 0.5625f, 0.05f);
}

}  // namespace
}  // namespace tilvane::meta
