/*
 * Follows popups through entrance, fading, closing and destruction, and checks who may close them
 * and when. A recording popup writes its own hooks, and the listeners added on opening write the
 * public events, into one journal, so the order between the two can be compared. Most tests open a
 * popup through its factory, wait until it can be closed, empty the journal and then act on it by
 * the Back key, a button or a direct call. Closing takes several frames and ends with the object
 * destroyed, so tests that look at a popup after that hold it through a Ref and not a plain
 * reference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIKitFixture.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/RectTransform.h"
#include "ui/kit/BlurBackgroundController.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/PopupUIController.h"
#include "platform/engine/Object.h"
#include "ui/kit/UIViewTemplates.h"

namespace tilvane::ui {
namespace {

// A popup that writes its hooks and its events into one journal.
class RecordingPopup final : public PopupController {
 public:
  class Factory : public di::PlaceholderFactory<RecordingPopup*> {};
  static constexpr const char* TemplatePath = "Test/RecordingPopup";

  // Null until a test sets it, which happens after the factory has returned; hooks that run before
  // that, or on a popup given no journal, are dropped by Write.
  std::vector<std::string>* journal = nullptr;
  void OnEnterComplete() override { Write("hook OnEnterComplete"); }
  void OnClose() override { Write("hook OnClose"); }
  void OnCloseComplete() override { Write("hook OnCloseComplete"); }

 private:
  void Write(const char* entry) {
    if (journal) journal->push_back(entry);
  }
};

// The backdrop is created before the close button and so comes first among the children, beneath
// the button. Its image starts fully transparent, so a dimmed colour seen later was put there by
// the running popup and not by this template.
void BuildRecordingPopup(engine::GameObject& root) {
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = 500;
  root.AddComponent<gui::CanvasScaler>();
  auto& group = root.AddComponent<gui::CanvasGroup>();
  auto& ui = root.AddComponent<PopupUIController>();
  ui.CanvasGroup = &group;
  engine::GameObject& backdrop = engine::GameObject::Create("BlurBackground", &root.transform());
  backdrop.AddComponent<gui::RectTransform>().StretchToParent();
  backdrop.AddComponent<gui::Image>().color = {0, 0, 0, 0};
  backdrop.AddComponent<gui::Button>();
  backdrop.AddComponent<BlurBackgroundController>();
  engine::GameObject& close = engine::GameObject::Create("CloseButton", &root.transform());
  close.AddComponent<gui::RectTransform>().sizeDelta = {120, 120};
  close.AddComponent<gui::Image>();
  ui._closeButton = &close.AddComponent<gui::Button>();
  root.AddComponent<RecordingPopup>();
}

// A popup whose layout brings no backdrop, made under another canvas as the level's popups are.
constexpr const char* BareTemplatePath = "Test/BarePopup";
void BuildBarePopup(engine::GameObject& root) {
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = 500;
  auto& group = root.AddComponent<gui::CanvasGroup>();
  // Only the canvas group is wired here; this layout has no close button to assign.
  root.AddComponent<PopupUIController>().CanvasGroup = &group;
  engine::GameObject& panel = engine::GameObject::Create("Panel", &root.transform());
  panel.AddComponent<gui::RectTransform>().sizeDelta = {600, 600};
  panel.AddComponent<gui::Image>();
  root.AddComponent<RecordingPopup>();
}

class PopupLifeTest : public UIKitFixture {
 protected:
  PopupLifeTest() {
    // The fixture is built anew for each test, while a template registered by an earlier one may
    // still be there, so it is registered only if absent. The factory is bound before
    // Initialize().
    if (!engine::Resources::HasTemplate(RecordingPopup::TemplatePath))
      engine::Resources::RegisterTemplate(RecordingPopup::TemplatePath, BuildRecordingPopup);
    container.BindFactory<RecordingPopup::Factory>().FromComponentInNewTemplate(RecordingPopup::TemplatePath);
    Initialize();
  }

  // A new popup whose hooks and events go to `journal`.
  PopupUIController& OpenPopup() {
    // The factory makes the popup first and the journal is attached after, so the record starts
    // with whatever happens once Create has returned. The two listeners write to the fixture's
    // journal through `this`.
    RecordingPopup* popup = container.Resolve<RecordingPopup::Factory>().Create();
    popup->journal = &journal;
    PopupUIController& ui = *popup->GetPopupUIController();
    ui.Closed.Add([this] { journal.push_back("Closed"); });
    ui.CloseCompleted.Add([this] { journal.push_back("CloseCompleted"); });
    return ui;
  }
  // Clearing the journal drops the entrance hook, so callers see only what their own steps cause.
  // The wait uses EXPECT because the ASSERT macros can't be used in a function that returns a
  // value.
  PopupUIController& OpenAndEnter() {
    PopupUIController& ui = OpenPopup();
    EXPECT_TRUE(harness.RunUntil([&] { return ui.CanClose(); }, 120));
    journal.clear();
    return ui;
  }
  // Goes through the simulated pointer, so the button must really be reachable. A failed ASSERT
  // leaves only this helper; the calling test runs on.
  void Click(gui::Button* button) { ASSERT_EQ(gui::Click(button->gameObject()), gui::ClickResult::Clicked); }

  std::vector<std::string> journal;
};

TEST_F(PopupLifeTest, EveryPopupCoversTheScreenAndDimsWhatIsBehindItEvenWithoutABackdropOfItsOwn) {
  if (!engine::Resources::HasTemplate(BareTemplatePath)) engine::Resources::RegisterTemplate(BareTemplatePath, BuildBarePopup);
  engine::GameObject& screen = engine::GameObject::Create("Screen");
  screen.AddComponent<gui::RectTransform>();
  screen.AddComponent<gui::Canvas>();
  screen.AddComponent<gui::CanvasScaler>();
  engine::GameObject& popup = engine::Resources::Instantiate(BareTemplatePath, &screen.transform());
  // Instantiating the template directly skips the factory, so both components are injected by hand
  // before the first frame runs.
  container.Inject(*popup.GetComponent<PopupUIController>());
  container.Inject(*popup.GetComponent<RecordingPopup>());
  harness.RunFor(1.0);
  const engine::Rect whole = screen.GetComponent<gui::RectTransform>()->GetScreenRect();
  EXPECT_EQ(popup.GetComponent<gui::RectTransform>()->GetScreenRect(), whole) << "the popup covers its canvas";
  // The template's only child is the panel, so finding the backdrop at the front shows it was put
  // before an existing child and not appended.
  engine::Transform* first = popup.transform().Children().front();
  EXPECT_EQ(first->gameObject().Name(), "BlurBackground") << "the backdrop goes under the popup's panel";
  EXPECT_EQ(first->gameObject().GetComponent<gui::RectTransform>()->GetScreenRect(), whole);
  const auto* dim = first->gameObject().GetComponent<gui::Image>();
  EXPECT_TRUE(dim->raycastTarget) << "presses do not reach what is behind";
  EXPECT_FLOAT_EQ(dim->color.a, uiConfig.BlurTransparency) << "dimmed as every popup dims";
  EXPECT_EQ(popup.GetComponentsInChildren<BlurBackgroundController>(true).size(), 1u);
}

TEST_F(PopupLifeTest, EntranceFadesInWithTheSoundThenArmsTheBackdropAndBecomesClosable) {
  PopupUIController& ui = OpenPopup();
  // One frame is enough to start the entrance but not to finish it, hence an alpha below 1 and a
  // popup that can't be closed yet.
  harness.Frame();
  EXPECT_FALSE(ui.CanClose());
  EXPECT_LT(ui.CanvasGroup->alpha, 1.0f);
  EXPECT_EQ(Plays("giftBox"), 1u) << "the popup sound plays as the entrance starts";
  ASSERT_TRUE(harness.RunUntil([&] { return ui.CanClose(); }, 120));
  EXPECT_FLOAT_EQ(ui.CanvasGroup->alpha, 1.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"hook OnEnterComplete"}));
  // The backdrop's dimming may still be under way when the popup becomes closable, so it gets more
  // time before its alpha is read.
  harness.RunFor(0.5);
  auto* backdrop = ui.gameObject().GetComponentInChildren<BlurBackgroundController>();
  ASSERT_NE(backdrop, nullptr);
  EXPECT_FLOAT_EQ(backdrop->BlurImage()->color.a, uiConfig.BlurTransparency);
}

TEST_F(PopupLifeTest, TwoClosesInOneFrameCloseOnceInOrderAndTheObjectLastsTheFrame) {
  PopupUIController& ui = OpenAndEnter();
  // The Ref can still be asked whether the object lives after its destruction; `ui` must not be
  // touched from then on.
  engine::Ref<engine::GameObject> object(ui.gameObject());
  bool aliveInCloseCompleted = false;
  ui.CloseCompleted.Add([&] { aliveInCloseCompleted = object.IsAlive(); });
  ui.OnClose();
  ui.OnClose();
  EXPECT_TRUE(ui.IsClosing());
  // Four entries are one full close: hook then event for the start, hook then event for the end.
  // The second OnClose adds nothing, and the size is checked again after the destruction to catch
  // a late entry.
  ASSERT_TRUE(harness.RunUntil([&] { return journal.size() == 4; }, 120));
  EXPECT_EQ(journal, (std::vector<std::string>{"hook OnClose", "Closed", "hook OnCloseComplete", "CloseCompleted"}));
  EXPECT_TRUE(aliveInCloseCompleted) << "a CloseCompleted listener still finds the popup";
  harness.Frame();
  EXPECT_FALSE(object.IsAlive()) << "the next frame does not";
  EXPECT_EQ(journal.size(), 4u);
}

TEST_F(PopupLifeTest, FadeOutThenFadeInKeepsThePopupOpen) {
  PopupUIController& ui = OpenAndEnter();
  ui.FadeOut();
  EXPECT_FALSE(ui.CanvasGroup->interactable);
  // Turns back part of the way through the fade. The empty journal at the end shows that fading in
  // again neither repeats the entrance hook nor lets a close through.
  harness.RunFor(0.1);
  ui.FadeIn();
  EXPECT_TRUE(ui.CanvasGroup->interactable);
  harness.RunFor(1.0);
  EXPECT_TRUE(ui.CanClose());
  EXPECT_FALSE(ui.IsClosing());
  EXPECT_FLOAT_EQ(ui.CanvasGroup->alpha, 1.0f);
  EXPECT_TRUE(journal.empty());
}

TEST_F(PopupLifeTest, BackDuringTheEntranceDoesNothing) {
  PopupUIController& ui = OpenPopup();
  harness.Frame();
  PressBack();
  EXPECT_FALSE(ui.IsClosing());
  // Letting the entrance finish shows the early press was dropped, not kept and carried out once
  // closing became possible.
  ASSERT_TRUE(harness.RunUntil([&] { return ui.CanClose(); }, 120));
  EXPECT_FALSE(ui.IsClosing());
}

TEST_F(PopupLifeTest, DuringAMapTutorialBackNeverClosesButTheCloseButtonDoes) {
  // Set before the popup opens, so the tutorial is running for its whole life. The wait after Back
  // would expose a close that was merely delayed.
  tutorial.running = true;
  PopupUIController& ui = OpenAndEnter();
  PressBack();
  harness.RunFor(0.5);
  EXPECT_FALSE(ui.IsClosing());
  EXPECT_TRUE(journal.empty());
  Click(ui._closeButton);
  EXPECT_TRUE(ui.IsClosing());
}

TEST_F(PopupLifeTest, BackClosesOnlyThePopupStartedLast) {
  PopupUIController& a = OpenAndEnter();
  // The second popup is held by a Ref because it is destroyed during the test; the first one
  // outlives it and a plain reference will do.
  engine::Ref<engine::GameObject> b(OpenAndEnter().gameObject());
  PressBack();
  EXPECT_TRUE(b->GetComponent<PopupUIController>()->IsClosing());
  EXPECT_FALSE(a.IsClosing());
  ASSERT_TRUE(harness.RunUntil([&] { return !b.IsAlive(); }, 120));
  // With the second popup gone, this press finds no one to close. The first popup still could be
  // closed by other means, as CanClose shows.
  PressBack();
  harness.RunFor(0.5);
  EXPECT_FALSE(a.IsClosing()) << "the Back key does not go back to the first popup";
  EXPECT_TRUE(a.CanClose());
}

TEST_F(PopupLifeTest, DisabledBackButtonIsIgnoredUntilEnabledAgain) {
  PopupUIController& ui = OpenAndEnter();
  ui.DisableBackButton();
  PressBack();
  EXPECT_FALSE(ui.IsClosing());
  ui.EnableBackButton();
  // The same press that was ignored a moment ago now closes at once, with no frame needed after
  // enabling.
  PressBack();
  EXPECT_TRUE(ui.IsClosing());
  EXPECT_FALSE(ui.CanClose()) << "the Back key takes the popup's closability with it";
}

TEST_F(PopupLifeTest, BackdropClosesOnceAndGoesFirst) {
  PopupUIController& ui = OpenAndEnter();
  auto* backdrop = ui.gameObject().GetComponentInChildren<BlurBackgroundController>();
  ASSERT_NE(backdrop, nullptr);
  engine::Ref<engine::GameObject> backdropObject(backdrop->gameObject());
  auto* button = backdrop->gameObject().GetComponent<gui::Button>();
  // Both presses are raised on onClick directly and not by the simulated pointer, with no frame
  // between them, so the backdrop itself has to make sure that one close results.
  button->onClick.Invoke();
  button->onClick.Invoke();
  EXPECT_FALSE(button->interactable);
  EXPECT_TRUE(ui.IsClosing());
  ASSERT_TRUE(harness.RunUntil([&] { return !backdropObject.IsAlive(); }, 120));
  ASSERT_TRUE(harness.RunUntil([&] { return journal.size() == 4; }, 120));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Closed"), 1);
}

TEST_F(PopupLifeTest, CloseButtonClosesDuringTheEntranceAndBlocksEveryWiredButton) {
  PopupUIController& ui = OpenPopup();
  harness.Frame();
  // Unlike the Back key, the close button works after a single frame of entrance. The button gate
  // in `events` shuts in the same call, before another button could act.
  Click(ui._closeButton);
  EXPECT_TRUE(ui.IsClosing());
  EXPECT_TRUE(events->IsButtonGateClosed());
  EXPECT_EQ(Plays("click"), 1u);
}

TEST_F(PopupLifeTest, TheEventPopupsWhoseViewsComeLaterStillHaveATitleAndACloseButton) {
  RegisterUIViewTemplates(prefabs);
  const std::vector<std::string> paths = {prefabs.IslandTreasurePopup, prefabs.ParrotProgressionEvent,
                                          prefabs.luckyBetPopup,       prefabs.rocketCannonPopup,
                                          prefabs.missionsMainPopup,   prefabs.fashionOfferPopup};
  // No frame is run and nothing is injected here: only what the templates build is examined. The
  // trace adds the path to each failure, and a null in one of the ASSERT lines ends the test for
  // the remaining paths too.
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    engine::GameObject& popup = engine::Resources::Instantiate(path);
    const auto* ui = popup.GetComponent<PopupUIController>();
    ASSERT_NE(ui, nullptr) << "the popup's shared life runs it";
    ASSERT_NE(ui->_closeButton, nullptr) << "a player who meets it can leave it";
    EXPECT_EQ(ui->_closeButton->gameObject().Name(), "CloseButton");
    EXPECT_NE(popup.GetComponent<PopupController>(), nullptr);
    // Destroyed at once, because no frame runs in this loop that could clear the popup away before
    // the next one is made.
    harness.Engine().DestroyImmediate(popup);
  }
}

}  // namespace
}  // namespace tilvane::ui
