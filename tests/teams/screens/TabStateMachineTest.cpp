// The team panel's tab machine: the order of queued requests, reload, the fall-backs, refused requests, and the
// tab managers and tab presses that ride on its announcements.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/services/LogHelper.h"
#include "platform/di/SignalBus.h"
#include "teams/screens/TabStateMachine.h"
#include "teams/state/TeamBlackBoardEvents.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/state/TeamSignals.h"

namespace tilvane::teams {
namespace {

// A page that writes what happens to it into the shared journal.
struct JournalPage : IActivitar {
  std::vector<std::string>* journal = nullptr;
  std::string name;
  void SetActive(bool active) override { journal->push_back((active ? "show " : "hide ") + name); }
};

// Six real page states over pages that only journal. The hub, general data and config stand before
// the machine because members are built in declaration order and the machine is handed the three.
// The config is filled in SetUp, after the machine exists, so the fall-back tests also rely on the
// machine reading it when a request comes.
struct TabMachineFixture : ::testing::Test {
  TeamBlackBoardEvents hub;
  TeamGeneralData general;
  TeamConfig config;
  TabsStateMachine machine{hub, general, config};
  CreateTeamTabState create;
  JoinTeamTabState join;
  TeamChatTabState chat;
  MyTeamState myTeam;
  RatingState rating;
  FriendsTeamTabState friends;
  std::vector<std::string> journal;
  JournalPage pages[6];
  std::vector<std::string> logs;
  // The sink that was in place before the test, given back in TearDown. The test's own sink
  // captures this fixture and must not stay installed once the fixture is gone.
  app::LogHelper::Sink savedSink;

  void SetUp() override {
    // Each default is paired with the page that going back from it leads to: Join goes to Create,
    // Chat goes to MyTeam. The four pages differ, so a mixed-up pair shows in the result.
    config.defaultPreJoinTeamTab = TeamTab::Join;
    config.defaultPreJoinTeamTabFallBack = TeamTab::Create;
    config.defaultPostJoinTeamTab = TeamTab::Chat;
    config.defaultPostJoinTeamTabFallBack = TeamTab::MyTeam;
    // The order must match the Init calls below: pages[i] carries names[i] and is handed to the
    // state of that name. A swap would journal one page under another's name.
    const char* names[] = {"Create", "Join", "Chat", "MyTeam", "Rating", "Friends"};
    for (int i = 0; i < 6; ++i) {
      pages[i].journal = &journal;
      pages[i].name = names[i];
    }
    create.Init(pages[0]);
    join.Init(pages[1]);
    chat.Init(pages[2]);
    myTeam.Init(pages[3]);
    rating.Init(pages[4]);
    friends.Init(pages[5]);
    machine.Init({&create, &join, &chat, &myTeam, &rating, &friends});
    // Announcements go into the same journal as the pages' show and hide entries, so one
    // comparison checks their order against each other. A type outside the five tested for is
    // written as Friends.
    hub.OnStateChanged.Add([this](const std::type_info& type) {
      journal.push_back(std::string("announce ") + (type == typeid(CreateTeamTabState) ? "Create"
                                                    : type == typeid(JoinTeamTabState)  ? "Join"
                                                    : type == typeid(TeamChatTabState)  ? "Chat"
                                                    : type == typeid(MyTeamState)       ? "MyTeam"
                                                    : type == typeid(RatingState)       ? "Rating"
                                                                                        : "Friends"));
    });
    savedSink = app::LogHelper::SetSink([this](core::LogLevel, std::string_view text) { logs.emplace_back(text); });
  }
  void TearDown() override { app::LogHelper::SetSink(savedSink); }
};

// A state that, on being entered, asks for two more pages.
struct RequestingState : StateTabBase {
  StateMachine* machine = nullptr;
  // Keeps the two requests to the first entry, so entering the state again would add nothing to
  // the queue.
  bool asked = false;
  // Runs while the machine is still entering this state, so both requests arrive in the middle of
  // a change and have to wait for its end.
  void OnInitialize() override {
    if (asked) return;
    asked = true;
    machine->ChangeState(TeamTab::Chat);
    machine->ChangeState(TeamTab::MyTeam);
  }
};

TEST_F(TabMachineFixture, AFreshMachineShowsTheFirstPageAndRecordsNoPreviousOne) {
  machine.ChangeState(TeamTab::Join);
  // Nothing was shown before, so there is no hide entry. The page is shown first and announced
  // second, so listeners find it already on.
  EXPECT_EQ(journal, (std::vector<std::string>{"show Join", "announce Join"}));
  EXPECT_EQ(machine.CurrentState(), &join);
  EXPECT_EQ(machine.PreviousState(), nullptr);

  journal.clear();
  machine.ChangeState(TeamTab::Rating);
  // A full change in order: the old page is hidden, the new one shown, and the announcement comes
  // last.
  EXPECT_EQ(journal, (std::vector<std::string>{"hide Join", "show Rating", "announce Rating"}));
  EXPECT_EQ(machine.PreviousState(), &join);
}

// Had the nested requests run at once, chat would have been announced before the state that asked
// for it. The expected order shows that the first change finishes, its announcement included,
// before the waiting requests are taken up one by one.
TEST(TabMachineTest, RequestsMadeWhileAStateIsEnteredRunAfterItsAnnouncementInTheOrderMade) {
  TeamBlackBoardEvents hub;
  TeamGeneralData general;
  TeamConfig config;
  TabsStateMachine machine{hub, general, config};
  RequestingState requesting;  // stands in as the create page
  TeamChatTabState chat;
  MyTeamState myTeam;
  std::vector<std::string> seen;
  // The pages' own showing and hiding is of no interest here, so one page that does nothing serves
  // both states.
  struct Null : IActivitar {
    void SetActive(bool) override {}
  } page;
  chat.Init(page);
  myTeam.Init(page);
  requesting.machine = &machine;
  machine.Init({&requesting, &chat, &myTeam});
  hub.OnStateChanged.Add([&](const std::type_info& type) {
    seen.push_back(type == typeid(RequestingState) ? "requesting" : type == typeid(TeamChatTabState) ? "chat" : "myTeam");
  });

  // Asked for by type and not by tab, since this state is the test's own type.
  machine.ChangeState<RequestingState>();
  EXPECT_EQ(seen, (std::vector<std::string>{"requesting", "chat", "myTeam"}));
  EXPECT_EQ(machine.CurrentState(), &myTeam);
  EXPECT_EQ(machine.PreviousState(), &chat);  // the second request saw the first as the current state
}

// A request for the page already shown is dropped with a log line. The second half matters as
// much: a dropped request that left the machine marked as busy would park the request for Chat in
// the queue and leave the journal empty.
TEST_F(TabMachineFixture, AskingForTheShownPageAnnouncesNothingAndTheNextRequestRunsAtOnce) {
  machine.ChangeState(TeamTab::Join);
  journal.clear();
  machine.ChangeState(TeamTab::Join);
  EXPECT_TRUE(journal.empty());
  ASSERT_FALSE(logs.empty());
  EXPECT_EQ(logs.back(), "StateManager(TabsStateMachine), Already in state: JoinTeamTabState.");

  machine.ChangeState(TeamTab::Chat);
  EXPECT_EQ(journal, (std::vector<std::string>{"hide Join", "show Chat", "announce Chat"}));
}

TEST_F(TabMachineFixture, ReloadRaisesTheFlagEntersTheStateAgainAndKeepsThePreviousOne) {
  machine.ChangeState(TeamTab::Join);
  machine.ChangeState(TeamTab::Rating);
  journal.clear();
  // Cleared first, so that finding it true below can only come from the reload.
  general.ReloadState = false;

  machine.ReloadCurrentState();
  EXPECT_TRUE(general.ReloadState);
  // A reload hides and shows the same page and announces it like an ordinary change, so listeners
  // to the hub hear it too.
  EXPECT_EQ(journal, (std::vector<std::string>{"hide Rating", "show Rating", "announce Rating"}));
  EXPECT_EQ(machine.CurrentState(), &rating);
  // Still Join. Recording the reload as a change would have put Rating here, and the page before
  // would be lost.
  EXPECT_EQ(machine.PreviousState(), &join);
}

TEST_F(TabMachineFixture, GoingBackUsesTheConfiguredFallBacksOnTheDefaultPagesAndElseThePageBefore) {
  machine.ChangeState(TeamTab::Rating);
  machine.ChangeState(TeamTab::Join);  // the default pre-join page, with Rating shown before it
  // Join is the default pre-join page, so its fall-back Create wins over Rating, which was really
  // shown before it.
  machine.GoToPreviousState();
  EXPECT_EQ(machine.CurrentState(), &create);

  machine.ChangeState(TeamTab::Chat);  // the default post-join page
  machine.GoToPreviousState();
  // The page before Chat was Create, so MyTeam can only have come from the configured fall-back.
  EXPECT_EQ(machine.CurrentState(), &myTeam);

  // Friends is no default page, so going back returns to the page shown before it, which is MyTeam
  // from the step above.
  machine.ChangeState(TeamTab::Friends);
  machine.GoToPreviousState();
  EXPECT_EQ(machine.CurrentState(), &myTeam);
}

TEST_F(TabMachineFixture, RefusedRequestsChangeNothingAndNeverBlockTheNextOne) {
  machine.ChangeState(TeamTab::Join);
  journal.clear();
  // Two named tabs that are refused here and a number cast to the enum. The three must fail alike,
  // with an out_of_range whose text names the parameter.
  for (TeamTab tab : {TeamTab::Inbox, TeamTab::None, static_cast<TeamTab>(42)}) {
    try {
      machine.ChangeState(tab);
      // Records a failure without leaving the loop, so the remaining tabs are still tried.
      ADD_FAILURE() << "accepted tab " << static_cast<int>(tab);
    } catch (const std::out_of_range& error) {
      EXPECT_NE(std::string(error.what()).find("teamTab"), std::string::npos) << error.what();
    }
  }
  // A local type that was never given to Init. The error has to name both the parameter, in
  // quotes, and the type. The search is for a part of the text because the name typeid gives
  // differs between compilers.
  struct Unregistered {};
  try {
    machine.ChangeState(typeid(Unregistered));
    ADD_FAILURE() << "accepted an unregistered state";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("'type'"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("Unregistered"), std::string::npos) << error.what();
  }
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(machine.CurrentState(), &join);

  // Four requests have thrown by now. The next one must still run at once, which it would not if
  // an exception left the machine in the middle of a change.
  machine.ChangeState(TeamTab::Chat);
  EXPECT_EQ(journal, (std::vector<std::string>{"hide Join", "show Chat", "announce Chat"}));
}

// Init is never called here, so there is neither a current nor a previous state. Both calls must
// return quietly, and the reload must not raise its flag for a page that is not there.
TEST(TabMachineTest, GoingBackOrReloadingWithNothingShownDoesNothing) {
  TeamBlackBoardEvents hub;
  TeamGeneralData general;
  TeamConfig config;
  TabsStateMachine machine{hub, general, config};
  int announced = 0;
  hub.OnStateChanged.Add([&](const std::type_info&) { ++announced; });
  machine.GoToPreviousState();
  machine.ReloadCurrentState();
  EXPECT_EQ(announced, 0);
  EXPECT_FALSE(general.ReloadState);
  EXPECT_EQ(machine.CurrentState(), nullptr);
}

// States are looked up by their type, so two objects of one type could not be told apart. Init
// refuses the pair with an exception instead of keeping one of them.
TEST(TabMachineTest, TwoStatesOfOneTypeCannotBothBeRegistered) {
  TeamBlackBoardEvents hub;
  TeamGeneralData general;
  TeamConfig config;
  TabsStateMachine machine{hub, general, config};
  JoinTeamTabState a, b;
  EXPECT_THROW(machine.Init({&a, &b}), std::invalid_argument);
}

// Counts the two calls a tab manager gets from announcements. The target is set from outside,
// before Initialize in the test below.
struct CountingManager : TabManagerBase {
  using TabManagerBase::TabManagerBase;
  const std::type_info* target = nullptr;
  int reached = 0, exited = 0;
  const std::type_info* TargetState() const override { return target; }
  void OnTargetStateReached() override { ++reached; }
  void OnStateExitedReached() override { ++exited; }
};

struct FakeTabView : ITeamTabController {
  core::Event<const std::type_info&> pressed;
  // Must be set before State() is called, which dereferences it.
  const std::type_info* state = nullptr;
  core::Event<const std::type_info&>& TabButtonPressed() override { return pressed; }
  const std::type_info& State() const override { return *state; }
};

TEST_F(TabMachineFixture, TabManagersHearTheirPageReachedAndEveryOtherChangeAsAnExit) {
  CountingManager chatManager(hub), ratingManager(hub);
  chatManager.target = &typeid(TeamChatTabState);
  ratingManager.target = &typeid(RatingState);
  chatManager.Initialize();
  ratingManager.Initialize();

  // Three announcements follow: Chat, Chat again from the reload, then Join. The chat manager
  // counts reached, reached, exit. The rating manager counts three exits although its page was
  // never shown, so an exit means that some other page was announced, not that its own page
  // closed.
  machine.ChangeState(TeamTab::Chat);
  machine.ReloadCurrentState();
  machine.ChangeState(TeamTab::Join);
  EXPECT_EQ(chatManager.reached, 2);
  EXPECT_EQ(chatManager.exited, 1);
  EXPECT_EQ(ratingManager.reached, 0);
  EXPECT_EQ(ratingManager.exited, 3);

  // Chat is announced once more after this, and the count staying at 2 shows that the disposed
  // manager no longer listens.
  chatManager.Dispose();
  machine.ChangeState(TeamTab::Chat);
  EXPECT_EQ(chatManager.reached, 2);
  ratingManager.Dispose();
}

TEST_F(TabMachineFixture, TabPressesAndThePanelsSignalsBecomeRequestsUntilDisposed) {
  di::SignalBus bus;
  bus.DeclareSignal<PreJoinPanelEnabled>();
  bus.DeclareSignal<PostJoinPanelEnabled>();
  FakeTabView ratingTab;
  ratingTab.state = &typeid(RatingState);
  TabsManager tabs(machine, {&ratingTab}, bus);
  tabs.Initialize();

  // The signal carries the tab to open, and the manager passes it on as a request. The press below
  // carries a state type instead, so both ways into the machine are covered.
  bus.Fire(PreJoinPanelEnabled{TeamTab::Join});
  EXPECT_EQ(machine.CurrentState(), &join);
  ratingTab.pressed.Invoke(typeid(RatingState));
  EXPECT_EQ(machine.CurrentState(), &rating);
  bus.Fire(PostJoinPanelEnabled{TeamTab::MyTeam});
  EXPECT_EQ(machine.CurrentState(), &myTeam);

  // From here a panel signal must leave the shown page alone, so MyTeam stays although the signal
  // asks for Join.
  tabs.Dispose();
  bus.Fire(PreJoinPanelEnabled{TeamTab::Join});
  EXPECT_EQ(machine.CurrentState(), &myTeam);
}

}  // namespace
}  // namespace tilvane::teams
