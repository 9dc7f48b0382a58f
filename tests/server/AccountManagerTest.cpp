/*
 * Drives the account code against an in-process backend and checks what is left on the device and
 * on the server after start-up, sign-in, linking, sign-out and deletion. Most tests begin with
 * FirstStart, which gives them a guest with an open session, and then act through Accounts().
 * Answers for pop-ups, the Google identity and injected faults have to be set before the call that
 * meets them, because the work goes on only while the harness runs frames. Results are read from
 * the session in run->Data(), from the saved records in run->Prefs(), and from the lists of
 * messages, UI calls and restarts.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "server/AccountManager.h"
#include "ServerTestScope.h"

namespace tilvane::server::testing {
namespace {

using Identity = backend::TestIdentityGoogleSignIn::Identity;

// This identity gets a server user of its own through OtherPlayerWithGoogle, so signing in with it
// can meet an account that is already taken. kGoogleNew belongs to no user until a test signs in
// with it.
const Identity kGoogleOfOther{"google-sub-other", "other@tilvane.example", "Other"};
const Identity kGoogleNew{"google-sub-new", "new@tilvane.example", "New"};

class AccountManagerTest : public ServerTest {
 protected:
  AccountManager& Accounts() { return run->Get<AccountManager>(); }
  storage::UserData& User() { return *run->Prefs().UserData; }
  backend::BackendFaults& Faults() { return run->client->Faults(); }

  // Returns once start-up reports Initialized, or fails after 1000 frames. A failed ASSERT leaves
  // only this helper, so the calling test still runs on.
  void FirstStart() {
    run->StartAccounts();
    // The first start's upload of every object is spaced by the 10 s throttle.
    ASSERT_TRUE(harness.RunUntil([&] { return Accounts().Initialized; }, 1000));
  }
  // Another player whose Google account and saved coins are already on the server.
  backend::Session OtherPlayerWithGoogle(int coins) {
    const std::string token = backend::TestIdentityGoogleSignIn::MakeToken(kGoogleOfOther, kGoogleKey, 4102444800);
    const backend::Session other = backend->AuthenticateGoogle(token, "", true);
    // Written straight to storage with the other player's token, so no local record on the device
    // knows of it. For 777 coins the value is {"coins":777}.
    backend->WriteStorageObjects(other.AuthToken,
                                 {{"Client", "ResourcesData", R"({"coins":)" + std::to_string(coins) + "}", "", 1, 1}});
    return other;
  }
  // Takes the task by reference so that the test can still read Result() afterwards. It returns
  // false when the frames run out before the task completes.
  template <class T>
  bool Await(async::Task<T>& task, int frames = 200) {
    return harness.RunUntil([&] { return task.IsCompleted(); }, frames);
  }
};

TEST_F(AccountManagerTest, AFirstStartIsANewGuestThatUploadsEveryMirroredObjectOnce) {
  int initialized = 0;
  // Subscribed before the start, since a handler added after FirstStart would miss the event and
  // leave the count at 0.
  Accounts().OnInitialized.Add([&] { ++initialized; });
  FirstStart();
  EXPECT_EQ(initialized, 1);
  ASSERT_TRUE(run->Data().IsAuthenticatedGuest);
  EXPECT_TRUE(std::regex_match(User().CustomToken(), std::regex("^Guest-[0-9a-f]{16}$")));

  harness.RunFor(11);  // past the spacing of writes
  std::set<std::string> mirrored;
  // The expected keys come from the registered data objects themselves, so a newly added synced
  // object is covered without changing the test.
  for (const auto& entry : run->Prefs().DataObjects())
    if (entry.bulk && entry.data->SyncWithServer()) mirrored.insert(entry.data->Key());
  const auto stored = backend->ListStorageObjects(run->Data().Session->AuthToken, "Client", run->Data().Session->UserId, 100, "");
  std::set<std::string> onServer;
  for (const auto& object : stored.Objects) onServer.insert(object.Key);
  EXPECT_EQ(onServer, mirrored);
  // Comparing the sets of keys can't reveal an object that was sent twice. The number of write
  // calls can, because one call is expected for each mirrored key.
  EXPECT_EQ(Faults().Calls("storage/write"), static_cast<int>(mirrored.size())) << "each object is sent once";
  EXPECT_FALSE(User().RequiresDataSave());
}

TEST_F(AccountManagerTest, ARestartRestoresTheSameUser) {
  FirstStart();
  // Copied before Restart, so that the id compared below comes from the earlier run and not from
  // the new session.
  const std::string userId = run->Data().Session->UserId;
  Restart();
  FirstStart();
  EXPECT_EQ(run->Data().Session->UserId, userId);
  EXPECT_TRUE(run->Data().IsAuthenticatedGuest);
}

// Attempts fall at 0 s, 1 s and 1 + 3 = 4 s. At 3.5 s two have been refused, and the 0.6 s that
// follow the clearing of the fault reach 4.1 s, just past the third.
TEST_F(AccountManagerTest, StartUpErrorsAreRetriedWithTheGrowingDelay) {
  Faults().Refuse("authenticate/custom");
  run->StartAccounts();
  harness.RunFor(3.5);  // 1 s, then 3 s with the default design values
  EXPECT_FALSE(Accounts().Initialized);
  EXPECT_EQ(Faults().Calls("authenticate/custom"), 2);
  Faults().Clear("authenticate/custom");
  harness.RunFor(0.6);
  EXPECT_TRUE(run->Data().Session) << "the third attempt, 4 s in, signs in";
  EXPECT_TRUE(harness.RunUntil([&] { return Accounts().Initialized; }, 1000));
}

TEST_F(AccountManagerTest, ReconnectionDelaysGrowByTheStepUpToTheMaximum) {
  // An empty manager is put in first, so that the only reconnection values in it are the ones
  // added on the next line.
  run->configs = ConfigsManager();
  run->configs.AddConfig(Reconnection(400, 1000, 2500));
  std::vector<int> delays;
  // Asking for a delay also moves on to the next one: 400, 400 + 1000, 1400 + 1000, and then 3400
  // is cut to the maximum of 2500 and stays there. A reported success goes back to 400.
  for (int i = 0; i < 5; ++i) delays.push_back(Accounts().GetReconnectionDelay());
  EXPECT_EQ(delays, (std::vector<int>{400, 1400, 2400, 2500, 2500}));
  Accounts().ReportConnectionSuccessful();
  EXPECT_EQ(Accounts().GetReconnectionDelay(), 400);
}

TEST_F(AccountManagerTest, GuestSignInsMakeFreshCustomIds) {
  FirstStart();
  // The provider is called directly, without AccountManager, to reach its own making of ids. The
  // cast holds as long as the id "GuestAccount" is bound to a GuestAccountProvider.
  auto& guest = static_cast<GuestAccountProvider&>(run->container.ResolveId<AccountProvider>("GuestAccount"));
  std::set<std::string> ids = {User().CustomToken()};
  auto again = guest.SignIn(false);
  ASSERT_TRUE(Await(again));
  ASSERT_TRUE(again.Result().session);
  ids.insert(User().CustomToken());
  // A set drops duplicates, so a size of 2 shows that the second sign-in replaced the stored token
  // with a different one.
  EXPECT_EQ(ids.size(), 2u);
  for (const auto& id : ids) EXPECT_TRUE(std::regex_match(id, std::regex("^Guest-[0-9a-f]{16}$"))) << id;
}

TEST_F(AccountManagerTest, AnUnknownEmailBecomesACredentialOfTheGuestsUser) {
  FirstStart();
  const std::string guestUser = run->Data().Session->UserId;
  run->Prefs().ResourcesData->SetCoins(345);
  // The answer is queued before SignIn, because the pop-up takes it from this list when it is
  // opened.
  run->emailPopups.answers.push_back({"new.player@tilvane.example", "correct-horse"});
  auto signIn = Accounts().SignIn<EmailAccountProvider>();
  ASSERT_TRUE(Await(signIn));
  EXPECT_TRUE(signIn.Result());
  // The user id and the coins stay, and no restart is asked for: the email is attached to the
  // guest's user instead of opening a new one.
  EXPECT_EQ(run->Data().Session->UserId, guestUser);
  EXPECT_EQ(run->Prefs().ResourcesData->Coins(), 345);
  EXPECT_EQ(User().LinkedAccounts(), (std::vector<std::string>{"Email"}));
  EXPECT_TRUE(User().CustomToken().starts_with("Email-"));
  EXPECT_TRUE(restarts.empty());
  EXPECT_EQ(run->ui.journal.back(), "hide");

  // The same address with a wrong password is refused with its message.
  run->emailPopups.answers.push_back({"new.player@tilvane.example", "wrong-password"});
  auto wrong = Accounts().SignIn<EmailAccountProvider>();
  ASSERT_TRUE(Await(wrong));
  EXPECT_FALSE(wrong.Result());
  EXPECT_EQ(run->messages.ShownMessages().back(), "invalidCredential");
}

TEST_F(AccountManagerTest, TheEmailPopupChecksWhatWasTyped) {
  // The order of the checks matters in the first rows: an empty password gives fillAllFields, not
  // passwordLength. The limits are met from both sides for the password, with "seven77" at 7
  // characters refused and "eight888" at 8 accepted. The long address has 243 + 12 = 255
  // characters.
  struct Case {
    std::string email, password;
    std::optional<std::string> message;  // none: accepted
  } cases[] = {
      {"abc@def.ghi", "", "fillAllFields"},
      {"", "password1", "fillAllFields"},
      {"abc@def.ghi", "seven77", "passwordLength"},
      {"a@b.cd", "password1", "emailFormat"},
      {std::string(243, 'a') + "@example.com", "password1", "emailFormat"},  // 255 characters
      {"abc@def", "password1", "emailFormat"},
      {"abc@def.ghi", "eight888", std::nullopt},
  };
  ui::EmailSignInPopupController::Factory factory;
  di::DiContainer container;
  // The factory gets the run's own message service, so what the pop-up shows can be counted
  // through run->messages.
  container.Bind<server::IErrorMessages>().FromInstance(run->messages);
  container.Inject(factory);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.email + " / " + c.password);
    // The outer optional tells whether the pop-up has closed, the inner one whether it closed with
    // an email. The callback refers to this local, so each case ends with the pop-up closed.
    std::optional<std::optional<std::string>> closedWith;
    auto& popup = factory.Create([&](std::optional<std::string> email, std::optional<std::string>) { closedWith = email; });
    // The list of messages grows from case to case, so the new one is found by comparing with the
    // count before the click.
    const std::size_t shown = run->messages.ShownMessages().size();
    popup.emailField->SetText(c.email);
    popup.passwordField->SetText(c.password);
    popup.confirmButton->onClick.Invoke();
    if (c.message) {
      EXPECT_FALSE(closedWith) << "the popup stays open";
      ASSERT_EQ(run->messages.ShownMessages().size(), shown + 1);
      EXPECT_EQ(run->messages.ShownMessages().back(), *c.message);
      popup.cancelButton->onClick.Invoke();
      ASSERT_TRUE(closedWith);
      EXPECT_FALSE(*closedWith) << "cancel closes with no values";
    } else {
      ASSERT_TRUE(closedWith);
      EXPECT_EQ(*closedWith, c.email);
    }
  }
}

TEST_F(AccountManagerTest, AnOldGuestRecordMovesToACustomIdOfTheSameUser) {
  // Builds the state of a device that still signs in by its identifier: a server user bound to it,
  // and a local record with the guest flag and that id. Both must exist before FirstStart, or the
  // start would make a new guest.
  const backend::Session old = backend->AuthenticateDevice("old-device-identifier", "", true);
  User().SetIsGuest(true);
  User().SetGuestId("old-device-identifier");
  FirstStart();
  harness.RunFrames(2);
  EXPECT_EQ(run->Data().Session->UserId, old.UserId);
  EXPECT_TRUE(std::regex_match(User().CustomToken(), std::regex("^Guest-[0-9a-f]{16}$")));
  EXPECT_FALSE(User().IsGuest());
  EXPECT_EQ(User().GuestId(), "");
  // Signing in with false makes no new user, so success shows that the new custom id is already
  // bound to the old one. The same flag makes the call below throw instead of creating a user for
  // the device identifier.
  EXPECT_EQ(backend->AuthenticateCustom(User().CustomToken(), "", false).UserId, old.UserId);
  EXPECT_THROW(backend->AuthenticateDevice("old-device-identifier", "", false), backend::ApiResponseException)
      << "the device identifier was unlinked";
}

TEST_F(AccountManagerTest, GoogleSignInToAnotherUserReplacesTheLocalDataAndRestarts) {
  const backend::Session other = OtherPlayerWithGoogle(777);
  FirstStart();
  // Differs from the server's 777, so the later check shows which copy was kept.
  run->Prefs().ResourcesData->SetCoins(5);
  run->google.identity = kGoogleOfOther;
  auto signIn = Accounts().SignIn<GoogleAccountProvider>();
  // While the switch is under way, server writes are locked; otherwise the local 5 coins could be
  // uploaded over the other user's 777. The second condition allows for a sign-in that ends within
  // the call.
  EXPECT_TRUE(run->Data().IsServerWriteLocked || signIn.IsCompleted());
  ASSERT_TRUE(Await(signIn));
  EXPECT_TRUE(signIn.Result());
  EXPECT_EQ(run->Data().Session->UserId, other.UserId);
  EXPECT_EQ(run->Prefs().ResourcesData->Coins(), 777) << "the other user's copy wins whole";
  EXPECT_FALSE(User().RequiresDataReload());
  // "Google-" has 7 characters and the id after it 16, which gives 23.
  EXPECT_EQ(User().CustomToken().size(), 23u);
  EXPECT_TRUE(User().CustomToken().starts_with("Google-"));
  // The restart comes a second after the sign-in has completed, so the list is still empty here
  // and holds one entry 1.1 s later.
  EXPECT_TRUE(restarts.empty());
  harness.RunFor(1.1);
  ASSERT_EQ(restarts.size(), 1u) << "ReloadGame(true, 1000)";
  EXPECT_EQ(run->ui.journal.back(), "hide");
}

TEST_F(AccountManagerTest, AReloadCutShortIsFinishedAtTheNextStartWithWritesLockedFirst) {
  FirstStart();
  User().SetRequiresDataReload(true);  // killed between the session switch and the end of the reload
  Restart();
  // The delay keeps the sign-in unanswered during the next three frames, which makes it visible
  // that the lock is set before a session exists.
  Faults().SetLatency(0.5);
  run->StartAccounts();
  harness.RunFrames(3);
  EXPECT_TRUE(run->Data().IsServerWriteLocked) << "locked before signing in";
  EXPECT_FALSE(run->Data().Session);
  ASSERT_TRUE(harness.RunUntil([&] { return !restarts.empty(); }, 600));
  EXPECT_FALSE(User().RequiresDataReload());
  // Finishing the reload ends in a restart and not in a usable start, and nothing is uploaded on
  // the way.
  EXPECT_FALSE(Accounts().Initialized);
  EXPECT_EQ(Faults().Calls("storage/write"), 0);
}

TEST_F(AccountManagerTest, ASecondTapDuringASignInReturnsFalse) {
  FirstStart();
  run->google.identity = kGoogleNew;
  // Without the delay the first sign-in might be over before the second call, and the two would
  // not overlap.
  Faults().SetLatency(0.5);
  auto first = Accounts().SignIn<GoogleAccountProvider>();
  auto second = Accounts().SignIn<GoogleAccountProvider>();
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_FALSE(second.Result());
  ASSERT_TRUE(Await(first));
  EXPECT_TRUE(first.Result());
  EXPECT_EQ(User().LinkedAccounts(), (std::vector<std::string>{"Google"}));
}

TEST_F(AccountManagerTest, ARefusedLinkLeavesTheDevicesRecordAsItWas) {
  OtherPlayerWithGoogle(777);
  FirstStart();
  const std::string customToken = User().CustomToken();
  const std::vector<std::string> linked = User().LinkedAccounts();
  run->google.identity = kGoogleOfOther;
  // Link, unlike SignIn, doesn't switch users: an identity that belongs to someone else is
  // refused, and the guest's token, linked accounts and session remain.
  auto link = Accounts().Link<GoogleAccountProvider>();
  ASSERT_TRUE(Await(link));
  EXPECT_FALSE(link.Result());
  EXPECT_EQ(User().CustomToken(), customToken);
  EXPECT_EQ(User().LinkedAccounts(), linked);
  EXPECT_TRUE(run->Data().IsAuthenticatedGuest);
  EXPECT_EQ(run->ui.journal.back(), "hide");
}

TEST_F(AccountManagerTest, BeforeStartUpSignInShowsTheNetworkError) {
  // There is no FirstStart here. The task is complete on return, before a frame has run.
  auto signIn = Accounts().SignIn<GoogleAccountProvider>();
  ASSERT_TRUE(signIn.IsCompleted());
  EXPECT_FALSE(signIn.Result());
  EXPECT_EQ(run->messages.ShownMessages().back(), "NoInternetConnectionError");
}

TEST_F(AccountManagerTest, SignOutWithAnUnreachableServerKeepsThePlayerSignedIn) {
  FirstStart();
  run->google.identity = kGoogleNew;
  auto signIn = Accounts().SignIn<GoogleAccountProvider>();
  ASSERT_TRUE(Await(signIn));
  run->Prefs().ResourcesData->SetCoins(9);  // a write waits in the throttle
  Faults().Refuse("storage/write");
  auto signOut = Accounts().SignOut(true);
  // The sign-out doesn't give up at once when the save can't be sent. It is still waiting after
  // 9.9 s and has ended with false by 10.2 s.
  harness.RunFor(9.9);
  EXPECT_FALSE(signOut.IsCompleted());
  harness.RunFor(0.3);
  ASSERT_TRUE(signOut.IsCompleted());
  EXPECT_FALSE(signOut.Result());
  EXPECT_TRUE(Accounts().IsSignedIn<GoogleAccountProvider>());
  EXPECT_EQ(run->messages.ShownMessages().back(), "NoInternetConnectionError");
  EXPECT_TRUE(restarts.empty());
}

TEST_F(AccountManagerTest, DeletingAGuestAccountResetsTheDataAndRestarts) {
  FirstStart();
  const std::string userId = run->Data().Session->UserId;
  // A recognisable value. The check below asks only that it is gone, so it doesn't depend on the
  // starting number of coins.
  run->Prefs().ResourcesData->SetCoins(99);
  Accounts().DeleteAccount();
  harness.RunFor(1.2);
  ASSERT_EQ(restarts.size(), 1u);
  EXPECT_EQ(User().CustomToken(), "");
  EXPECT_NE(run->Prefs().ResourcesData->Coins(), 99);
  // A second user does the asking, since the deleted one no longer has an account to ask with.
  EXPECT_TRUE(backend->GetUsers(NewUser("observer-1").AuthToken, {userId}, {}).empty()) << "gone from the server";
}

}  // namespace
}  // namespace tilvane::server::testing
