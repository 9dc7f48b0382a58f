/*
 * Shows small popups through handlers built on PopupHandlerViaFactory and checks when such a
 * handler counts as showing and when it is idle again. The fixture registers a template and a
 * factory for each popup, binds the handlers and then initializes, so a test only has to resolve
 * its handler. Show makes the popup through the factory and takes a callback, Close starts the
 * closing, and the callback marks the moment the handler has become idle. Tests of the animated
 * closing wait for the popup to have entered before they close it, then run the harness until the
 * callback has been counted.
 */
#include "meta/flow/PopupHandlerViaFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/di/EngineBindings.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/UIKitFixture.h"

namespace tilvane::meta {
namespace {

// A popup that keeps the arguments it was made with.
class ArgsPopup : public ui::PopupController {
 public:
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

  // Starts at 0, a value no handler here passes, so an argument that does not arrive shows up in
  // the parameter test.
  int level = 0;
  std::string label;
};

class PlainPopup final : public ArgsPopup {
 public:
  class Factory : public di::PlaceholderFactory<PlainPopup*> {};
  static constexpr const char* TemplatePath = "Test/PlainPopup";
};

class LevelPopup final : public ArgsPopup {
 public:
  class Factory : public di::PlaceholderFactory<LevelPopup*, int> {};
  static constexpr const char* TemplatePath = "Test/LevelPopup";
  void Inject(di::Injector& in) { in.Arg(level); }
};

class LevelAndLabelPopup final : public ArgsPopup {
 public:
  class Factory : public di::PlaceholderFactory<LevelAndLabelPopup*, int, std::string> {};
  static constexpr const char* TemplatePath = "Test/LevelAndLabelPopup";
  // Keeps the order of the factory's parameter list, int before string: the pair {3, "hard"} ends
  // up as level 3 and label "hard".
  void Inject(di::Injector& in) { in.Arg(level).Arg(label); }
};

// Builds a popup with the shared popup life. The canvas group is added before the controller
// because the controller is given its address.
template <class TPopup>
void BuildPopup(engine::GameObject& root) {
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = 500;
  auto& group = root.AddComponent<gui::CanvasGroup>();
  root.AddComponent<ui::PopupUIController>().CanvasGroup = &group;
  root.AddComponent<TPopup>();
}

template <class TPopup>
void RegisterPopup(di::DiContainer& container) {
  // The fixture's constructor runs again for each test, while templates are registered through
  // static functions, so the template may already be there from an earlier test.
  if (!engine::Resources::HasTemplate(TPopup::TemplatePath))
    engine::Resources::RegisterTemplate(TPopup::TemplatePath, BuildPopup<TPopup>);
  // Unlike the template, the factory is bound every time, because it belongs to the container
  // passed in.
  container.BindFactory<typename TPopup::Factory>().FromComponentInNewTemplate(TPopup::TemplatePath);
}

class PlainHandler final : public PopupHandlerViaFactory<PlainPopup, PlainPopup::Factory> {
 public:
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override {}
};

class LevelHandler final : public PopupHandlerViaFactory<LevelPopup, LevelPopup::Factory, int> {
 public:
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override {}
  int GetFactoryParam() override { return 14; }
};

class LevelAndLabelHandler final
    : public PopupHandlerViaFactory<LevelAndLabelPopup, LevelAndLabelPopup::Factory, int, std::string> {
 public:
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override {}
  std::pair<int, std::string> GetFactoryParams() override { return {3, "hard"}; }
};

// A template without the shared popup life: nothing would ever close it, so closing takes its object away.
class BarePopup final : public ArgsPopup {
 public:
  class Factory : public di::PlaceholderFactory<BarePopup*> {};
  static constexpr const char* TemplatePath = "Test/BarePopup";
};

class BareHandler final : public PopupHandlerViaFactory<BarePopup, BarePopup::Factory> {
 public:
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override {}
};

class PopupHandlerViaFactoryTest : public ui::UIKitFixture {
 protected:
  PopupHandlerViaFactoryTest() {
    RegisterPopup<PlainPopup>(container);
    RegisterPopup<LevelPopup>(container);
    RegisterPopup<LevelAndLabelPopup>(container);
    container.Bind<PlainHandler>().AsSingle();
    container.Bind<LevelHandler>().AsSingle();
    container.Bind<LevelAndLabelHandler>().AsSingle();
    // Registered by hand instead of through RegisterPopup, because BuildPopup would add the
    // PopupUIController that this popup has to do without.
    if (!engine::Resources::HasTemplate(BarePopup::TemplatePath))
      engine::Resources::RegisterTemplate(BarePopup::TemplatePath, [](engine::GameObject& root) {
        root.AddComponent<gui::RectTransform>();
        root.AddComponent<BarePopup>();
      });
    container.BindFactory<BarePopup::Factory>().FromComponentInNewTemplate(BarePopup::TemplatePath);
    container.Bind<BareHandler>().AsSingle();
    Initialize();
  }

  // Waits until the popup can be closed and returns false if the limit of 120 runs out first. It
  // goes through the popup's UI controller, so it does not suit BarePopup.
  bool Entered(ArgsPopup* popup) {
    return harness.RunUntil([&] { return popup->GetPopupUIController()->CanClose(); }, 120);
  }
};

TEST_F(PopupHandlerViaFactoryTest, TheHandlerIsIdleOnlyOnceTheClosingAnimationHasEnded) {
  auto& handler = container.Resolve<PlainHandler>();
  int closed = 0;
  ASSERT_TRUE(handler.Show([&] { ++closed; }));
  PlainPopup* popup = handler.GetPopupController();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Entered(popup));
  // The refused call must not replace the first callback either: the count below can only reach 1
  // if the first one is still kept.
  EXPECT_FALSE(handler.Show([] {})) << "already showing";

  EXPECT_TRUE(handler.Close());
  EXPECT_TRUE(popup->GetPopupUIController()->IsClosing());
  // Close has returned true, but that only means the closing has begun; the callback waits for the
  // animation.
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(handler.Close()) << "a second close while closing starts nothing new";
  ASSERT_TRUE(harness.RunUntil([&] { return closed > 0; }, 240));
  // A few more frames give a wrongly repeated callback, for instance from the second Close, time
  // to raise the count above 1.
  harness.RunFrames(3);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(handler.GetPopupController(), nullptr);
  EXPECT_FALSE(handler.IsShowing());
  // With nothing showing there is nothing to close, so the result is false, unlike the repeated
  // Close during the animation.
  EXPECT_FALSE(handler.Close());
}

TEST_F(PopupHandlerViaFactoryTest, AHandlerWhosePopupWasDestroyedByOthersIsIdleAtOnceOnClose) {
  auto& handler = container.Resolve<PlainHandler>();
  int closed = 0;
  ASSERT_TRUE(handler.Show([&] { ++closed; }));
  // Removes the object without telling the handler, which therefore has not run its callback yet.
  harness.Engine().Destroy(handler.GetPopupController()->gameObject());
  harness.Frame();
  EXPECT_EQ(handler.GetPopupController(), nullptr);
  // Still true although the popup is gone: the handler was showing until now, and this call is
  // what runs the callback and makes it idle, with no animation to wait for.
  EXPECT_TRUE(handler.Close());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(handler.IsShowing());
}

TEST_F(PopupHandlerViaFactoryTest, ClosingAPopupWithoutThePopupLifeRemovesItsObjectAndIdlesAtOnce) {
  auto& handler = container.Resolve<BareHandler>();
  int closed = 0;
  ASSERT_TRUE(handler.Show([&] { ++closed; }));
  harness.Frame();
  ASSERT_EQ(harness.Engine().FindObjectsOfType<BarePopup>().size(), 1u);
  EXPECT_TRUE(handler.Close());
  // No frame has run since Close, so the callback came from within that call. The object itself is
  // only looked for after the next frame.
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(handler.IsShowing());
  harness.Frame();
  EXPECT_TRUE(harness.Engine().FindObjectsOfType<BarePopup>().empty()) << "the popup stayed on screen";
}

// The queue may show the same handler again from the close callback; the new popup is the one it keeps.
TEST_F(PopupHandlerViaFactoryTest, ShowingAgainFromTheCloseCallbackKeepsTheNewPopup) {
  auto& handler = container.Resolve<PlainHandler>();
  int shows = 0;
  // Counts closings, not showings: the first closing makes it 1 and shows again, the second makes
  // it 2 and stops. The inner Show is accepted only if the handler is already idle when it runs
  // its callback.
  std::function<void()> again = [&] {
    if (++shows < 2) handler.Show(again);
  };
  ASSERT_TRUE(handler.Show(again));
  PlainPopup* first = handler.GetPopupController();
  ASSERT_TRUE(Entered(first));
  handler.Close();
  ASSERT_TRUE(harness.RunUntil([&] { return shows == 1; }, 240));
  PlainPopup* second = handler.GetPopupController();
  // Fails if the handler clears its popup after running the callback, since that would wipe out
  // the one just made.
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  ASSERT_TRUE(Entered(second));
  handler.Close();
  ASSERT_TRUE(harness.RunUntil([&] { return shows == 2; }, 240));
  EXPECT_FALSE(handler.IsShowing());
}

TEST_F(PopupHandlerViaFactoryTest, FactoryParametersReachThePopupInOrder) {
  auto& one = container.Resolve<LevelHandler>();
  // An empty callback is enough here because neither popup is closed.
  ASSERT_TRUE(one.Show({}));
  EXPECT_EQ(one.GetPopupController()->level, 14);
  auto& two = container.Resolve<LevelAndLabelHandler>();
  ASSERT_TRUE(two.Show({}));
  EXPECT_EQ(two.GetPopupController()->level, 3);
  EXPECT_EQ(two.GetPopupController()->label, "hard");
}

}  // namespace
}  // namespace tilvane::meta
