/*
 * Checks how an object changes from its old look to its new one: durations, fades, the move into
 * place, the popup and undo. Ready() builds an undone object and loads the looks it will need,
 * Transform() starts the change and counts its completions, and harness.RunFor() moves time
 * forward. Types with variations wait for the popup to close before their duration runs. Checks
 * are placed just before and just after a time limit, to pin down the moment itself.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/config/UIConfig.h"
#include "meta/map/objects/MapObjectFixture.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

namespace tilvane::meta {
namespace {

using app::TransformationType;

// Keeps the popup's data; the test closes it.
class HeldPopupFactory final : public IObjectVariationPopupFactory {
 public:
  // Nothing closes the popup by itself: its data is kept so that a test can call OnCloseCallback
  // at a moment of its choosing.
  void Create(VariationPopupData data) override { popup = std::move(data); }
  std::optional<VariationPopupData> popup;
};

class ObjectTransformationControllerTest : public testing::MapObjectTest {
 protected:
  ObjectTransformationControllerTest() { RegisterLooks("Sofa", 0); }

  // A Default object in its not-done look with the templates of its renovation loaded, as a task loads them.
  ObjectFacade& Ready(TransformationType type) {
    ObjectFacade& sofa = MakeObject("Sofa", type);
    sofa.transformationController->objectVariationFactory = &factory;
    harness.Frame();
    // Transform() expects the new looks to be loaded already. The completion callback is left
    // empty because nothing here waits for it.
    sofa.objectController->LoadRelatedObjectsForTransform({}, false, {}, false);
    return sofa;
  }
  // Counting instead of setting a flag lets a test notice a callback that arrives twice.
  void Transform(ObjectFacade& sofa, bool isFirstStepDone = false) {
    sofa.transformationController->Transform([this] { ++completions; }, isFirstStepDone, false, {}, false);
  }

  HeldPopupFactory factory;
  int completions = 0;
};

TEST_F(ObjectTransformationControllerTest, AVariationsObjectEndsItsDurationAfterThePopupCloses) {
  for (bool effect : {true, false}) {
    // The counter and the popup are shared by both rounds and would otherwise carry over from the
    // first.
    completions = 0;
    factory.popup.reset();
    ObjectFacade& sofa = Ready(TransformationType::RenovateWithVariations);
    sofa.transformationController->transitionDuration = 1.5f;
    sofa.transformationController->transitionEffect = effect;
    Transform(sofa);
    ASSERT_TRUE(factory.popup) << effect;
    EXPECT_EQ(factory.popup->variationSprites, (std::vector<std::string>{"icon_1", "icon_2", "icon_3"}));
    EXPECT_EQ(Shown(sofa.newVariationalObject), "Sofa_Variation_1(Clone)") << "the first variation shows at once";
    // Twice the 1.5-second duration, so a clock that started before the popup closed would have
    // run out.
    harness.RunFor(3.0);
    EXPECT_EQ(completions, 0) << "nothing ends while the player chooses";

    // Closing the popup starts the duration. At 1.4 seconds it is still running, and the next 0.2
    // take it to 1.6, past the limit of 1.5.
    factory.popup->OnCloseCallback(VariationButtonData{.variationIndex = 1});
    harness.RunFor(1.4);
    EXPECT_EQ(completions, 0) << effect;
    EXPECT_EQ(sofa.transformEffectObject.Get() != nullptr, effect) << "the effect shows only when switched on";
    harness.RunFor(0.2);
    EXPECT_EQ(completions, 1) << effect;
    EXPECT_TRUE(sofa.colliders->ActiveSelf());
    EXPECT_TRUE(sofa.objectController->HasVariationPopup());
    if (sofa.transformEffectObject) {
      EXPECT_FALSE(sofa.transformEffectObject->ActiveSelf()) << "the effect ends with it";
    }
    engine::Destroy(sofa.gameObject());
    harness.Frame();
  }
}

TEST_F(ObjectTransformationControllerTest, DurationsFollowTheStepAndFadeOutsEndAtTheirDelay) {
  ObjectFacade& sofa = Ready(TransformationType::AppearAndThenDisappear);
  auto& t = *sofa.transformationController;
  t.transitionDuration = 1.0f;
  t.appearTransitionDuration = 2.5f;
  t.disappearTransitionDuration = 0.5f;
  // The three durations differ so that the result shows its source: with false it is the appear
  // duration, 2.5, and with true the general one, 1.0.
  EXPECT_FLOAT_EQ(t.GetTransformDuration(false), 2.5f);
  EXPECT_FLOAT_EQ(t.GetTransformDuration(true), 1.0f);

  ObjectFacade& lamp = Ready(TransformationType::Renovate);
  lamp.transformationController->fadeOutDelay = 0.5f;
  lamp.transformationController->fadeOutDuration = 3.0f;
  // A handle of its own, so the old look can still be checked whatever the facade does with its
  // field.
  engine::Ref<engine::GameObject> old = lamp.oldObject;
  Transform(lamp);
  // The two steps check at 0.45 and 0.55 seconds, on either side of the 0.5 delay; the 3.0
  // duration would end much later.
  harness.RunFor(0.45);
  EXPECT_TRUE(old->ActiveSelf());
  harness.RunFor(0.1);
  EXPECT_FALSE(old->ActiveSelf()) << "the fade-out ends at its delay, not after its editor duration";
  EXPECT_EQ(Shown(lamp.newObject), "Sofa_After(Clone)");
  EXPECT_EQ(completions, 1) << "a zero duration ends without waiting";
}

TEST_F(ObjectTransformationControllerTest, TheNewLookFadesInWhileSettlingFromTheConfiguredOffset) {
  app::UIConfig ui;
  ui.objectsFadeInPositionOffset = 0.5f;
  ObjectFacade& sofa = Ready(TransformationType::Renovate);
  auto& t = *sofa.transformationController;
  t.uiConfig = &ui;
  t.fadeInDuration = 1.0f;
  t.moveDuration = 1.0f;
  t.moveDelay = 0.5f;
  Transform(sofa);
  ASSERT_TRUE(sofa.newObject);
  engine::Transform& look = sofa.newObject->transform();
  // Read right after the start, so it already includes the 0.5 offset; the authored place lies
  // that much lower.
  const float start = look.LocalPosition().y;
  auto* sprite = sofa.newObject->GetComponentInChildren<engine::SpriteRenderer>(true);
  ASSERT_NE(sprite, nullptr);
  EXPECT_FLOAT_EQ(sprite->color.a, 0.0f) << "the new look starts unseen";
  harness.RunFor(0.4);
  EXPECT_FLOAT_EQ(look.LocalPosition().y, start) << "the move waits for its delay";
  // The total is now 1.6 seconds, past the end of the move at 1.5, which is the 0.5 delay plus the
  // 1.0 duration.
  harness.RunFor(1.2);
  EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);
  EXPECT_NEAR(look.LocalPosition().y, start - 0.5f, 1e-4f) << "it settles on the place it was authored at";
}

TEST_F(ObjectTransformationControllerTest, AnObjectWithNothingToChangeStillEnds) {
  ObjectFacade& sofa = Ready(TransformationType::None);
  Transform(sofa);
  harness.Frame();
  // Whoever started the change waits for this callback, so it has to come even when there is no
  // look to swap.
  EXPECT_EQ(completions, 1);
}

TEST_F(ObjectTransformationControllerTest, UndoingAPreviewedRenovationShowsOnlyTheOldLook) {
  ObjectFacade& sofa = Ready(TransformationType::Renovate);
  // Called directly and not through the helper, because the last flag has to be true for a
  // preview.
  sofa.transformationController->Transform([this] { ++completions; }, false, false, {}, true);
  harness.RunFor(0.1);
  ASSERT_TRUE(sofa.newObject);
  sofa.transformationController->UndoRenovateTransform();
  // Gives the removal of the new look a frame to take effect before the children are counted.
  harness.Frame();
  EXPECT_FALSE(sofa.newObject);
  EXPECT_EQ(Shown(sofa.oldObject), "Sofa_Before(Clone)");
  int shownLooks = 0;
  // Counts the children themselves and not the facade's fields, so a look that stayed visible
  // after its field was cleared is found too.
  for (engine::Transform* child : sofa.transform().Children())
    if (child->gameObject().ActiveSelf() && child->gameObject().Name().starts_with("Sofa_")) ++shownLooks;
  EXPECT_EQ(shownLooks, 1);
}

TEST_F(ObjectTransformationControllerTest, OnlyChildTypesWithALookCanBeShown) {
  ObjectFacade& sofa = Ready(TransformationType::Renovate);
  try {
    // The cast makes a value outside the child types that have a look; it must be refused with an
    // error naming the argument.
    sofa.transformationController->SetObjectActive(static_cast<ObjectChildType>(9), true, false);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("type"), std::string::npos);
  }
}

}  // namespace
}  // namespace tilvane::meta
