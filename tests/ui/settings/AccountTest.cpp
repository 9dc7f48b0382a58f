/*
 * Drives the account tab and its sign-out and deletion popups with simulated taps, and reads the
 * results from the fixture's account counters. The tab's tests set the server flags first, because
 * the tab chooses its guest or signed-in view from them. The popup tests build their popup through
 * its factory and check both what it asks the account service to do and whether it stays open.
 */
#include <gtest/gtest.h>

#include "SettingsFixture.h"
#include "platform/gui/Toggle.h"
#include "storage/UserData.h"
#include "ui/settings/SettingsAccountTabController.h"

namespace tilvane::ui::testing {
namespace {

class AccountTest : public SettingsFixture {
 protected:
  SettingsAccountTabController& AccountTab() {
    SettingsController& popup = OpenSettings();
    Tap(popup.Tab(SettingsTab::Account).button);
    return *Find<SettingsAccountTabController>(popup);
  }
  // Ticks a check box as a player does.
  void Tick(gui::Toggle* box) {
    // An ASSERT in a helper leaves only the helper; the calling test goes on with the box
    // unchanged.
    ASSERT_EQ(gui::Click(box->gameObject()), gui::ClickResult::Clicked);
    harness.RunFrames(1);
  }
};

TEST_F(AccountTest, TheTabShowsTheGuestsSignInsOrTheUsersAddressAndSignOut) {
  serverData.IsAuthenticatedGuest = true;
  prefs->UserData->SetEmail("player@example.com");
  SettingsAccountTabController& guest = AccountTab();
  EXPECT_TRUE(guest.guestTab->ActiveSelf());
  EXPECT_FALSE(guest.loggedInTab->ActiveSelf());
  EXPECT_TRUE(guest.deleteAccountButton->gameObject().ActiveSelf());
  Tap(guest.loginButton);
  EXPECT_EQ(accounts.googleSignIns, 1);

  // The flags change before the tap, so the refresh that follows the sign-in already finds a
  // signed-in user.
  serverData.IsAuthenticatedGuest = false;
  serverData.IsAuthenticatedUser = true;
  Tap(guest.emailLoginButton);
  EXPECT_EQ(accounts.emailSignIns, 1);
  EXPECT_TRUE(guest.loggedInTab->ActiveSelf()) << "refreshed after the sign-in";
  EXPECT_FALSE(guest.guestTab->ActiveSelf());
  EXPECT_EQ(guest.emailText->GetText(), "player@example.com");
  // With rich text off, markup characters in an address are shown as typed.
  EXPECT_FALSE(guest.emailText->richText);
}

TEST_F(AccountTest, ARefusedSignOutKeepsItsPopupAndStillRunsTheAction) {
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "refused" : "signed out");
    accounts.signOutResult = !refused;
    int confirmed = 0;
    LogoutConfirmationPopupController* popup =
        container.Resolve<LogoutConfirmationPopupController::Factory>().Create([&confirmed] { ++confirmed; });
    harness.RunFrames(2);
    Tap(popup->logOutConfirmButton);
    // Gives the popup time to close, so that one still open was kept and is not merely on its way
    // out.
    harness.RunFor(1.0f);
    EXPECT_EQ(accounts.signOuts.back(), true) << "the game is saved first";
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(Open<LogoutConfirmationPopupController>().size(), refused ? 1u : 0u);
    // The refused pass leaves its popup open; unless removed, it would be counted in the next
    // pass.
    for (auto* open : Open<LogoutConfirmationPopupController>()) engine::Destroy(open->gameObject());
    harness.RunFrames(1);
  }
}

TEST_F(AccountTest, DeletionWaitsForAllThreeBoxesAndLeavesThePopupOpen) {
  AccountDeletionPopupController* popup = container.Resolve<AccountDeletionPopupController::Factory>().Create();
  harness.RunFrames(2);
  EXPECT_FALSE(popup->deleteButton->interactable);
  Tick(popup->checkbox1);
  Tick(popup->checkbox3);
  EXPECT_FALSE(popup->deleteButton->interactable) << "two of three";
  // Calls the handler directly, past the disabled button, to show that it checks the boxes itself.
  popup->OnDeleteClicked();
  EXPECT_EQ(accounts.deletions, 0);
  Tick(popup->checkbox2);
  EXPECT_TRUE(popup->deleteButton->interactable);
  Tap(popup->deleteButton);
  EXPECT_EQ(accounts.deletions, 1);
  harness.RunFor(1.0f);
  EXPECT_EQ(Open<AccountDeletionPopupController>().size(), 1u) << "open while the request runs";
  // A second click clears the box, and the button follows it back to disabled even after a
  // request.
  Tick(popup->checkbox2);
  EXPECT_FALSE(popup->deleteButton->interactable);
  Tap(popup->cancelButton);
  harness.RunFor(1.0f);
  EXPECT_TRUE(Open<AccountDeletionPopupController>().empty());
}

}  // namespace
}  // namespace tilvane::ui::testing
