/*
 * Drives the settings popup, the other-game buttons and the about popup through taps and direct
 * calls, then checks what is shown and which addresses were opened. The links are written into the
 * fixture's build before a test creates a controller, so one field serves as both the input and
 * the expected value. Opened pages are read back from the list device::Application keeps, while
 * reward flags and the user name go through the saved data in prefs.
 */
#include <gtest/gtest.h>

#include "SettingsFixture.h"
#include "platform/device/Application.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/Image.h"
#include "platform/services/Clipboard.h"
#include "storage/RewardData.h"
#include "storage/UserData.h"
#include "ui/settings/NakamaIpController.h"
#include "ui/settings/SettingsSocialEntryController.h"

namespace tilvane::ui::testing {
namespace {

class SocialAndAboutTest : public SettingsFixture {
 protected:
  // gtest builds a new fixture for each test, so these links are in place before a test body runs.
  // The four addresses differ, so a button wired to the wrong page cannot satisfy another page's
  // count.
  SocialAndAboutTest() {
    build.instagramLink = "https://instagram.example/tilvane";
    build.rubikaLink = "https://rubika.example/tilvane";
    build.termsOfUseLink = "https://tilvane.example/terms";
    build.privacyPolicyLink = "https://tilvane.example/privacy";
  }
  // Counts exact matches over the whole list of opened addresses, including any from before the
  // current step.
  static std::size_t TimesOpened(const std::string& url) {
    const auto urls = device::Application::OpenedURLs();
    return static_cast<std::size_t>(std::count(urls.begin(), urls.end(), url));
  }
  // The first match wins, and null means the popup holds no entry of that type.
  SettingsSocialEntryController* Entry(SettingsController& popup, SocialType type) {
    for (auto* entry : popup.gameObject().GetComponentsInChildren<SettingsSocialEntryController>(true))
      if (entry->_type == type) return entry;
    return nullptr;
  }
};

TEST_F(SocialAndAboutTest, TheFirstVisitOfANetworkPaysOnceAndEveryVisitOpensItsPage) {
  SettingsController& popup = OpenSettings();
  Tap(popup.Tab(SettingsTab::Social).button);
  SettingsSocialEntryController& rubika = *Entry(popup, SocialType::Rubika);
  EXPECT_EQ(rubika.iconImage->sprite, rubika.rubikaIcon);
  EXPECT_TRUE(rubika.rewardContent->ActiveSelf());
  // The expected amount is read from the design config, so retuning the reward does not break the
  // test.
  const int reward = container.Resolve<server::ConfigsManager>().GetConfigOfType<app::DesignConfigs>().followingReward;
  EXPECT_EQ(rubika.rewardAmountText->GetText(), std::to_string(reward));

  // Taken before the first tap, so the later checks are relative: one more after the first visit,
  // two more after the second.
  const std::size_t opened = TimesOpened(build.rubikaLink);
  Tap(rubika._button);
  EXPECT_TRUE(prefs->RewardData->HasReceivedRubikaReward());
  EXPECT_EQ(TimesOpened(build.rubikaLink), opened + 1);
  EXPECT_TRUE(designEvents.events.empty()) << "the fourth social button reports nothing";
  EXPECT_FALSE(rubika.rewardContent->ActiveSelf()) << "the entry follows its flag";
  EXPECT_TRUE(rubika.nonRewardContent->ActiveSelf());
  Tap(rubika._button);
  EXPECT_EQ(TimesOpened(build.rubikaLink), opened + 2) << "a later visit only opens the page";

  SettingsSocialEntryController& instagram = *Entry(popup, SocialType::Instagram);
  EXPECT_TRUE(instagram.rewardContent->ActiveSelf()) << "each network pays on its own";
  // The flag is set in the saved data without a tap, which shows that the entry reacts to the data
  // and not just to its own button.
  prefs->RewardData->SetHasReceivedInstagramReward(true);
  EXPECT_FALSE(instagram.rewardContent->ActiveSelf());
  harness.Engine().DestroyImmediate(popup.gameObject());  // its entries listen to the saved reward data
}

TEST_F(SocialAndAboutTest, AnOtherGameOpensItsPageInTheBuildsStoreElseItsOwnAddress) {
  build.market = app::Market::GooglePlay;
  app::OtherGame game{"", "https://game.example/own", "Farm", {}};
  // In the first case two Google Play links surround a Myket one and the second is expected, so
  // the last match wins. In the second case only Myket is listed, so the game's own address is
  // used.
  const struct {
    std::vector<app::OtherGameLink> links;
    std::string expected;
  } cases[] = {
      {{{app::Market::GooglePlay, "https://play.example/first"}, {app::Market::Myket, "https://myket.example/x"},
        {app::Market::GooglePlay, "https://play.example/second"}},
       "https://play.example/second"},
      {{{app::Market::Myket, "https://myket.example/x"}}, "https://game.example/own"},
  };
  for (const auto& c : cases) {
    game.otherGameLinks = c.links;
    OtherGameButtonController* button = container.Resolve<OtherGameButtonController::Factory>().Create(game);
    EXPECT_EQ(button->Address(), c.expected);
    EXPECT_EQ(button->gameName->GetText(), "Farm");
  }
  // Both sources have to be emptied: with only the links gone, the button would fall back to the
  // game's own address.
  game.url.clear();
  game.otherGameLinks.clear();
  // With no address to count, the length of the whole list is compared instead.
  const std::size_t before = device::Application::OpenedURLs().size();
  container.Resolve<OtherGameButtonController::Factory>().Create(game)->OnClick();
  EXPECT_EQ(device::Application::OpenedURLs().size(), before) << "no address: nothing opens";
}

TEST_F(SocialAndAboutTest, TheAboutPopupOpensTheTermsAndPrivacyPagesAndShowsTheVersion) {
  AboutPopupController* about = container.Resolve<AboutPopupController::Factory>().Create();
  harness.RunFrames(2);
  // Stops the test here if there are no texts, since front() on an empty container is undefined.
  ASSERT_FALSE(about->versionTexts.empty());
  EXPECT_EQ(about->versionTexts.front()->GetText(), device::Application::Version());
  Tap(about->termsOfUseButton);
  Tap(about->privacyPolicyButton);
  // Unlike the relative counts for the networks, this exact count needs a list that does not
  // already hold the address.
  EXPECT_EQ(TimesOpened(build.termsOfUseLink), 1u);
  EXPECT_EQ(TimesOpened(build.privacyPolicyLink), 1u);
}

TEST_F(SocialAndAboutTest, ThePlayerIdShowsTheUserNameAndCopiesItOrGoesWithoutOne) {
  // Emptied first, so the name found later can only have come from the tap.
  services::Clipboard::Clear();
  prefs->UserData->SetUsername("");
  SettingsController& guest = OpenSettings();
  EXPECT_EQ(Find<NakamaIpController>(guest), nullptr) << "no user name: no label";
  engine::Destroy(guest.gameObject());
  harness.RunFrames(1);

  // The name is saved before the second popup opens, so the label is looked for in a popup built
  // with it.
  prefs->UserData->SetUsername("kZ3pQ9");
  SettingsController& popup = OpenSettings();
  NakamaIpController* label = Find<NakamaIpController>(popup);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->nakamaIpText->GetText(), "kZ3pQ9");
  Tap(label->ipButton);
  EXPECT_EQ(services::Clipboard::Text(), "kZ3pQ9");
  EXPECT_TRUE(label->textCopiedNotifier->gameObject().ActiveSelf());
  // The wait adds up the notice's three phases from the controller's own constants, so it follows
  // a change of timing, plus 0.3 seconds of margin.
  harness.RunFor(NakamaIpController::NoticeInSeconds + NakamaIpController::NoticeHoldSeconds +
                 NakamaIpController::NoticeOutSeconds + 0.3f);
  EXPECT_FALSE(label->textCopiedNotifier->gameObject().ActiveSelf());
  EXPECT_TRUE(label->horizontalLayoutGroup->Enabled()) << "the layout is on again";
}

}  // namespace
}  // namespace tilvane::ui::testing
