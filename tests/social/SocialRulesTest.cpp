// The social layer's rules that need no backend: avatar texts and frames, the bad-word mask and the
// help-teammate event's answers.
#include <gtest/gtest.h>

#include <string>

#include "app/config/ProfileAvatarsConfig.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/device/PlayerPrefs.h"
#include "social/BadWordsFilteringManager.h"
#include "social/FriendReferralManager.h"
#include "storage/FileTime.h"
#include "app/services/IShareSheet.h"
#include "social/HelpTeammateEventManager.h"
#include "social/IPassEventsActivity.h"
#include "social/ProfileAvatarManager.h"
#include "storage/ClanData.h"
#include "storage/CoreGameData.h"
#include "storage/SettingsData.h"
#include "storage/TasksData.h"

namespace tilvane::social {
namespace {

struct FakePasses final : IPassEventsActivity {
  bool IsAnyPassActive() const override { return active; }
  bool active = false;
};

class AvatarsTest : public level::testing::PlayerDataTest {
 protected:
  AvatarsTest() {
    config.defaultAvatarIndex = 3;
    for (int id : {3, 5, 12}) config.profileAvatars.push_back({id, "", 0, 0, false});
    // Avatar 20 stays locked until task 3 is done, while 21 and 22 wait for no task. The last
    // value says whether unlocking is announced, so 22 unlocks silently.
    config.profileAvatars.push_back({20, "", 10, 3, true});
    config.profileAvatars.push_back({21, "", 2, 0, true});
    config.profileAvatars.push_back({22, "", 1, 0, false});
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<app::ProfileAvatarsConfig>().FromInstance(config);
    c.Bind<IPassEventsActivity>().FromInstance(passes);
    c.Bind<ProfileAvatarManager>().AsSingle();
    avatars = &c.Resolve<ProfileAvatarManager>();
  }
  storage::SettingsData& settings() { return *prefs->SettingsData; }

  // config and passes are bound by reference and therefore declared before the container. A change
  // to passes.active reaches the manager at once.
  app::ProfileAvatarsConfig config;
  FakePasses passes;
  di::DiContainer c;
  ProfileAvatarManager* avatars = nullptr;
};

TEST_F(AvatarsTest, TextsGiveTheirIdAndAGoldFrameOnlyWhileAPassRuns) {
  struct Case {
    const char* text;
    int id;
    bool goldWhilePass;
  };
  // The text is split at "_": the first part is the id and the second the mark. "12_G_2" is golden
  // because its second part is G, and "_G" has no id, so it falls back to the default 3 but keeps
  // its mark.
  const Case cases[] = {{"12", 12, false}, {"12_G", 12, true}, {"12_X", 12, false}, {"12_G_2", 12, true},
                        {"x1", 3, false},  {"", 3, false},     {"_G", 3, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(avatars->GetAvatarId(c.text), c.id) << c.text;
    passes.active = false;
    EXPECT_FALSE(avatars->IsGoldenAvatar(c.text)) << c.text << ": no pass runs";
    passes.active = true;
    EXPECT_EQ(avatars->IsGoldenAvatar(c.text), c.goldWhilePass) << c.text;
  }

  auto& view = engine::GameObject::Create("Avatar").AddComponent<gui::Image>();
  const std::pair<const char*, const char*> shown[] = {
      {"5", "Avatar/5"}, {"99", "Avatar/3"}, {"12_G", "Avatar/12"}, {"https://example.org/a.png", "Avatar/12"}};
  // The rows share one image and depend on their order: the address leaves the picture alone, so
  // it still shows Avatar/12 from the row before.
  for (const auto& [text, sprite] : shown) {
    avatars->SetupProfileAvatar(view, text);
    EXPECT_EQ(view.sprite, sprite) << text << ": an unconfigured id shows the default, an address keeps the picture";
  }
}

TEST_F(AvatarsTest, ChoosingAnAvatarKeepsTheMarkAndGildingChangesOnlyTheMark) {
  struct Case {
    const char* stored;
    int chosen;
    const char* saved;
  };
  // "12_G" with 5 chosen becomes "5_G". A text of three parts such as "1_G_2" is left as it is.
  const Case cases[] = {{"12_G", 5, "5_G"}, {"12", 5, "5"}, {"1_G_2", 5, "1_G_2"}, {"", 5, "5"}};
  for (const Case& c : cases) {
    settings().SetAvatarUrl(c.stored);
    avatars->SetPlayerAvatarId(c.chosen);
    EXPECT_EQ(settings().AvatarUrl(), c.saved) << c.stored;
  }
  // Avatar 7 is not in the config, yet it is gilded and restored: the mark is changed without
  // looking the id up.
  settings().SetAvatarUrl("7");
  avatars->GildProfileAvatar();
  EXPECT_EQ(settings().AvatarUrl(), "7_G");
  avatars->UnGildProfileAvatar();
  EXPECT_EQ(settings().AvatarUrl(), "7");
}

TEST_F(AvatarsTest, FinishedTasksAnnounceEachUnlockedAvatarOnce) {
  prefs->CoreGameData->SetCurrentLevel(10);
  prefs->TasksData->SetLastDoneTaskNumber(2);
  EXPECT_FALSE(avatars->IsAvatarUnlocked(20)) << "task 3 is not done";
  avatars->CheckForUnlockedAvatars();
  EXPECT_EQ(settings().UnlockedAvatars(), std::vector<int>{21}) << "22 is unlocked but has no popup";
  EXPECT_TRUE(avatars->IsAvatarUnlocked(22));

  prefs->TasksData->SetLastDoneTaskNumber(3);
  // Emptying the saved list makes 21 count as new again, so 20 and 21 are announced by the same
  // call.
  settings().SetUnlockedAvatars({});
  avatars->CheckForUnlockedAvatars();
  EXPECT_EQ(settings().UnlockedAvatars(), (std::vector<int>{20, 21}));
  EXPECT_EQ(settings().NewUnlockedAvatarId(), 21) << "the later of two unlocked together";
  // Both ids are saved by now, so a second check adds nothing.
  avatars->CheckForUnlockedAvatars();
  EXPECT_EQ(settings().UnlockedAvatars().size(), 2u);
}

TEST(BadWordsTest, ListedWordsAreMaskedLiterallyIgnoringCase) {
  BadWordsFilteringManager filter;
  // Entries are matched as plain text, so "a.b" needs a real dot and "*" is no wildcard. The empty
  // entry would match at every position if it were not passed over.
  filter.SetBadWords({"a.b", "", "Owl", "*", "\u06CC\u0627"});
  struct Case {
    const char* text;
    const char* filtered;
  };
  const Case cases[] = {
      {"axb", "axb"},                          // "." is only a dot
      {"xa.bx", "x***x"},                      // inside a longer word, only its letters
      {"OWLS and owls", "***S and ***s"},      // any letter case, the rest kept
      {"5*3", "5*3"},                          // a "*" entry masks itself and stops
      {"\u064A\u0627!", "**!"},                // Arabic yeh read as the listed Farsi yeh
      {"\u064A", "\u06CC"},                    // and returned so even unmasked
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(filter.FindBadWordAndReplaceWithStar(c.text), c.filtered) << c.text;
  // Returns the entry as it is listed, "Owl", not as it is typed in the text.
  EXPECT_EQ(filter.ContainBadWords("my owl"), "Owl") << "the empty entry matches nothing";
  EXPECT_FALSE(filter.ContainBadWords("nothing here"));
  // The yeh is replaced even when there are no words to mask.
  filter.SetBadWords({});
  EXPECT_EQ(filter.FindBadWordAndReplaceWithStar("\u064Ax"), "\u06CCx");
}

class HelpTeammateTest : public level::testing::PlayerDataTest {
 protected:
  HelpTeammateTest() {
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<HelpTeammateEventManager>().AsSingle();
    manager = &c.Resolve<HelpTeammateEventManager>();
    // No Context starts this container, so the fixture initializes the manager itself.
    manager->Initialize();
  }
  di::DiContainer c;
  HelpTeammateEventManager* manager = nullptr;
};

TEST_F(HelpTeammateTest, ItAnswersForItsContextAlwaysAndIgnoresSchedulesWithoutTimes) {
  ASSERT_FALSE(manager->IsEventActive());
  EXPECT_TRUE(manager->IsActiveInCoreGame(app::CoreLevelContext::HelpTeamMate, false)) << "also while off";
  for (auto context : {app::CoreLevelContext::Main, app::CoreLevelContext::None, app::CoreLevelContext::NL})
    EXPECT_FALSE(manager->IsActiveInCoreGame(context, true));
  EXPECT_EQ(manager->GetEventType(), live_events::LiveEventType::HelpTeammate);

  live_events::LiveEventServerData schedule;
  schedule.startTime = 100;
  schedule.endTime = 200;
  schedule.number = 4;
  manager->SaveLiveEventData(schedule);
  EXPECT_EQ(prefs->ClanData->HelpTeammateServerData().number, 4);
  // A zero at either end is enough to have the schedule ignored; the saved number stays 4 and
  // never becomes 9.
  for (auto [start, end] : {std::pair{0, 300}, std::pair{300, 0}}) {
    live_events::LiveEventServerData ignored = schedule;
    ignored.startTime = start;
    ignored.endTime = end;
    ignored.number = 9;
    manager->SaveLiveEventData(ignored);
    EXPECT_EQ(prefs->ClanData->HelpTeammateServerData().number, 4) << start << "-" << end;
  }
  prefs->ClanData->SetIsHelpTeammateTutorialShown(true);
  // Saving parameters clears the tutorial flag, even for a key that means nothing to the event.
  manager->SaveCustomParameters({{"any", "value"}});
  EXPECT_FALSE(prefs->ClanData->IsHelpTeammateTutorialShown());
}

}  // namespace
}  // namespace tilvane::social

namespace tilvane::social {
namespace {

TEST(SocialSharingTest, OnlyTheGivenPartsAreSharedAndTheTimeOfTheShareIsKept) {
  ::tilvane::testing::Harness harness;
  app::RecordedShareSheet sheet;
  std::string chosen;
  // A null target leaves the choice of application to the sheet, and the callback receives its
  // name. The next call names a target and passes an empty callback.
  SocialSharing::Share(sheet, ShareData{"", "", "join me"}, nullptr,
                       [&](app::ShareResult, const std::string& application) { chosen = application; });
  const ShareTarget telegram{"org.telegram.messenger", ""};
  SocialSharing::Share(sheet, ShareData{"", "Title", "code 42"}, &telegram, {});
  ASSERT_EQ(sheet.Requests().size(), 2u);
  EXPECT_EQ(sheet.Requests()[0].subject, "");
  EXPECT_EQ(sheet.Requests()[0].text, "join me");
  EXPECT_EQ(sheet.Requests()[0].url, "");
  EXPECT_TRUE(sheet.Requests()[0].target.packageName.empty()) << "the whole sheet";
  EXPECT_EQ(chosen, "Clipboard");
  EXPECT_EQ(sheet.Requests()[1].target.packageName, "org.telegram.messenger");
  EXPECT_EQ(sheet.Requests()[1].subject, "Title");
  // The time is stored as decimal text. An exact match needs a clock that does not move between
  // the share and this check.
  EXPECT_EQ(device::PlayerPrefs::GetString(SocialSharing::LastShareTimeKey),
            std::to_string(storage::FileTime::UtcNow()));
}

}  // namespace
}  // namespace tilvane::social
