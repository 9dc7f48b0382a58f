/*
 * Drives the edit-profile popup through simulated clicks and checks what reaches the stored avatar
 * text, the selection, the lock notice, the names and the new-avatar badge. The constructor puts a
 * small avatar grid and a player level in place; a test then writes the stored settings, opens the
 * popup through its factory and finds a view by avatar id. The order matters, because the popup
 * picks its selected avatar from the stored text as it opens. Tests that loop destroy the popup
 * and run a frame before the next case.
 */
#include <gtest/gtest.h>

#include "SettingsFixture.h"
#include "storage/CoreGameData.h"
#include "storage/SettingsData.h"
#include "storage/TasksData.h"
#include "ui/settings/SettingsTabController.h"

namespace tilvane::ui::testing {
namespace {

class ProfileTest : public SettingsFixture {
 protected:
  // Runs after SettingsFixture has made its bindings and before a popup exists, so the grid is in
  // place when the first views are built.
  ProfileTest() {
    // A small grid: avatar 4 is free, 7 needs level 20, 12 is free.
    avatarsConfig.profileAvatars = {{4, "", 0, 0, false}, {7, "", 20, 0, false}, {12, "", 0, 0, false}, {5, "", 0, 0, false}};
    // An avatar id, not a position: the grid has four entries, and the fallback cases below expect
    // avatar 12.
    avatarsConfig.defaultAvatarIndex = 12;
    // Level 10 is under the 20 that avatar 7 asks for and over the 0 of the others, so 7 is the
    // locked one.
    prefs->CoreGameData->SetCurrentLevel(10);
  }
  EditProfileController& OpenProfile() {
    EditProfileController* popup = container.Resolve<EditProfileController::Factory>().Create();
    harness.RunFrames(2);
    return *popup;
  }
  // Gives null for an id outside the grid. Callers use the result at once, so ask for 4, 5, 7 or
  // 12.
  AvatarController* View(EditProfileController& popup, int id) {
    for (AvatarController* view : popup.Avatars())
      if (view->Avatar()->avatarId == id) return view;
    return nullptr;
  }
  const std::string& Stored() { return prefs->SettingsData->AvatarUrl(); }
};

// The stored text is an id, optionally followed by an underscore and a mark. Choosing replaces the
// id and keeps the mark: 7_G with 12 chosen becomes 12_G, while a plain 12 with 4 chosen becomes a
// plain 4.
TEST_F(ProfileTest, ChoosingAnAvatarStoresItsIdAndKeepsTheMark) {
  const struct {
    const char* stored;
    int chosen;
    const char* expected;
  } cases[] = {
      {"12", 4, "4"},
      {"5_G_x", 4, "5_G_x"},  // a text of three parts is none this game writes: it stays
      {"5_G_x", 5, "5_G_x"},  // the chosen one again: nothing happens
      {"7_G", 12, "12_G"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " -> " + std::to_string(c.chosen));
    prefs->SettingsData->SetAvatarUrl(c.stored);
    EditProfileController& popup = OpenProfile();
    // A direct gui::Click has no wait of its own, unlike Tap, so the pause between taps is waited
    // out here.
    harness.RunFor(0.6f);
    ASSERT_EQ(gui::Click(View(popup, c.chosen)->button->gameObject()), gui::ClickResult::Clicked);
    EXPECT_EQ(Stored(), c.expected);
    // The selection moves even where the text does not: with 5_G_x stored and 4 chosen, view 4 is
    // selected while the text still begins with 5.
    EXPECT_TRUE(View(popup, c.chosen)->IsSelected());
    engine::Destroy(popup.gameObject());
    harness.RunFrames(1);
  }
}

// The number before the underscore decides, so 4_G selects avatar 4. A text without a readable id
// selects defaultAvatarIndex, 12.
TEST_F(ProfileTest, TheCurrentAvatarIsSelectedSilentlyAndAnUnreadableOneFallsBackToTheDefault) {
  for (const auto& [stored, selected] : {std::pair{"4_G", 4}, std::pair{"not an id", 12}, std::pair{"", 12}}) {
    SCOPED_TRACE(stored);
    prefs->SettingsData->SetAvatarUrl(stored);
    EditProfileController& popup = OpenProfile();
    ASSERT_NE(popup.SelectedAvatar(), nullptr);
    EXPECT_EQ(popup.SelectedAvatar()->Avatar()->avatarId, selected);
    EXPECT_FALSE(popup.textCopiedNotifier->gameObject().ActiveSelf());
    engine::Destroy(popup.gameObject());
    harness.RunFrames(1);
  }
}

TEST_F(ProfileTest, ALockedAvatarShowsTheNoticeAndLeavesTheStoredOne) {
  prefs->SettingsData->SetAvatarUrl("12");
  EditProfileController& popup = OpenProfile();
  AvatarController* locked = View(popup, 7);
  EXPECT_TRUE(locked->lockImage->ActiveSelf());
  EXPECT_FALSE(View(popup, 4)->lockImage->ActiveSelf());
  harness.RunFor(0.6f);
  ASSERT_EQ(gui::Click(locked->button->gameObject()), gui::ClickResult::Clicked);
  EXPECT_EQ(Stored(), "12");
  EXPECT_FALSE(locked->IsSelected());
  // The whole button object is switched off, so a second tap has nothing to hit until it returns.
  EXPECT_FALSE(locked->button->gameObject().ActiveSelf()) << "a locked avatar's button rests";
  gui::Text& notice = *popup.textCopiedNotifier;
  auto& rect = *notice.gameObject().GetComponent<gui::RectTransform>();
  EXPECT_TRUE(notice.gameObject().ActiveSelf());
  // The waits add up from the click. This one ends 0.05 s into the hold, the next 0.05 s before
  // the hold ends, and the third 0.15 s after the fade-out. A changed wait shifts all the checks
  // after it.
  harness.RunFor(EditProfileController::NoticeInSeconds + 0.05f);
  EXPECT_NEAR(notice.color.a, 1.0f, 0.05f) << "faded in over a second";
  EXPECT_NEAR(rect.anchoredPosition.y, EditProfileController::NoticeHeight, 1.0f);
  harness.RunFor(EditProfileController::NoticeHoldSeconds - 0.1f);
  EXPECT_NEAR(notice.color.a, 1.0f, 0.05f) << "held for a second";
  harness.RunFor(EditProfileController::NoticeOutSeconds + 0.2f);
  EXPECT_FALSE(notice.gameObject().ActiveSelf()) << "faded out and hidden";
  // At rest the text sits 100 units under the height it had while shown.
  EXPECT_NEAR(rect.anchoredPosition.y, EditProfileController::NoticeHeight - 100.0f, 1.0f);
  harness.RunFor(0.3);
  EXPECT_TRUE(locked->button->gameObject().ActiveSelf()) << "back after three seconds";
}

TEST_F(ProfileTest, NamesShowWithTheirEditButtonsAndClosingClearsTheNewAvatarBadge) {
  prefs->SettingsData->SetPlayerName("Shirin");
  prefs->SettingsData->SetCatName("Pashmak");
  prefs->SettingsData->SetHasNewAvatarUnlockedNotifBadge(true);
  prefs->SettingsData->SetNewUnlockedAvatarId(4);
  // With no task done the cat's row is hidden, yet its text is filled in all the same.
  prefs->TasksData->SetLastDoneTaskNumber(0);
  EditProfileController& popup = OpenProfile();
  EXPECT_EQ(popup._nameText->GetText(), "Shirin");
  EXPECT_EQ(popup.catNameText->GetText(), "Pashmak");
  // The row is two levels above the text, so this check depends on the nesting in the popup's
  // template.
  EXPECT_FALSE(popup.catNameText->transform().Parent()->Parent()->gameObject().ActiveSelf())
      << "no cat row before the task that names the cat";
  EXPECT_TRUE(View(popup, 4)->notifBadge->ActiveSelf());
  EXPECT_FALSE(View(popup, 12)->notifBadge->ActiveSelf());
  Tap(popup._editNameButton);
  EXPECT_EQ(nameInputs.shown, (std::vector<NameInputType>{NameInputType::Player}));
  // The name inputs are only recorded, so the test writes the new name to the storage itself, as a
  // finished input would.
  prefs->SettingsData->SetPlayerName("Shirin Banu");
  EXPECT_EQ(popup._nameText->GetText(), "Shirin Banu") << "a stored change shows at once";
  // Closed, not destroyed as in the loops above: clearing the badge belongs to closing, and the
  // second after it lets the close finish.
  popup.ClosePopup();
  harness.RunFor(1.0f);
  EXPECT_FALSE(prefs->SettingsData->HasNewAvatarUnlockedNotifBadge());
}

}  // namespace
}  // namespace tilvane::ui::testing
