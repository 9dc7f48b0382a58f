// The heads-up display's play button, free-gem video button and collectible bar, each on its own over
// stand-in managers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/config/AdNetworkConfig.h"
#include "app/services/DateTime.h"
#include "board/model/data/LevelDataContainer.h"
#include "economy/shop/AdNetworkManager.h"
#include "level_scene/MiniGameManager.h"
#include "level_scene/selection/LevelModelManager.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "meta/flow/CollectiveItemAddOnBarController.h"
#include "meta/flow/PlayButtonController.h"
#include "meta/flow/VideoButtonController.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "storage/AdNetworkData.h"
#include "storage/CoreGameData.h"
#include "storage/SeasonPassData.h"

namespace tilvane::meta {
namespace {

using engine::GameObject;

// Answers with whatever the test has put in, for any context. An empty value stands for a player
// who is past the last level.
class Levels final : public level::LevelModelManager {
 public:
  std::optional<board::LevelModelData> current;
  std::optional<board::LevelModelData> GetCurrentLevelData(app::CoreLevelContext) override { return current; }
};

class MiniGames final : public level::MiniGameManager {
 public:
  bool hasLevel = false;
  bool HasMiniGameLevel() const override { return hasLevel; }
};

// Keeps the two gates apart: the unlock level is really compared with the player's, while the
// zone's permission is a plain switch. The config is handed out by pointer, so a test can set it
// up before the button is made.
class Adverts final : public economy::AdNetworkManager {
 public:
  app::AdZoneSegmentConfig config;
  int currentLevel = 10;
  bool allowed = true;
  int shown = 0;
  const app::AdZoneSegmentConfig* GetAdZoneSegmentConfig(storage::AdZone) override { return &config; }
  // Reaching the unlock level is enough: at level 10 an unlock level of 10 passes and 11 does not.
  bool HasUnlockLevelCondition(const app::AdZoneSegmentConfig& c) const override { return currentLevel >= c.unlockLevel; }
  bool HasAdCondition(storage::AdZone, std::optional<app::DateTime>, std::optional<app::CoreLevelContext>) override {
    return allowed;
  }
  // Completes at once, inside the call, so the reward has already run when the button's click
  // handler returns. It records no use of the advert, so a test has to do that itself.
  void ShowRewardedAd(storage::AdZone, std::function<void()> onComplete) override {
    ++shown;
    onComplete();
  }
};

class HudButtonsTest : public level::testing::PlayerDataTest {
 protected:
  HudButtonsTest() {
    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<level::LevelModelManager>().FromInstance(levels);
    c.Bind<level::MiniGameManager>().FromInstance(miniGames);
    c.Bind<economy::AdNetworkManager>().FromInstance(adverts);
    context.Start();
  }
  // The buttons go before the managers they listen to.
  ~HudButtonsTest() override {
    for (GameObject* object : made) engine::Engine::Current().DestroyImmediate(*object);
  }

  // Builds an object with one component under test. The batch holds activation back until this
  // function returns, so the component starts with its fields filled and its managers injected;
  // without it, start-up would run on null pointers. A test can therefore check the component's
  // look straight after making it.
  template <class T>
  T& Make(const char* name, const std::function<void(GameObject&, T&)>& fill) {
    engine::Engine::ActivationBatch batch(engine::Engine::Current());
    GameObject& object = GameObject::Create(name);
    // Noted as soon as it exists, so the object is torn down even if a later step here fails.
    made.push_back(&object);
    object.AddComponent<gui::RectTransform>();
    T& component = object.AddComponent<T>();
    fill(object, component);
    context.Container().Inject(component);
    return component;
  }

  static gui::Text& TextChild(GameObject& parent, const char* name) {
    GameObject& child = GameObject::Create(name, &parent.transform());
    child.AddComponent<gui::RectTransform>();
    return child.AddComponent<gui::Text>();
  }

  PlayButtonController& MakePlayButton() {
    return Make<PlayButtonController>("PlayButton", [](GameObject& object, PlayButtonController& play) {
      play.button = &object.AddComponent<gui::Button>();
      play.buttonBackground = &object.AddComponent<gui::Image>();
      // The ordinary look is whatever sprite the background carries at start-up, so it must be set
      // before the component starts. The other looks get names of their own, which lets a test
      // tell them apart.
      play.buttonBackground->sprite = "normal";
      play.hardLevelSprite = "hard";
      play.superHardLevelSprite = "superHard";
      play.graySprite = "gray";
      play.levelNumberText = &TextChild(object, "LevelNumber");
      // The whole object is kept here, not its text, because it is only switched on and off.
      play.comingSoonText = &TextChild(object, "ComingSoon").gameObject();
      play.miniGameIcon = &GameObject::Create("MiniGameIcon", &object.transform());
    });
  }

  VideoButtonController& MakeVideoButton() {
    return Make<VideoButtonController>("VideoButton", [](GameObject& object, VideoButtonController& video) {
      video.button = &object.AddComponent<gui::Button>();
      video.remainingTimeText = &TextChild(object, "RemainingTime");
      video.chargedText = &TextChild(object, "Charged");
    });
  }

  // Takes a plain number so that a test can also ask for a difficulty that does not exist, such as
  // 7.
  static board::LevelModelData Level(int difficulty) {
    board::LevelModelData data;
    data.difficulty = static_cast<board::LevelDifficulty>(difficulty);
    return data;
  }

  std::vector<GameObject*> made;
  Levels levels;
  MiniGames miniGames;
  Adverts adverts;
  di::Context context;
};

TEST_F(HudButtonsTest, ThePlayButtonShowsTheNextLevelsLook) {
  prefs->CoreGameData->SetCurrentLevel(12);
  struct Case {
    const char* name;
    bool miniGame;
    // Empty means that there is no next level at all, which is not the same as difficulty 0, the
    // ordinary one.
    std::optional<int> difficulty;
    const char* sprite;
    bool number, comingSoon, miniGameIcon;
  };
  // One button goes through the cases in turn: each look must also undo the one before.
  levels.current = Level(0);
  PlayButtonController& play = MakePlayButton();
  // The order matters: an ordinary level follows the hard one and the coming-soon one, to show
  // that the sprite, number and label are all put back. The last case pairs a waiting mini game
  // with a hard level and still expects the normal sprite, so the mini game wins over the
  // difficulty.
  for (const Case& c : {Case{"hard", false, 1, "hard", true, false, false},
                        Case{"normal after hard", false, 0, "normal", true, false, false},
                        Case{"super hard", false, 2, "superHard", true, false, false},
                        Case{"past the last level", false, std::nullopt, "gray", false, true, false},
                        Case{"normal after coming soon", false, 0, "normal", true, false, false},
                        Case{"a mini game waits", true, 1, "normal", false, false, true}}) {
    // Names the case in any failure below, as the checks are the same lines for all of them.
    SCOPED_TRACE(c.name);
    miniGames.hasLevel = c.miniGame;
    levels.current = c.difficulty ? std::optional(Level(*c.difficulty)) : std::nullopt;
    play.Setup(false);
    EXPECT_EQ(play.buttonBackground->sprite, c.sprite);
    EXPECT_EQ(play.levelNumberText->gameObject().ActiveSelf(), c.number);
    EXPECT_EQ(play.comingSoonText->ActiveSelf(), c.comingSoon);
    EXPECT_EQ(play.miniGameIcon->ActiveSelf(), c.miniGameIcon);
  }
  // The number was hidden by the mini game, so an ordinary level is set up once more before its
  // text is compared with the saved level 12.
  miniGames.hasLevel = false;
  levels.current = Level(0);
  play.Setup(false);
  EXPECT_EQ(play.levelNumberText->GetText(), "12");
}

TEST_F(HudButtonsTest, ADifficultyOutOfRangeIsLoggedAndTheButtonKeepsItsLook) {
  levels.current = Level(1);
  PlayButtonController& play = MakePlayButton();
  // Starting from the hard look makes the later check tell something: a button that fell back to
  // the normal sprite would fail it.
  ASSERT_EQ(play.buttonBackground->sprite, "hard");
  // Capturing begins only after the button is made, so the single line expected below must come
  // from the bad difficulty.
  auto& logged = CaptureLog();
  levels.current = Level(7);
  play.Setup(false);
  EXPECT_EQ(play.buttonBackground->sprite, "hard");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged.front().find("difficulty 7"), std::string::npos) << logged.front();
}

TEST_F(HudButtonsTest, TheFreeGemButtonChargesForTheIntervalAndIgnoresTapsMeanwhile) {
  adverts.config.unlockLevel = 5;
  adverts.config.interRequestTime.Minute = 30;
  auto use = prefs->AdNetworkData->FreeGem();
  const app::DateTime now = app::DateTime::Now();
  // Puts the last use ten minutes back, 600 seconds turned into ticks. With an interval of 30
  // minutes, 20 are left, which is the 00:20:00 expected below.
  use.lastUsedTime = app::DateTime{now.Ticks - 10 * 60 * app::DateTime::TicksPerSecond, app::DateTimeKind::Local}.ToBinary();
  // The record above is a copy, so the change counts only once it is written back, and it has to
  // be there before the button starts and reads it.
  prefs->AdNetworkData->SetFreeGem(use);

  VideoButtonController& video = MakeVideoButton();
  EXPECT_TRUE(video.IsCharging());
  EXPECT_EQ(video.remainingTimeText->GetText(), "00:20:00");
  EXPECT_TRUE(video.remainingTimeText->gameObject().ActiveSelf());
  EXPECT_FALSE(video.chargedText->gameObject().ActiveSelf());
  video.OnClick();
  EXPECT_EQ(adverts.shown, 0) << "a tap while charging is ignored";

  harness.RunFor(10 * 60, 1.0f);
  EXPECT_EQ(video.remainingTimeText->GetText(), "00:10:00");
  // One second more than the ten minutes left, so the count has surely passed zero and the button
  // has changed over to charged.
  harness.RunFor(10 * 60 + 1, 1.0f);
  EXPECT_EQ(video.remainingTimeText->GetText(), "00:00:00");
  EXPECT_FALSE(video.IsCharging());
  EXPECT_FALSE(video.remainingTimeText->gameObject().ActiveSelf());
  EXPECT_TRUE(video.chargedText->gameObject().ActiveSelf());

  adverts.allowed = false;
  video.OnClick();
  EXPECT_EQ(adverts.shown, 0) << "the zone allows no advert";
  adverts.allowed = true;
  // The advert's reward records its use as the real manager does.
  use.lastUsedTime = app::DateTime::Now().ToBinary();
  prefs->AdNetworkData->SetFreeGem(use);
  video.OnClick();
  EXPECT_EQ(adverts.shown, 1);
  EXPECT_TRUE(video.IsCharging()) << "charging again after the advert";
}

// The level is just one short of the unlock level, so the edge of the rule is tested. The button
// hides its whole object, not only its texts.
TEST_F(HudButtonsTest, TheFreeGemButtonIsInactiveBelowItsUnlockLevel) {
  adverts.config.unlockLevel = 11;
  adverts.currentLevel = 10;
  VideoButtonController& video = MakeVideoButton();
  EXPECT_FALSE(video.gameObject().ActiveSelf());
}

TEST_F(HudButtonsTest, TheCollectibleBarShowsWhileTheSeasonPassRuns) {
  // Made before the season pass is switched on, so it finds nothing to collect and hides itself.
  CollectiveItemAddOnBarController& idle = Make<CollectiveItemAddOnBarController>(
      "Idle", [](GameObject& object, CollectiveItemAddOnBarController& bar) { bar.amountText = &TextChild(object, "Amount"); });
  EXPECT_EQ(idle.GetItemAddOnType(), ItemAddOnType::None);
  EXPECT_FALSE(idle.gameObject().ActiveSelf());

  auto client = prefs->SeasonPassData->LiveEventClientData();
  client.isActive = true;
  prefs->SeasonPassData->SetLiveEventClientData(client);
  // The pass and its count are saved before the second bar is made, as that bar takes its kind and
  // its first amount when it starts.
  prefs->SeasonPassData->SetSeasonPassCollectedItems(7);
  CollectiveItemAddOnBarController& bar = Make<CollectiveItemAddOnBarController>(
      "Bar", [](GameObject& object, CollectiveItemAddOnBarController& b) { b.amountText = &TextChild(object, "Amount"); });
  EXPECT_EQ(bar.GetItemAddOnType(), ItemAddOnType::SeasonPassCollective);
  EXPECT_EQ(bar.amountText->GetText(), "7");
  // The amount counts up over time instead of jumping. After half a second it must lie strictly
  // between 7 and 27, whatever the curve, and after 1.05 seconds it must have arrived at 27.
  bar.UpdateAmountText(27);
  harness.RunFor(0.5);
  const int halfway = std::stoi(bar.amountText->GetText());
  EXPECT_GT(halfway, 7);
  EXPECT_LT(halfway, 27);
  harness.RunFor(0.55);
  EXPECT_EQ(bar.amountText->GetText(), "27");
}

}  // namespace
}  // namespace tilvane::meta
