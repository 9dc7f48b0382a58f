/*
 * Checks three components that sit beside a map object: one removes it by build edition, one
 * switches costly children by visibility, and one ties its active state to a live event. The tests
 * build game objects on the harness engine, wire the component's fields, and run frames so that
 * start-up, visibility checks and destruction take effect. Where a component needs its fields at
 * start-up, it is added to an inactive object that is activated after the wiring.
 */
#include <gtest/gtest.h>

#include "app/config/BuildConfigs.h"
#include "meta/map/objects/MapObjectCompanions.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "support/HarnessTest.h"

namespace tilvane::meta {
namespace {

class MapObjectCompanionsTest : public tilvane::testing::HarnessTest {};

TEST_F(MapObjectCompanionsTest, EditionExclusiveObjectsStayOnlyInTheirEdition) {
  struct Case {
    bool isForeign, foreignOnly, domesticOnly, stays;
  };
  // With both flags set the object stays: in the foreign build, the foreign flag outweighs the
  // domestic one.
  for (const Case& c : {Case{true, false, true, false}, Case{false, true, false, false}, Case{true, true, false, true},
                        Case{false, false, true, true}, Case{false, false, false, true}}) {
    app::BuildConfigs build;
    build.isForeign = c.isForeign;
    engine::GameObject& go = engine::GameObject::Create("Kiosk");
    go.SetActive(false);
    auto& localization = go.AddComponent<ObjectLocalizationController>();
    localization.buildConfigs = &build;
    localization.foreignExclusive = c.foreignOnly;
    localization.domesticExclusive = c.domesticOnly;
    // A weak handle, because the component may destroy the object in the next frame and the plain
    // reference must not be used after that.
    engine::Ref<engine::GameObject> handle(go);
    go.SetActive(true);
    harness.Frame();
    EXPECT_EQ(handle.IsAlive(), c.stays) << c.isForeign << c.foreignOnly << c.domesticOnly;
    if (handle) engine::Destroy(*handle);
    harness.Frame();
  }
}

TEST_F(MapObjectCompanionsTest, CostlyChildrenRunOnlyWhileTheObjectIsInView) {
  engine::GameObject& eye = engine::GameObject::Create("Main Camera");
  eye.SetTag("MainCamera");
  eye.AddComponent<engine::Camera>();
  engine::GameObject& go = engine::GameObject::Create("Windmill");
  go.AddComponent<engine::SpriteRenderer>();
  engine::GameObject& blades = engine::GameObject::Create("Blades", &go.transform());
  go.AddComponent<ObjectVisibilityController>().activateList = {blades};
  harness.Frame();
  harness.Frame();
  EXPECT_TRUE(blades.ActiveSelf());
  // The camera is never moved, so 40 units sideways takes the sprite out of view, and (1, 1) below
  // brings it back.
  go.transform().SetPosition({40, 0, 0});
  harness.Frame();
  EXPECT_FALSE(blades.ActiveSelf());
  go.transform().SetPosition({1, 1, 0});
  harness.Frame();
  EXPECT_TRUE(blades.ActiveSelf());
}

class FakeEvent final : public INLMapItemEvent {
 public:
  bool IsShownOnMap() const override { return shown; }
  app::SharedEvent<>& StateChanged() override { return changed; }
  void OpenNL() override { ++opened; }
  bool shown = false;
  int opened = 0;
  app::SharedEvent<> changed;
};

TEST_F(MapObjectCompanionsTest, ALiveEventsMapItemFollowsTheEventAndLetsGoOfItWhenDestroyed) {
  FakeEvent event;
  engine::GameObject& go = engine::GameObject::Create("RaceItem");
  go.SetActive(false);
  go.AddComponent<NLMapItemController>().nlEvent = &event;
  go.SetActive(true);
  harness.Frame();
  EXPECT_FALSE(go.ActiveSelf()) << "no event running";
  event.shown = true;
  // The object is inactive here, so the subscription has to survive deactivation; no frame runs
  // before the check either.
  event.changed.Invoke();
  EXPECT_TRUE(go.ActiveSelf());
  engine::Destroy(go);
  harness.Frame();
  EXPECT_FALSE(event.changed.HasHandlers());
}

}  // namespace
}  // namespace tilvane::meta
