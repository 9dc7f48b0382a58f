#include "GuiFixture.h"
#include "platform/core/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/PointerSimulation.h"

namespace tilvane::gui {
namespace {

using engine::PointerPhase;

struct Counter {
  int clicks = 0;
  void Watch(Button& b) { b.onClick.Add([this] { ++clicks; }); }
};

TEST_F(GuiTest, AClickGoesToTheTopmostOfTwoOverlappingButtons) {
  Button& under = MakeButton("Under", Root(), {0, 0});
  Button& over = MakeButton("Over", Root(), {50, 0});  // a later sibling draws on top
  Counter underClicks, overClicks;
  underClicks.Watch(under);
  overClicks.Watch(over);

  // The under button's centre is covered by the one drawn over it.
  EXPECT_EQ(Click(under.gameObject()), ClickResult::Blocked);
  EXPECT_EQ(overClicks.clicks, 1);
  EXPECT_EQ(underClicks.clicks, 0);

  // Moving it first in the hierarchy puts it below again; bringing the other to the front flips it.
  over.transform().SetAsFirstSibling();
  EXPECT_EQ(Click(under.gameObject()), ClickResult::Clicked);
  EXPECT_EQ(underClicks.clicks, 1);
  EXPECT_EQ(overClicks.clicks, 1);
}

TEST_F(GuiTest, CanvasSortOrderDecidesBeforeHierarchyOrder) {
  Canvas& popup = MakeCanvas("Popup", 10);
  Button& popupButton = MakeButton("PopupButton", popup.transform());
  Canvas& late = MakeCanvas("Late", 0);  // made after, but sorted lower
  Button& lateButton = MakeButton("LateButton", late.transform());
  Counter popupClicks, lateClicks;
  popupClicks.Watch(popupButton);
  lateClicks.Watch(lateButton);

  EXPECT_EQ(Click(lateButton.gameObject()), ClickResult::Blocked);
  EXPECT_EQ(popupClicks.clicks, 1);

  // A nested canvas that overrides sorting lifts its part of the tree above the popup.
  Canvas& nested = MakeCanvas("Nested", 20, &late.transform());
  nested.overrideSorting = true;
  lateButton.transform().SetParent(&nested.transform(), false);
  EXPECT_EQ(Click(lateButton.gameObject()), ClickResult::Clicked);
  EXPECT_EQ(lateClicks.clicks, 1);

  // Without the override it draws as part of its parent canvas again.
  nested.overrideSorting = false;
  EXPECT_EQ(Click(lateButton.gameObject()), ClickResult::Blocked);
  EXPECT_EQ(popupClicks.clicks, 2);
}

TEST_F(GuiTest, CanvasGroupsBlockOrPassThePointer) {
  Button& below = MakeButton("Below", Root(), {}, {400, 400});
  RectTransform& panel = MakeRect("Panel", Root(), {}, {600, 600});
  panel.gameObject().AddComponent<Image>();
  auto& group = panel.gameObject().AddComponent<CanvasGroup>();
  Button& inside = MakeButton("Inside", panel.transform(), {0, 250});
  Counter belowClicks, insideClicks;
  belowClicks.Watch(below);
  insideClicks.Watch(inside);

  struct Case {
    bool interactable, blocksRaycasts;
    ClickResult below, inside;
    int belowClicks, insideClicks;
  };
  const Case cases[] = {
      {true, true, ClickResult::Blocked, ClickResult::Clicked, 0, 1},
      // Not interactable: the panel still takes the press, and nothing inside it reacts.
      {false, true, ClickResult::Blocked, ClickResult::NotInteractable, 0, 0},
      // Not blocking: the pointer passes through the panel and everything in it.
      {true, false, ClickResult::Clicked, ClickResult::Missed, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "interactable " << c.interactable << ", blocks " << c.blocksRaycasts);
    group.interactable = c.interactable;
    group.blocksRaycasts = c.blocksRaycasts;
    belowClicks.clicks = insideClicks.clicks = 0;
    EXPECT_EQ(Click(below.gameObject()), c.below);
    EXPECT_EQ(Click(inside.gameObject()), c.inside);
    EXPECT_EQ(belowClicks.clicks, c.belowClicks);
    EXPECT_EQ(insideClicks.clicks, c.insideClicks);
  }

  // A group far up the tree still counts, unless a nearer one ignores its parents.
  group.interactable = false;
  group.blocksRaycasts = true;
  auto& own = inside.gameObject().AddComponent<CanvasGroup>();
  own.ignoreParentGroups = true;
  insideClicks.clicks = 0;
  EXPECT_EQ(Click(inside.gameObject()), ClickResult::Clicked);
  EXPECT_EQ(insideClicks.clicks, 1);
}

TEST_F(GuiTest, InactiveOrNonInteractableButtonsDoNotClick) {
  Button& back = MakeButton("Back", Root());
  Button& front = MakeButton("Front", Root());
  Counter backClicks, frontClicks;
  backClicks.Watch(back);
  frontClicks.Watch(front);

  front.gameObject().SetActive(false);
  EXPECT_EQ(Click(front.gameObject()), ClickResult::Inactive);
  EXPECT_EQ(Click(back.gameObject()), ClickResult::Clicked);  // the hidden one no longer covers it
  EXPECT_EQ(frontClicks.clicks, 0);
  EXPECT_EQ(backClicks.clicks, 1);

  back.interactable = false;
  EXPECT_EQ(Click(back.gameObject()), ClickResult::NotInteractable);
  EXPECT_EQ(backClicks.clicks, 1);

  // A parent made inactive hides the whole subtree.
  back.interactable = true;
  canvas->gameObject().SetActive(false);
  EXPECT_EQ(Click(back.gameObject()), ClickResult::Inactive);
  EXPECT_EQ(backClicks.clicks, 1);
}

TEST_F(GuiTest, AClickNeedsTheReleaseOverTheSameButton) {
  Button& a = MakeButton("A", Root(), {-300, 0});
  Button& b = MakeButton("B", Root(), {300, 0});
  Counter aClicks, bClicks;
  aClicks.Watch(a);
  bClicks.Watch(b);
  EventSystem& es = *EventSystem::Current();
  const engine::Vector2 atA = *ScreenCenterOf(a.gameObject()), atB = *ScreenCenterOf(b.gameObject());

  engine::PointerEventData data;
  data.position = data.pressPosition = atA;
  ASSERT_TRUE(es.HandlePointer(PointerPhase::Down, data));
  EXPECT_TRUE(a.IsPressed());
  data.position = atB;
  es.HandlePointer(PointerPhase::Move, data);
  es.HandlePointer(PointerPhase::Up, data);
  EXPECT_EQ(aClicks.clicks + bClicks.clicks, 0);
  EXPECT_FALSE(a.IsPressed());

  // A button destroyed while pressed is simply gone: the release reaches nothing.
  data.position = data.pressPosition = atA;
  es.HandlePointer(PointerPhase::Down, data);
  harness.Engine().DestroyImmediate(a.gameObject());
  es.HandlePointer(PointerPhase::Up, data);
  EXPECT_EQ(aClicks.clicks, 0);
}

struct ExitCounter final : engine::Component, engine::IPointerExitHandler {
  int exits = 0;
  void OnPointerExit(const engine::PointerEventData&) override { ++exits; }
};

TEST_F(GuiTest, APressedPointerLeavingItsObjectRaisesOneExit) {
  Button& a = MakeButton("A", Root(), {-300, 0});
  Button& b = MakeButton("B", Root(), {300, 0});
  auto& exits = a.gameObject().AddComponent<ExitCounter>();
  EventSystem& es = *EventSystem::Current();
  const engine::Vector2 atA = *ScreenCenterOf(a.gameObject()), atB = *ScreenCenterOf(b.gameObject());

  engine::PointerEventData data;
  data.position = data.pressPosition = atA;
  es.HandlePointer(PointerPhase::Down, data);
  data.position = atA + engine::Vector2{2, 2};
  es.HandlePointer(PointerPhase::Move, data);
  EXPECT_EQ(exits.exits, 0);  // still over it
  data.position = atB;
  es.HandlePointer(PointerPhase::Move, data);
  EXPECT_EQ(exits.exits, 1);
  // Coming back and leaving again in the same press, or lifting, raises no more.
  data.position = atA;
  es.HandlePointer(PointerPhase::Move, data);
  data.position = atB;
  es.HandlePointer(PointerPhase::Move, data);
  es.HandlePointer(PointerPhase::Up, data);
  EXPECT_EQ(exits.exits, 1);

  // A press that lifts over the object never exits; one that starts elsewhere never reaches it.
  data.position = data.pressPosition = atA;
  es.HandlePointer(PointerPhase::Down, data);
  es.HandlePointer(PointerPhase::Up, data);
  data.position = data.pressPosition = atB;
  es.HandlePointer(PointerPhase::Down, data);
  data.position = atA;
  es.HandlePointer(PointerPhase::Move, data);
  data.position = atB;
  es.HandlePointer(PointerPhase::Move, data);
  es.HandlePointer(PointerPhase::Up, data);
  EXPECT_EQ(exits.exits, 1);
}

TEST_F(GuiTest, ThePointerThroughTheEngineReachesWidgetsBeforeTheWorld) {
  // A world object with a collider right under the button.
  auto& cam = engine::GameObject::Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<engine::Camera>();
  struct WorldTap : engine::Component, engine::IPointerClickHandler {
    int taps = 0;
    void OnPointerClick(const engine::PointerEventData&) override { ++taps; }
  };
  auto& world = engine::GameObject::Create("World");
  world.AddComponent<engine::BoxCollider2D>().size = {100, 100};
  auto& tap = world.AddComponent<WorldTap>();

  Button& button = MakeButton("Button", Root());
  Counter clicks;
  clicks.Watch(button);
  harness.RunFrames(1);

  auto& input = harness.Engine().Input();
  const engine::Vector2 at = *ScreenCenterOf(button.gameObject());
  input.QueuePointer(PointerPhase::Down, at);
  input.QueuePointer(PointerPhase::Up, at);
  harness.RunFrames(1);
  EXPECT_EQ(clicks.clicks, 1);
  EXPECT_EQ(tap.taps, 0);

  // Away from every widget the world gets it.
  input.QueuePointer(PointerPhase::Down, {10, 10});
  input.QueuePointer(PointerPhase::Up, {10, 10});
  harness.RunFrames(1);
  EXPECT_EQ(tap.taps, 1);
}

TEST_F(GuiTest, AThrowingClickHandlerIsLoggedAndInputGoesOn) {
  Button& broken = MakeButton("Broken", Root(), {-300, 0});
  Button& fine = MakeButton("Fine", Root(), {300, 0});
  broken.onClick.Add([] { throw std::runtime_error("broken popup"); });
  Counter fineClicks;
  fineClicks.Watch(fine);
  core::LogCapture log;
  EXPECT_EQ(Click(broken.gameObject()), ClickResult::Clicked);
  EXPECT_TRUE(log.Contains("broken popup"));
  EXPECT_FALSE(broken.IsPressed());
  EXPECT_EQ(Click(fine.gameObject()), ClickResult::Clicked);
  EXPECT_EQ(fineClicks.clicks, 1);
}

}  // namespace
}  // namespace tilvane::gui

namespace tilvane::gui {
namespace {

TEST_F(GuiTest, AButtonTintsItsGraphicWhilePressedAndWhenDisabled) {
  Button& button = MakeButton("Tinted", Root());
  button.colors.fadeDuration = 0.0f;
  Image& image = *button.gameObject().GetComponent<Image>();
  image.color = {0.5f, 1, 1, 1};
  EventSystem& es = *EventSystem::Current();
  engine::PointerEventData data;
  data.position = data.pressPosition = *ScreenCenterOf(button.gameObject());
  es.HandlePointer(engine::PointerPhase::Down, data);
  EXPECT_EQ(image.TintColor(), button.colors.pressedColor);
  EXPECT_NEAR(image.EffectiveColor().r, 0.5f * button.colors.pressedColor.r, 1e-5f);
  es.HandlePointer(engine::PointerPhase::Up, data);
  EXPECT_EQ(image.TintColor(), button.colors.normalColor);

  button.interactable = false;
  harness.RunFrames(1);
  EXPECT_EQ(image.TintColor(), button.colors.disabledColor);
  // With a fade, the tint moves over the fade's time.
  button.colors.fadeDuration = 0.2f;
  button.interactable = true;
  harness.RunFrames(1);
  EXPECT_NE(image.TintColor(), button.colors.normalColor);
  harness.RunFor(0.3);
  EXPECT_EQ(image.TintColor(), button.colors.normalColor);
}

}  // namespace
}  // namespace tilvane::gui
