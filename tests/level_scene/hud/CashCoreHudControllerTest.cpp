// The level's fashion cash badge over the application's real services: when it shows, what it says, when its
// button is off and what a tap does.
#include <gtest/gtest.h>

#include <string>

#include "app/composition/GameRootFixture.h"
#include "app/config/FashionGameConfig.h"
#include "app/services/CoreMetaData.h"
#include "level_scene/hud/CashCoreHudController.h"
#include "live_events/FashionGameManager.h"
#include "platform/core/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "storage/DDAData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::level {
namespace {

using app::CoreLevelContext;
using app::LevelDifficulty;

// Builds the badge by hand on top of the application's composition root. A test that needs the
// fashion game or a loss at setup arranges it before calling Badge, because Setup decides whether
// the badge stays and whether its button is on.
class CashCoreHudControllerTest : public app::GameRootFixture {
 protected:
  template <class T>
  T& Root() { return root.Container().Resolve<T>(); }

  // Puts the event's window around the present, from a minute ago until a day ahead, and numbers
  // it one above the last event, so that CheckEventActivation takes it as running. ASSERT_TRUE
  // needs a function that returns void, and a failure leaves only this helper.
  void RunFashionGame() {
    auto& fashion = Root<live_events::FashionGameManager>();
    Root<app::FashionGameConfig>().fashionGameUnlockLevel = 0;  // these levels sit below the shipped unlock level
    const std::int64_t now = core::Clock::Current().UnixSeconds();
    live_events::LiveEventServerData block;
    block.number = fashion.liveEventClientData.lastEventNumber + 1;
    block.startTime = now - 60;
    block.endTime = now + 86400;
    block.duration = 24;
    block.deadline = now + 86400;
    fashion.SaveLiveEventData(block);
    ASSERT_TRUE(fashion.CheckEventActivation());
  }
  void SetLosses(CoreLevelContext context, int losses) {
    Root<storage::PlayerPrefsManager>().DDAData->GetDDaContextData(context).loseCountInCurrentLevel = losses;
  }

  static engine::GameObject& Child(engine::GameObject* parent, const char* name) {
    auto& go = engine::GameObject::Create(name);
    go.AddComponent<gui::RectTransform>();
    if (parent != nullptr) go.transform().SetParent(&parent->transform());
    return go;
  }
  // A badge as the level's heads-up display builds it, set up in the given context; the handle goes dead
  // when the badge removes itself.
  engine::Ref<CashCoreHudController> Badge(CoreLevelContext context, LevelDifficulty difficulty) {
    Root<app::CoreMetaData>().CoreLevelContext = context;
    auto& go = Child(nullptr, "FashionCashBadge");
    auto& badge = go.AddComponent<CashCoreHudController>();
    badge.cashAmount = &Child(&go, "Amount").AddComponent<gui::Text>();
    badge.cashAmount->SetText("authored");
    badge.button = &go.AddComponent<gui::Button>();
    badge.popup = &Child(&go, "Popup").AddComponent<gui::CanvasGroup>();
    badge.popupFadeDuration = 0.2f;
    badge.disappearPopupTime = 1.0f;
    // Injection comes before Setup, which works with the services. The handle is taken before
    // Setup as well, because the badge may remove itself; once the frame has run, only the handle
    // can tell whether the badge still exists.
    root.Container().Inject(badge);
    const engine::Ref<CashCoreHudController> handle(badge);
    badge.Setup(difficulty);
    harness.Frame();
    return handle;
  }
};

TEST_F(CashCoreHudControllerTest, TheBadgeShowsTheWinsCashByContextAndRemovesItselfWhereNoCashIsPaid) {
  // This badge is built before the event is started, so it has to go even in a Main level, which
  // does show cash later in this test.
  const engine::Ref<CashCoreHudController> idle(Badge(CoreLevelContext::Main, LevelDifficulty::Normal));
  EXPECT_FALSE(idle.IsAlive()) << "the fashion game does not run";

  RunFashionGame();
  auto& config = Root<app::FashionGameConfig>();
  // Each amount sits in a different field and has a different value, so a mixed-up context or
  // difficulty gives the wrong text. CatEvent keeps the badge but leaves its text alone, and
  // MedalRace removes the badge.
  config.mainLevel.cashInFirstTryHard = 40;
  config.NLLevel.cashInFirstTrySuperHard = 70;
  config.helpTeamMate.cashInFirstTryNormal = 15;
  struct Case {
    CoreLevelContext context;
    LevelDifficulty difficulty;
    bool shown;
    std::string text;
  };
  for (const Case& c : {Case{CoreLevelContext::Main, LevelDifficulty::Hard, true, "40"},
                        Case{CoreLevelContext::NL, LevelDifficulty::SuperHard, true, "70"},
                        Case{CoreLevelContext::HelpTeamMate, LevelDifficulty::Normal, true, "15"},
                        Case{CoreLevelContext::CatEvent, LevelDifficulty::Normal, true, "authored"},
                        Case{CoreLevelContext::MedalRace, LevelDifficulty::Normal, false, ""}}) {
    SCOPED_TRACE(static_cast<int>(c.context));
    const engine::Ref<CashCoreHudController> handle = Badge(c.context, c.difficulty);
    ASSERT_EQ(handle.IsAlive(), c.shown);
    // The handle of a removed badge must not be dereferenced, so the case ends here.
    if (!c.shown) continue;
    CashCoreHudController& badge = *handle;
    EXPECT_EQ(badge.cashAmount->GetText(), c.text);
    EXPECT_FALSE(badge.popup->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(badge.popup->alpha, 0.0f);
    // Clears the badge away, with a frame for the removal to take effect, before the next case
    // builds its own.
    engine::Destroy(badge.gameObject());
    harness.Frame();
  }
}

TEST_F(CashCoreHudControllerTest, ATapFadesTheExplanationInAndOutUnlessTheMainLevelWasLost) {
  RunFashionGame();
  const engine::Ref<CashCoreHudController> badgeHandle = Badge(CoreLevelContext::Main, LevelDifficulty::Normal);
  ASSERT_TRUE(badgeHandle.IsAlive());
  CashCoreHudController& badge = *badgeHandle;
  EXPECT_TRUE(badge.button->Enabled());
  badge.OnButtonClicked();
  EXPECT_TRUE(badge.popup->gameObject().ActiveSelf()) << "shown as the fade starts";
  // With fades of 0.2 s and a stay of 1 s the whole course takes about 1.4 s. The checks fall at
  // 0.3 s, when the popup is fully shown, at 1.2 s, when it is still active, and at 1.8 s, when it
  // is gone.
  harness.RunFor(0.3);
  EXPECT_FLOAT_EQ(badge.popup->alpha, 1.0f);
  harness.RunFor(0.9);
  EXPECT_TRUE(badge.popup->gameObject().ActiveSelf()) << "it stays for its time";
  harness.RunFor(0.6);
  EXPECT_FLOAT_EQ(badge.popup->alpha, 0.0f);
  EXPECT_FALSE(badge.popup->gameObject().ActiveSelf());

  // The badge was set up with no loss recorded, so the tap has to read the count afresh.
  SetLosses(CoreLevelContext::Main, 1);
  badge.OnButtonClicked();
  harness.RunFor(0.3);
  EXPECT_FALSE(badge.popup->gameObject().ActiveSelf()) << "after a main-level loss a tap does nothing";
}

// In a new-levels level a loss there turns the button off; the tap itself reads the main levels' losses.
TEST_F(CashCoreHudControllerTest, InANewLevelALossThereTurnsTheButtonOffWhileTheTapReadsTheMainLosses) {
  RunFashionGame();
  SetLosses(CoreLevelContext::NL, 1);
  const engine::Ref<CashCoreHudController> badgeHandle = Badge(CoreLevelContext::NL, LevelDifficulty::Normal);
  ASSERT_TRUE(badgeHandle.IsAlive());
  CashCoreHudController& badge = *badgeHandle;
  EXPECT_FALSE(badge.button->Enabled());
  // Calling the handler directly bypasses the disabled button and shows that the tap makes its own
  // check, on the Main losses.
  badge.OnButtonClicked();
  EXPECT_TRUE(badge.popup->gameObject().ActiveSelf()) << "no main-level loss";

  SetLosses(CoreLevelContext::NL, 0);
  SetLosses(CoreLevelContext::Main, 2);
  // A new badge is needed because the button's state is settled at Setup from the losses stored by
  // then.
  const engine::Ref<CashCoreHudController> otherHandle = Badge(CoreLevelContext::NL, LevelDifficulty::Normal);
  ASSERT_TRUE(otherHandle.IsAlive());
  CashCoreHudController& other = *otherHandle;
  EXPECT_TRUE(other.button->Enabled()) << "the main levels' losses do not turn it off here";
  other.OnButtonClicked();
  EXPECT_FALSE(other.popup->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace tilvane::level
