/*
 * Checks that holding a map object opens its variation popup, and when it must not. A press first
 * waits for the threshold, then fills the indicator, and only a complete fill selects the object,
 * loads its choices and asks the host for the popup. The fixture sets these times to 0.4 and 0.5
 * seconds, so a full hold takes about 0.9 seconds. A recording host supplies the map state and
 * counts the popups.
 */
#include <gtest/gtest.h>

#include "meta/map/objects/ClickAndHoldIndicatorController.h"
#include "meta/map/objects/MapObjectFixture.h"
#include "meta/map/objects/ObjectInteractionController.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "storage/SeasonPassData.h"

namespace tilvane::meta {
namespace {

using app::TransformationType;

// Stands in for the map's state machine: the tests set its two flags freely and read how often a
// popup was requested.
class RecordingHost final : public IMapObjectInteractionHost {
 public:
  bool IsInMapState() const override { return inMap; }
  bool IsInDefaultMapState() const override { return inDefault; }
  void ShowObjectVariationPopup() override { ++popupsShown; }
  bool inMap = true;
  bool inDefault = true;
  int popupsShown = 0;
};

class ObjectInteractionControllerTest : public testing::MapObjectTest {
 protected:
  ObjectInteractionControllerTest() {
    RegisterLooks("Sofa", 0);
    configs.objectInteractionThreshold = 0.4f;
    configs.clickAndHoldIndicatorFillAnimation.Duration = 0.5f;
    indicator = &engine::GameObject::Create("Indicator").AddComponent<ClickAndHoldIndicatorController>();
    indicator->metaGameConfigs = &configs;
    // Task 4 is both Sofa's only step and the last done one, so objects built here start in their
    // finished look.
    taskData.ObjectNameToRelatedTasks["Sofa"] = {{4, false}};
    prefs->TasksData->SetLastDoneTaskNumber(4);
  }

  // Runs a frame before returning, so the object has already started with its finished look;
  // fields changed afterwards need an explicit refresh.
  ObjectFacade& Interactive(TransformationType type) {
    ObjectFacade& sofa = MakeObject("Sofa", type);
    auto& interaction = sofa.gameObject().AddComponent<ObjectInteractionController>();
    interaction.facade = &sofa;
    interaction.host = &host;
    interaction.data = &mapData;
    interaction.metaGameConfigs = &configs;
    interaction.indicator = indicator;
    harness.Frame();
    return sofa;
  }
  static ObjectInteractionController& Interaction(ObjectFacade& sofa) {
    return *sofa.gameObject().GetComponent<ObjectInteractionController>();
  }

  MetaGameConfigs configs;
  RecordingHost host;
  ClickAndHoldIndicatorController* indicator = nullptr;
};

TEST_F(ObjectInteractionControllerTest, AFullHoldOpensThePopupWithTheObjectSelected) {
  ObjectFacade& sofa = Interactive(TransformationType::RenovateWithVariations);
  ObjectInteractionController& interaction = Interaction(sofa);

  interaction.OnPointerDown({});
  // Released at 0.3 seconds, before the 0.4 threshold. The further 0.5 seconds would carry a wait
  // that was not cancelled past it.
  harness.RunFor(0.3);
  interaction.OnPointerUp({});
  harness.RunFor(0.5);
  EXPECT_FALSE(indicator->IsFilling()) << "a short press starts no indicator";
  EXPECT_EQ(host.popupsShown, 0);

  interaction.OnPointerDown({});
  // Just past the threshold, so the indicator is filling but not full. The next 0.6 seconds bring
  // the hold to 1.05, beyond the 0.9 it needs.
  harness.RunFor(0.45);
  EXPECT_TRUE(indicator->IsFilling());
  harness.RunFor(0.6);
  EXPECT_EQ(host.popupsShown, 1);
  EXPECT_EQ(mapData.SelectedObjectFacade, &sofa);
  EXPECT_EQ(sofa.VariationsLoaded.size(), 3u);
}

TEST_F(ObjectInteractionControllerTest, ARenovatedObjectOffersItsPopupOnlyWithAnUnlockedExtraLook) {
  // The locked round has to come first, because the unlock is saved and stays for the rest of the
  // test.
  for (bool unlocked : {false, true}) {
    if (unlocked) mapObjects.AddUnlockedExtraVariation("Sofa", "Velvet");
    ObjectFacade& sofa = Interactive(TransformationType::Renovate);
    sofa.extraVariationController->doesHaveExtraVariationActive = true;
    sofa.extraVariationController->extraVariationProperties = {{"Velvet", false}};
    // The extra look was enabled after the object had started, so its state is worked out again
    // here.
    sofa.objectController->SetNormalObjectState();
    EXPECT_EQ(sofa.colliders->ActiveSelf(), unlocked);
    EXPECT_EQ(Interaction(sofa).OffersPopup(), unlocked);
    if (unlocked) {
      // Called directly to skip the hold, whose timing another test covers.
      Interaction(sofa).OnFillingComplete();
      EXPECT_EQ(host.popupsShown, 1);
      ASSERT_NE(sofa.StaticVariationLoaded, nullptr) << "the plain after look is offered beside the extra";
      ASSERT_EQ(sofa.ExtraVariationsLoaded.size(), 1u);
      EXPECT_EQ(sofa.ExtraVariationsLoaded[0]->extraVariationId, "Velvet");
    }
    engine::Destroy(sofa.gameObject());
    harness.Frame();
  }
}

TEST_F(ObjectInteractionControllerTest, APressStartsNothingOutsideTheIdleMapOrWhileThePassRuns) {
  ObjectFacade& sofa = Interactive(TransformationType::RenovateWithVariations);
  struct Case {
    const char* name;
    bool inMap, inDefault, seasonPassObject;
  };
  // Each row breaks one condition only. In the last, the host allows a press and the block comes
  // from a season pass object while the pass is active.
  for (const Case& c : {Case{"not in the map", false, true, false}, Case{"popup open", true, false, false},
                        Case{"season pass running", true, true, true}}) {
    host.inMap = c.inMap;
    host.inDefault = c.inDefault;
    sofa.context = c.seasonPassObject ? TaskContext::SeasonPass : TaskContext::MetaGameStory;
    // A copy is changed and then stored back.
    auto client = prefs->SeasonPassData->LiveEventClientData();
    client.isActive = c.seasonPassObject;
    prefs->SeasonPassData->SetLiveEventClientData(client);
    Interaction(sofa).OnPointerDown({});
    EXPECT_FALSE(Interaction(sofa).IsWaiting()) << c.name;
    // Longer than the 0.9 seconds of a full hold, so a wait or fill started by mistake would show
    // up.
    harness.RunFor(1.2);
    EXPECT_FALSE(indicator->IsFilling()) << c.name;
    EXPECT_EQ(host.popupsShown, 0) << c.name;
  }
}

}  // namespace
}  // namespace tilvane::meta
