/*
 * Works through the settings popup as a player would: the tabs, the Social badge, a pushed gift
 * code, the profile picture, the sound switches, saving progress and choosing a language. The
 * edition, the finished task and a pending notification are set before the popup opens, and a test
 * that needs another state of these removes the popup and opens a new one. Results are read from
 * the popup's fields, the stored settings and the fixture's recorders.
 */
#include <gtest/gtest.h>

#include "SettingsFixture.h"
#include "platform/gui/Image.h"
#include "storage/SettingsData.h"
#include "storage/TasksData.h"
#include "ui/settings/LocaleSelectionPopupController.h"
#include "ui/settings/SettingsGiftCodeTabController.h"
#include "ui/settings/SettingsTabController.h"
#include "ui/kit/AvatarController.h"
#include "social/IPassEventsActivity.h"
#include "app/config/ProfileAvatarsConfig.h"
#include "storage/SettingsData.h"

namespace tilvane::ui::testing {
namespace {

// The order follows the numbers of SettingsTab, since the same index picks the tab and its name. A
// new tab needs a name here: missing entries would be null, and a std::string cannot be built from
// null.
constexpr std::array<const char*, SettingsTabCount> Names{"Main", "Social", "GiftCode", "Account", "Referral", "OtherGames"};

class SettingsPopupTest : public SettingsFixture {
 protected:
  // The threshold comes from the shipped config, so the tests speak of "one below" and "at" it and
  // hold when the number changes.
  int BadgeTask() { return container.Resolve<server::ConfigsManager>().GetConfigOfType<app::DesignConfigs>().minimumSettingsSocialBadgeTaskNumber; }
};

TEST_F(SettingsPopupTest, EachTabShowsAloneWithItsButtonSelectedAndTheOthersPressable) {
  // The domestic edition is the one that shows the OtherGames button, which the loop has to press.
  build.isForeign = false;
  SettingsController& popup = OpenSettings();
  EXPECT_EQ(popup.OpenTab(), SettingsTab::Main) << "it opens on the Main tab";
  // Every tab, from each one that came before: its content alone shows and its button cannot be pressed.
  for (int chosen : {2, 1, 3, 5, 4, 0, 5}) {
    // No number in the list follows itself, because Tap insists on a click that lands and the open
    // tab's button takes none. The list comes back to Main with 0 and ends on 5, OtherGames, the
    // tab checked after the loop.
    Tap(popup.tabs[static_cast<std::size_t>(chosen)].button);
    // Stops here if the wrong tab opened; the checks of all the tabs below would only repeat that
    // failure.
    ASSERT_EQ(static_cast<int>(popup.OpenTab()), chosen) << Names[static_cast<std::size_t>(chosen)];
    for (int i = 0; i < SettingsTabCount; ++i) {
      const auto& tab = popup.tabs[static_cast<std::size_t>(i)];
      const bool selected = i == chosen;
      SCOPED_TRACE(std::string("open ") + Names[static_cast<std::size_t>(chosen)] + ", tab " + Names[static_cast<std::size_t>(i)]);
      EXPECT_EQ(tab.content->ActiveSelf(), selected);
      // With tab 2 open, for example, button 2 is off and the other five are on, so the open tab
      // is the only one without a working button.
      EXPECT_EQ(tab.button->interactable, !selected);
      EXPECT_EQ(tab.button->gameObject().GetComponent<gui::Image>()->sprite,
                selected ? popup._selectedTabButtonSprite : popup._tabButtonSprite);
      EXPECT_EQ(tab.label->color, selected ? popup.selectedTabButtonTextColor : popup.notSelectedTabButtonTextColor);
    }
  }
  harness.RunFor(1.0f);
  EXPECT_FALSE(popup.Tab(SettingsTab::OtherGames).button->interactable)
      << "the open tab's button stays off after the pause between taps";
  EXPECT_NE(gui::Click(popup.Tab(SettingsTab::OtherGames).button->gameObject()), gui::ClickResult::Clicked)
      << "the open tab's button takes no press";
}

TEST_F(SettingsPopupTest, TheEditionDecidesTheOtherGamesTabAndTheLanguageButton) {
  for (const bool foreign : {false, true}) {
    build.isForeign = foreign;
    SettingsController& popup = OpenSettings();
    SCOPED_TRACE(foreign ? "foreign" : "domestic");
    EXPECT_EQ(popup.Tab(SettingsTab::OtherGames).button->gameObject().ActiveSelf(), !foreign);
    // The two differ in kind: the OtherGames button disappears in the foreign edition, while the
    // language button stays visible in the domestic one and merely cannot be pressed.
    EXPECT_EQ(Find<SettingsTabController>(popup)->languageButton->interactable, foreign);
    EXPECT_TRUE(Find<SettingsTabController>(popup)->languageButton->gameObject().ActiveSelf());
    engine::Destroy(popup.gameObject());
    harness.RunFrames(1);
  }
}

TEST_F(SettingsPopupTest, InTheIosIsolateModeTheSocialButtonDoesNothing) {
  // The badge's task is done, so a real visit would set the flag. Without this the last check
  // would hold for another reason, as a visit before the task does not count.
  prefs->TasksData->SetLastDoneTaskNumber(BadgeTask());
  isolate.active = true;
  SettingsController& popup = OpenSettings();
  // The click itself must land, or Tap fails. The button stays pressable in this mode and only the
  // change of tab is held back.
  Tap(popup.Tab(SettingsTab::Social).button);
  EXPECT_EQ(popup.OpenTab(), SettingsTab::Main);
  EXPECT_TRUE(popup.Tab(SettingsTab::Main).content->ActiveSelf());
  EXPECT_FALSE(prefs->SettingsData->IsSettingsSocialBadgeShown()) << "the badge stays for a visit that did not happen";
}

// The badge shows while its task is done and the saved flag is not set. Despite its name,
// IsSettingsSocialBadgeShown() turns true through the visit and not when the badge appears.
TEST_F(SettingsPopupTest, TheSocialBadgeAppearsAtItsTaskAndTheFirstVisitHidesItForGood) {
  prefs->TasksData->SetLastDoneTaskNumber(BadgeTask() - 1);
  SettingsController& popup = OpenSettings();
  EXPECT_FALSE(popup.socialTabBadge->ActiveSelf()) << "below the badge's task";
  Tap(popup.Tab(SettingsTab::Social).button);
  EXPECT_FALSE(prefs->SettingsData->IsSettingsSocialBadgeShown()) << "a visit before the task does not count";
  engine::Destroy(popup.gameObject());

  prefs->TasksData->SetLastDoneTaskNumber(BadgeTask());
  SettingsController& again = OpenSettings();
  EXPECT_TRUE(again.socialTabBadge->ActiveSelf());
  Tap(again.Tab(SettingsTab::Social).button);
  EXPECT_TRUE(prefs->SettingsData->IsSettingsSocialBadgeShown());
  EXPECT_FALSE(again.socialTabBadge->ActiveSelf()) << "hidden at once, through the saved flag";
  engine::Destroy(again.gameObject());
  // A third popup, with the task still done: only the saved flag can keep the badge away.
  EXPECT_FALSE(OpenSettings().socialTabBadge->ActiveSelf());
}

TEST_F(SettingsPopupTest, APendingGiftCodeNotificationOpensTheGiftCodeTabWithItsCodeOnce) {
  // Set before the popup opens, because the popup looks for a pending notification while it opens
  // and picks its first tab by it.
  notifications.Notification = {analytics::NotificationType::GiftCode, "PUSHED-7"};
  SettingsController& popup = OpenSettings();
  EXPECT_EQ(popup.OpenTab(), SettingsTab::GiftCode);
  auto* tab = Find<SettingsGiftCodeTabController>(popup);
  EXPECT_EQ(tab->GiftCodeText(), "PUSHED-7");
  // Both are checked: the code the tab holds and the text the player sees in the field.
  EXPECT_EQ(tab->giftCodeValue->GetText(), "PUSHED-7");
  EXPECT_FALSE(notifications.HasAnyNotifOfType(analytics::NotificationType::GiftCode)) << "handled once";
  engine::Destroy(popup.gameObject());
  SettingsController& again = OpenSettings();
  EXPECT_EQ(again.OpenTab(), SettingsTab::Main);
  // The code is not kept between popups. With the notification used up, the new one starts on Main
  // with an empty field.
  EXPECT_EQ(Find<SettingsGiftCodeTabController>(again)->GiftCodeText(), "");
}

// The profile button shows the player's own avatar, in its golden frame only while it is a golden one and a
// pass runs.
TEST_F(SettingsPopupTest, TheProfileButtonShowsThePlayersOwnAvatarGoldenWhileItIs) {
  struct Passes final : social::IPassEventsActivity {
    bool active = false;
    bool IsAnyPassActive() const override { return active; }
  } passes;
  // Bound before the first popup opens. Each case changes active on this one object, and every
  // popup is destroyed inside the loop, before passes goes out of scope.
  container.Bind<social::IPassEventsActivity>().FromInstance(passes);
  const auto& avatars = container.Resolve<app::ProfileAvatarsConfig>().profileAvatars;
  // Every case uses avatars[1], so a shorter shipped list stops the test here.
  ASSERT_GE(avatars.size(), 2u);
  struct Case {
    std::string url;
    bool passActive;
    const app::Avatar* shown;
    bool golden;
  };
  // The part after the first underscore is the mark, and gold needs both G and a running pass: N
  // with a pass is plain, G with a pass is golden, G without one is plain. Texts of three parts
  // are read here, although ProfileTest shows that choosing an avatar leaves such a text
  // unchanged.
  const Case cases[] = {{std::to_string(avatars[1].avatarId) + "_N_x", true, &avatars[1], false},
                        {std::to_string(avatars[1].avatarId) + "_G_x", true, &avatars[1], true},
                        {std::to_string(avatars[1].avatarId) + "_G_x", false, &avatars[1], false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url + (c.passActive ? " with a pass" : " without a pass"));
    prefs->SettingsData->SetAvatarUrl(c.url);
    passes.active = c.passActive;
    SettingsController& popup = OpenSettings();
    harness.RunFrames(1);
    AvatarController* avatar = Find<SettingsTabController>(popup)->profileAvatar;
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->profileImage->sprite, "Avatar/" + std::to_string(c.shown->avatarId)) << "the avatar's picture";
    EXPECT_EQ(avatar->goldFrame->ActiveSelf(), c.golden);
    engine::Destroy(popup.gameObject());
    harness.RunFrames(1);
  }
}

TEST_F(SettingsPopupTest, TheMusicAndSoundSwitchesFlipTheirSettingAndShowItsLook) {
  SettingsController& popup = OpenSettings();
  auto* tab = Find<SettingsTabController>(popup);
  // The checks below count on music starting switched on: the first tap turns it off and the last
  // one on again.
  ASSERT_TRUE(prefs->SettingsData->IsMusicOn());
  Tap(tab->musicButton);
  EXPECT_FALSE(prefs->SettingsData->IsMusicOn());
  EXPECT_EQ(tab->musicButtonImage->sprite, tab->musicOffSprite);
  EXPECT_TRUE(tab->musicMuteLine->ActiveSelf());
  EXPECT_TRUE(prefs->SettingsData->IsSoundOn()) << "music alone";
  EXPECT_FALSE(tab->soundMuteLine->ActiveSelf());
  Tap(tab->soundButton);
  EXPECT_FALSE(prefs->SettingsData->IsSoundOn());
  // The sound button has no sprite of its own for this state; it shares the one of the music
  // button.
  EXPECT_EQ(tab->soundButtonImage->sprite, tab->musicOffSprite);
  Tap(tab->musicButton);
  EXPECT_TRUE(prefs->SettingsData->IsMusicOn());
  EXPECT_EQ(tab->musicButtonImage->sprite, tab->musicOnSprite);
  EXPECT_FALSE(tab->musicMuteLine->ActiveSelf());
}

TEST_F(SettingsPopupTest, SavingProgressNeedsASessionElseTheNetworkErrorShows) {
  SettingsController& popup = OpenSettings();
  auto* tab = Find<SettingsTabController>(popup);
  Tap(tab->saveProgressButton);
  // A few more frames than Tap runs, so the attempt to save can end before the popups are counted.
  harness.RunFrames(5);
  EXPECT_TRUE(Open<SaveProgressPopupController>().empty());
  ASSERT_EQ(Open<ErrorPopupController>().size(), 1u) << "neither guest nor user: the network error";
  // The error is cleared away before the second attempt, so that one starts with no popup over the
  // settings.
  engine::Destroy(Open<ErrorPopupController>().front()->gameObject());

  // Set while the settings popup is already open: the session is looked up at each tap, not when
  // the popup is made.
  serverData.IsAuthenticatedGuest = true;
  Tap(tab->saveProgressButton);
  EXPECT_EQ(Open<SaveProgressPopupController>().size(), 1u);
}

TEST_F(SettingsPopupTest, TheLanguagePopupOffersTheOtherLocaleAndChoosingItClosesTheSettingsThenItself) {
  // Only the foreign edition lets the language button be pressed.
  build.isForeign = true;
  SettingsController& popup = OpenSettings();
  // The recording closer only counts, so the test closes the settings popup here in place of the
  // queue.
  closer.onClose = [&popup] { popup.ClosePopup(); };
  Tap(Find<SettingsTabController>(popup)->languageButton);
  ASSERT_EQ(Open<LocaleSelectionPopupController>().size(), 1u);
  LocaleSelectionPopupController& languages = *Open<LocaleSelectionPopupController>().front();
  // Asserted before the entries are taken by index. English comes first and Persian second.
  ASSERT_EQ(languages.Entries().size(), 2u) << "en and fa; \"de\" is not among the locales anyway";
  LocaleSelectionEntryController& english = *languages.Entries()[0];
  LocaleSelectionEntryController& persian = *languages.Entries()[1];
  EXPECT_EQ(english.Locale().code, "en");
  EXPECT_TRUE(english.IsCurrent());
  // The current language cannot be chosen again, so Persian is the only entry left to press.
  EXPECT_FALSE(english.button->interactable);
  EXPECT_TRUE(english.tick->ActiveSelf());
  EXPECT_FALSE(english.notSelectedBackground->ActiveSelf());
  EXPECT_FALSE(persian.IsCurrent());
  EXPECT_TRUE(persian.button->interactable);
  EXPECT_FALSE(persian.tick->ActiveSelf());

  Tap(persian.button);
  // Gives both popups time to close before the test looks for open ones.
  harness.RunFor(1.0f);
  EXPECT_EQ(strings->SelectedLocaleCode(), "fa");
  EXPECT_EQ(closer.closed, 1) << "the settings popup is closed through the queue";
  EXPECT_TRUE(Open<SettingsController>().empty());
  EXPECT_TRUE(Open<LocaleSelectionPopupController>().empty());
}

TEST_F(SettingsPopupTest, IgnoredLanguagesAreNotOffered) {
  // A language popup whose editor list leaves Persian out.
  engine::Resources::RegisterTemplate("test/LanguagesWithoutPersian", [](engine::GameObject& root) {
    root.AddComponent<gui::RectTransform>();
    root.AddComponent<LocaleSelectionPopupController>().ignoringLanguages = {"fa", "de"};
  });
  // The id keeps this factory apart from the one the fixture binds for the shipped popup; the next
  // statement resolves it by the same id.
  container.BindFactory<LocaleSelectionPopupController::Factory>().WithId("test").FromComponentInNewTemplate(
      "test/LanguagesWithoutPersian");
  LocaleSelectionPopupController* popup = container.ResolveId<LocaleSelectionPopupController::Factory>("test").Create(nullptr);
  harness.RunFrames(1);
  // Of the two locales, en and fa, leaving out fa keeps en. The "de" in the list matches nothing
  // and does no harm.
  ASSERT_EQ(popup->Entries().size(), 1u);
  EXPECT_EQ(popup->Entries().front()->Locale().code, "en");
}

}  // namespace
}  // namespace tilvane::ui::testing
