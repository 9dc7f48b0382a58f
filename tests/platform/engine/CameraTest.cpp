#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/HarnessTest.h"

namespace tilvane::engine {
namespace {

using testing::HarnessTest;

class CameraTest : public HarnessTest {
 protected:
  Camera& Make(const char* name, bool tagged) {
    auto& go = GameObject::Create(name);
    if (tagged) go.SetTag("MainCamera");
    return go.AddComponent<Camera>();
  }
};

// The main camera is the first living, active and enabled one tagged for it, else the first such camera;
// it follows cameras as they come, go, and are switched off within a frame.
TEST_F(CameraTest, TheMainCameraIsTheFirstTaggedLivingOneElseTheFirstLivingOne) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& side = Make("Side", false);
  EXPECT_EQ(Camera::Main(), &side) << "untagged, the only one";
  Camera& main = Make("Main", true);
  Camera& second = Make("Second", true);
  EXPECT_EQ(Camera::Main(), &main) << "the first tagged one, though made after an untagged one";

  main.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &second) << "a switched-off camera is passed over";
  second.gameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), &side) << "so is one on an inactive object";
  main.SetEnabled(true);
  EXPECT_EQ(Camera::Main(), &main);

  Destroy(main.gameObject());
  EXPECT_EQ(Camera::Main(), &side) << "one being destroyed is gone at once, before the frame ends";
  harness.Frame();
  EXPECT_EQ(Camera::Main(), &side);
  harness.Engine().DestroyImmediate(side.gameObject());
  EXPECT_EQ(Camera::Main(), nullptr) << "no camera left that is active";
  second.gameObject().SetActive(true);
  EXPECT_EQ(Camera::Main(), &second);
}

}  // namespace
}  // namespace tilvane::engine
