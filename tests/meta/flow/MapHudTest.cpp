// The map's heads-up display as the composed map scene builds it: bars, slides, the referral button's
// one decision, the play button's number and the Back key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "MetaSceneVisit.h"
#include "app/config/DesignConfigs.h"
#include "app/config/TimeStruct.h"
#include "app/services/CoreMetaData.h"
#include "app/services/ProjectData.h"
#include "app/services/DateTime.h"
#include "app/states/GameStateManager.h"
#include "app/text/StringDatabase.h"
#include "economy/shop/LifeManager.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopStateManager.h"
#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/LifeBarController.h"
#include "meta/flow/LivesPopupHandler.h"
#include "meta/flow/MainCanvasController.h"
#include "meta/flow/MapHud.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/PlayButtonController.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/StarBarController.h"
#include "meta/flow/TaskListButtonController.h"
#include "platform/audio/AudioOutput.h"
#include "platform/di/Installer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/services/AnalyticsRecorder.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "ui/kit/CoinBarController.h"

namespace tilvane::meta {
namespace {

using engine::GameObject;

// Until the map binds the handlers of the display's own popups itself, a test visit binds them.
class HudPopupHandlersStandIn final : public di::Installer {
 public:
  using Installer::Installer;
  // Both handlers are bound under the shared PopupHandler type, so they join whatever handlers the
  // map's own installer binds. Back on the idle map asks through the first, and the star bar's
  // info button opens the second.
  void InstallBindings() override {
    Container.Bind<PopupHandler>().To<ExitConfirmationPopupHandler>().AsSingle();
    Container.Bind<PopupHandler>().To<StarInfoPopupHandler>().AsSingle();
  }
};

// Each test sets balances, lives or level through root, which outlives a visit, then builds the
// map and drives it through harness. State that a test wants present while the display is being
// built has to be written before the visit call; state written afterwards checks that the display
// follows changes.
class MapHudTest : public fixtures::MetaSceneVisit {
 protected:
  storage::PlayerPrefsManager& Prefs() { return root.Container().Resolve<storage::PlayerPrefsManager>(); }
  storage::ResourcesData& Resources() { return *Prefs().ResourcesData; }

  // The entrance flag and the skipped tutorials must be in place before Visit, because the scene
  // acts on them as it starts. The two frames afterwards let the new scene settle. A test may call
  // this again to get a further visit, as the referral test does.
  void VisitIdleMap() {
    root.StateManager().SetIsFirstEntranceInMeta(false);
    SkipMapTutorials();
    Visit();
    harness.RunFrames(2);
  }

  // The idle map with the display's popup handlers bound, by the map's own installer or else by the stand-in.
  void VisitIdleMapWithExitConfirmation() {
    VisitIdleMap();
    // The queue call doubles as a probe: a true result means the handler is already bound, so the
    // popup it queued is closed again and the visit is kept as it is.
    if (Popups().QueuePopup<ExitConfirmationPopupHandler>()) {
      Popups().ClosePopups(true);
      return;
    }
    // The old scene is destroyed first. The assignment below would otherwise build the new context
    // while the old one still lived, and two displays would share the same tags and component
    // types.
    scene.reset();
    scene = std::make_unique<di::Context>(&root.RootContext());
    scene->AddInstaller<MetaSceneInstaller>();
    scene->AddInstaller<HudPopupHandlersStandIn>();
    scene->Start();
    harness.RunFrames(2);
  }

  // These accessors resolve from the current scene on each call, so they stay right after a visit
  // is replaced. A reference kept from one of them belongs to the scene it came from and must not
  // be used once that scene is gone.
  PopupManager& Popups() { return scene->Container().Resolve<PopupManager>(); }
  MetaSceneData& SceneData() { return scene->Container().Resolve<MetaSceneData>(); }
  MainCanvasController& Canvas() { return *scene->Container().Resolve<MapHud>().MainCanvas(); }
  GameObject& Hud() { return *scene->Container().Resolve<MapHud>().Root(); }
  // The path is relative to the display's root and must name an existing part. Hidden parts are
  // found too, which is what lets Shown answer false for them and Text read their labels.
  GameObject& Part(const char* path) { return Hud().transform().Find(path)->gameObject(); }
  std::string Text(const char* path) { return Part(path).GetComponent<gui::Text>()->GetText(); }
  bool Shown(const char* path) { return Part(path).ActiveInHierarchy(); }

  // The press and the release each get a frame of their own, so the key is down for one whole
  // frame and up again before the caller looks at the result.
  void PressBack() {
    harness.Frame();  // the state the key finds has stood for a frame
    harness.Engine().Input().QueueKey(engine::KeyCode::Escape, true);
    harness.Frame();
    harness.Engine().Input().QueueKey(engine::KeyCode::Escape, false);
    harness.Frame();
  }
};

TEST_F(MapHudTest, TheBarsCarryTheFlightTagsAndShowBalancesWithGroupSeparators) {
  // The first balances are written before the visit and test what the bars show when built; the
  // later ones test that the bars follow a change.
  Resources().SetCoins(12345);
  Resources().SetStars(1234567);
  VisitIdleMap();
  for (const char* tag : {"coin_bar", "star_bar", "life_bar", "play_button"}) {
    SCOPED_TRACE(tag);
    ASSERT_NE(GameObject::FindWithTag(tag), nullptr);
  }
  EXPECT_EQ(Text("CoinBar/Amount"), "12,345");
  EXPECT_EQ(Text("StarBar/Amount"), "1,234,567");
  // No frame runs between these writes and the reads below, so the bars have to rewrite their text
  // as part of the balance change itself, not on their next update.
  Resources().SetCoins(999);
  Resources().SetStars(1234560);
  EXPECT_EQ(Text("CoinBar/Amount"), "999") << "the bar follows the balance";
  EXPECT_EQ(Text("StarBar/Amount"), "1,234,560");
}

TEST_F(MapHudTest, ACoinCountTakesASecondWithOneCoinSoundAndTheBarOpensTheShop) {
  Resources().SetCoins(12345);
  VisitIdleMap();
  auto& bar = *Part("CoinBar").GetComponent<ui::CoinBarController>();
  // Clearing drops any sounds made while the map was being built, so the count of one below
  // belongs to this coin count alone.
  audio::AudioOutput::Recorder().Clear();
  bar.UpdateCoinBarText(12300);
  // The bar goes from 12,345 down to 12,300. At 0.5 s the shown value must lie strictly between
  // the two, and after 1.05 s in all the one-second count must have ended on the target.
  harness.RunFor(0.5);
  EXPECT_LT(bar.ShownValue(), 12345);
  EXPECT_GT(bar.ShownValue(), 12300) << "half way through the count";
  harness.RunFor(0.55);
  EXPECT_EQ(Text("CoinBar/Amount"), "12,300");
  EXPECT_EQ(audio::AudioOutput::Recorder().Count(audio::AudioEventType::Play, "coin"), 1u);

  auto& shop = root.Container().Resolve<economy::ShopStateManager>();
  Part("CoinBar").GetComponent<gui::Button>()->onClick.Invoke();
  // The assertion also guards the next line, since calling back() on an empty vector is undefined.
  ASSERT_FALSE(shop.OpenedSources().empty());
  EXPECT_EQ(shop.OpenedSources().back(), economy::ShopOpenSource::MetaShopIcon);
  EXPECT_EQ(shop.OpenMethod(), economy::EventTriggerMethod::Button);

  EXPECT_TRUE(Shown("CoinBar/Plus"));
  scene->Container().Resolve<economy::ShopData>().SetIsShopDeactivated(true);
  EXPECT_FALSE(Shown("CoinBar/Plus")) << "no plus while the shop is off";
}

TEST_F(MapHudTest, TheLifeBarShowsTheNextLifesCountdownOrTheInfiniteLifeLeft) {
  auto& design = root.Container().Resolve<app::DesignConfigs>();
  const auto cooldown = app::TimeStruct::GetTimeSpan(design.LifeChargeCooldownTime);
  ASSERT_GT(cooldown.count(), 247) << "the authored cooldown is longer than the wait asked for";
  const app::DateTime now = app::DateTime::UtcNow();
  auto secondsFromNow = [&](long long seconds) {
    return app::DateTime{now.Ticks + seconds * app::DateTime::TicksPerSecond, app::DateTimeKind::Utc}.ToBinary();
  };
  Resources().SetLives(2);
  // The last charge is placed so that the next one is due 247 s from now: with a cooldown of 1800
  // s it would lie 1553 s in the past, and adding 1800 s gives 247 s, shown as 04:07. The
  // assertion on the cooldown keeps this charge time from falling in the future.
  Resources().SetLivesLastChargeTime(secondsFromNow(247 - cooldown.count()));
  VisitIdleMap();
  harness.RunFor(0.6);
  EXPECT_EQ(Text("LifeBar/Icon/Quantity"), "2");
  EXPECT_TRUE(Shown("LifeBar/ChargeTime"));
  EXPECT_EQ(Text("LifeBar/ChargeTime"), "04:07");
  EXPECT_FALSE(Shown("LifeBar/Full"));

  struct Case {
    const char* name;
    long long left;
    const char* shownPath;
    const char* hiddenPath;
    const char* text;
  };
  // The cases pin both forms and the border between them. From 3600 s up the bar shows hours, as
  // the whole hours plus one: 9000 s is two and a half hours and shows 3, and exactly one hour
  // shows 2, so this is not plain rounding up. One second less switches to minutes and seconds:
  // 3599 s is 59:59, and 2710 s is 45 times 60 plus 10, so 45:10.
  for (const Case& c : {Case{"2 h 30 min", 9000, "LifeBar/InfiniteHours", "LifeBar/InfiniteTime", "3"},
                        Case{"exactly 1 h", 3600, "LifeBar/InfiniteHours", "LifeBar/InfiniteTime", "2"},
                        Case{"59 min 59 s", 3599, "LifeBar/InfiniteTime", "LifeBar/InfiniteHours", "59:59"},
                        Case{"45 min 10 s", 2710, "LifeBar/InfiniteTime", "LifeBar/InfiniteHours", "45:10"}}) {
    SCOPED_TRACE(c.name);
    // The time is read afresh for each case because the frames run for the earlier ones may have
    // used some up.
    const app::DateTime at = app::DateTime::UtcNow();
    Resources().SetInfiniteLifeEndTime(
        app::DateTime{at.Ticks + c.left * app::DateTime::TicksPerSecond, app::DateTimeKind::Utc}.ToBinary());
    harness.RunFor(0.1);
    EXPECT_TRUE(Shown("LifeBar/InfiniteHeart"));
    EXPECT_FALSE(Shown("LifeBar/Icon"));
    EXPECT_FALSE(Shown("LifeBar/ChargeTime"));
    EXPECT_TRUE(Shown(c.shownPath));
    EXPECT_FALSE(Shown(c.hiddenPath));
    // Only a substring is asked for, so the label may carry other text around the number.
    EXPECT_NE(Text(c.shownPath).find(c.text), std::string::npos) << Text(c.shownPath);
  }

  // A zero end time ends the infinite life. It has to go first, since the quantity sits under the
  // ordinary icon, which is hidden while infinite life lasts.
  Resources().SetInfiniteLifeEndTime(0);
  Resources().SetLives(7);
  harness.RunFor(0.6);
  EXPECT_EQ(Text("LifeBar/Icon/Quantity"), std::to_string(design.MaxLife)) << "never above the maximum";
  EXPECT_TRUE(Shown("LifeBar/Full"));
  EXPECT_FALSE(Shown("LifeBar/ChargeTime"));
  EXPECT_FALSE(Shown("LifeBar/InfiniteTime"));
  EXPECT_FALSE(Shown("LifeBar/InfiniteHours"));
}

TEST_F(MapHudTest, ALevelChangeRewritesThePlayButtonsNumberFiftyMillisecondsLater) {
  Prefs().CoreGameData->SetCurrentLevel(7);
  VisitIdleMap();
  // The number written when the display is built also gets time to appear before it is checked.
  harness.RunFor(0.1);
  EXPECT_EQ(Text("PlayButton/LevelNumber"), "7");
  Prefs().CoreGameData->SetCurrentLevel(8);
  // The two runs straddle the delay: at 30 ms the old number still stands, and at 70 ms the new
  // one has replaced it.
  harness.RunFor(0.03);
  EXPECT_EQ(Text("PlayButton/LevelNumber"), "7");
  harness.RunFor(0.04);
  EXPECT_EQ(Text("PlayButton/LevelNumber"), "8");

  Part("PlayButton").GetComponent<gui::Button>()->onClick.Invoke();
  EXPECT_EQ(States().CurrentState(), MetaSceneState::LevelStatus) << "lives are LevelStatus's question";
}

TEST_F(MapHudTest, SidesSlideOutOnceAndBackInWithTheCallbackBeforeTheNotice) {
  VisitIdleMap();
  MainCanvasController& canvas = Canvas();
  ASSERT_GE(canvas.rightSideObjects.size() + canvas.leftSideObjects.size(), 5u);
  std::vector<std::string> journal;
  SceneData().OnIconsSlideOut.Add([&] { journal.push_back("out"); });
  SceneData().OnIconsSlideIn.Add([&] { journal.push_back("in"); });
  // The resting position is taken before anything moves; both the outward offset and the return
  // are measured against it.
  const float inside = canvas.rightSideObjects.front()->anchoredPosition.x;

  canvas.MoveOutObjects();
  EXPECT_TRUE(SceneData().AreHudIconsOut) << "set when the slide starts";
  EXPECT_TRUE(journal.empty());
  // This second call comes while the first slide is still running. If it started a slide of its
  // own, the journal would hold a second "out" or the icons would end further away than one
  // SideOffset.
  canvas.MoveOutObjects();
  harness.RunFor(2.0);
  EXPECT_EQ(journal, (std::vector<std::string>{"out"})) << "once, when the first tween ends; the second call slides nothing";
  EXPECT_FLOAT_EQ(canvas.rightSideObjects.front()->anchoredPosition.x, inside + MapHud::SideOffset);

  canvas.MoveInObjects([&] { journal.push_back("callback"); });
  // The flag turns at the start of the slide in this direction as well, while the callback and the
  // notice wait for its end.
  EXPECT_FALSE(SceneData().AreHudIconsOut);
  harness.RunFor(2.0);
  EXPECT_EQ(journal, (std::vector<std::string>{"out", "callback", "in"}));
  EXPECT_FLOAT_EQ(canvas.rightSideObjects.front()->anchoredPosition.x, inside);

  journal.clear();
  // With the icons already inside there is no tween to wait for, so both entries must be there
  // without a frame being run. The callback still comes before the notice.
  canvas.MoveInObjects([&] { journal.push_back("callback"); });
  EXPECT_EQ(journal, (std::vector<std::string>{"callback", "in"})) << "nothing out: at once";

  canvas.HideCanvas();
  EXPECT_EQ(Hud().GetComponent<gui::CanvasGroup>()->alpha, 0.0f);
  canvas.ShowCanvas();
  EXPECT_EQ(Hud().GetComponent<gui::CanvasGroup>()->alpha, 1.0f);
}

TEST_F(MapHudTest, TheReferralButtonIsDecidedWhenTheHudIsBuilt) {
  // Levels 3 and 4 are the two sides of the button's threshold. The level is raised in the middle
  // of the first visit to show that the decision is not repeated, and the second visit then
  // decides again at level 4.
  Prefs().CoreGameData->SetCurrentLevel(3);
  VisitIdleMap();
  EXPECT_FALSE(Shown("ReferralButton"));
  Prefs().CoreGameData->SetCurrentLevel(4);
  harness.RunFrames(2);
  EXPECT_FALSE(Shown("ReferralButton")) << "not looked at again in this visit";
  VisitIdleMap();
  EXPECT_TRUE(Shown("ReferralButton")) << "the next visit shows it";
  EXPECT_FALSE(Shown("InboxButton")) << "no letter in the inbox";
  EXPECT_FALSE(Shown("SpecialOfferButton"));
  EXPECT_FALSE(Shown("WardrobeButton"));
}

TEST_F(MapHudTest, TheFixedLabelsFollowThePlayersLanguage) {
  VisitIdleMap();
  auto& strings = root.Container().Resolve<app::StringDatabase>();
  // No frame runs between a language change and the reads, so the labels must be rewritten within
  // SelectLocale.
  ASSERT_TRUE(strings.SelectLocale("en"));
  EXPECT_EQ(Text("LifeBar/Full"), "Full");
  EXPECT_EQ(Text("PlayButton/Label"), "Level");
  ASSERT_TRUE(strings.SelectLocale("fa"));
  // The Persian texts are compared only with the English ones, so a translation can be reworded
  // without touching this test.
  EXPECT_NE(Text("LifeBar/Full"), "Full");
  EXPECT_NE(Text("PlayButton/Label"), "Level");
  EXPECT_FALSE(Text("PlayButton/Label").empty());
  ASSERT_TRUE(strings.SelectLocale("en"));
  EXPECT_EQ(Text("ReferralButton/Caption"), "Friends");
}

TEST_F(MapHudTest, TheUpdateButtonFollowsTheNewVersionFlag) {
  VisitIdleMap();
  EXPECT_FALSE(Shown("UpdateButtonHolder"));
  root.Container().Resolve<app::ProjectData>().SetIsNewVersionAvailable(true);
  EXPECT_TRUE(Shown("UpdateButtonHolder"));
}

TEST_F(MapHudTest, BackLeavesLevelStatusAndAsksToLeaveOnlyOnTheIdleMap) {
  VisitIdleMapWithExitConfirmation();
  auto& coreMetaData = root.Container().Resolve<app::CoreMetaData>();
  // ShownPopups is keyed by the handler's type, and this test never clears it. That is why the
  // states in which Back must not ask come first: once the idle map has asked, the check would
  // stay true.
  auto asked = [&] { return coreMetaData.ShownPopups.contains(std::type_index(typeid(ExitConfirmationPopupHandler))); };
  for (MetaSceneState state : {MetaSceneState::Task, MetaSceneState::Popup}) {
    SCOPED_TRACE(ToString(state));
    // Popup is set here with no popup queued, so Back has nothing to close and the state has to
    // stay as it was.
    States().SetCurrentState(state);
    PressBack();
    EXPECT_FALSE(asked());
    EXPECT_EQ(States().CurrentState(), state);
  }
  States().SetCurrentState(MetaSceneState::Default);
  PressBack();
  EXPECT_TRUE(asked()) << "the exit confirmation was shown";

  States().ChangeState(MetaSceneState::LevelStatus);
  PressBack();
  EXPECT_EQ(States().CurrentState(), MetaSceneState::Default);
}

TEST_F(MapHudTest, TheStarAndLifeBarsOpenTheirPopups) {
  VisitIdleMapWithExitConfirmation();
  struct Case {
    const char* button;
    // Holding a reference is fine here, because type_info objects live until the program ends.
    const std::type_info& handler;
  };
  for (const Case& c : {Case{"StarBar/InfoButton", typeid(StarInfoPopupHandler)}, Case{"LifeBar", typeid(LivesPopupHandler)}}) {
    SCOPED_TRACE(c.button);
    Part(c.button).GetComponent<gui::Button>()->onClick.Invoke();
    harness.RunFor(0.6);
    PopupHandler* shown = Popups().GetCurrentPopup();
    ASSERT_NE(shown, nullptr);
    // PopupHandler is polymorphic, so typeid on the dereferenced pointer gives the handler's
    // actual class. The null check above has to come first.
    EXPECT_EQ(std::type_index(typeid(*shown)), std::type_index(c.handler));
    // The popup must be gone and the map idle again before the next case clicks its button; the
    // last check of the test relies on the same.
    Popups().ClosePopups(true);
    harness.RunFor(1.0);
  }
  EXPECT_EQ(States().CurrentState(), MetaSceneState::Default);
}

TEST_F(MapHudTest, BackThatClosesAPopupDoesNotAlsoAskToLeave) {
  VisitIdleMapWithExitConfirmation();
  auto& coreMetaData = root.Container().Resolve<app::CoreMetaData>();
  harness.Engine().FindObjectOfType<TaskListButtonController>()->OnClick();
  harness.RunFor(1.0);  // its entrance has ended
  ASSERT_EQ(States().CurrentState(), MetaSceneState::Popup);
  PressBack();
  // The long run serves both checks below: the task list gets time to finish closing, and an exit
  // confirmation wrongly set off by the same key press would get time to appear.
  harness.RunFrames(60);
  EXPECT_EQ(States().CurrentState(), MetaSceneState::Default) << "the key closed the task list";
  EXPECT_FALSE(coreMetaData.ShownPopups.contains(std::type_index(typeid(ExitConfirmationPopupHandler))));
}

}  // namespace
}  // namespace tilvane::meta
