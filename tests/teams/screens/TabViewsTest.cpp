// The tab views on the machine's announcements: the shown page's tab button is pressed and switched off, a
// page that closes unpresses its button, and a press of a tab button becomes a request for the page's state.
#include <gtest/gtest.h>

#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "support/HarnessTest.h"
#include "teams/screens/TabStateMachine.h"
#include "teams/screens/TabViews.h"
#include "teams/state/TeamBlackBoardEvents.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamGeneralData.h"

namespace tilvane::teams {
namespace {

// Runs tab views built from bare engine objects against a real tab machine that shares one hub
// with them. A change of state switches the page through the view, and the hub's announcement then
// sets the look of the buttons. A press travels the other way, from the button through the view to
// whoever listens for the wanted state. This view only names its state and takes the rest from the
// base, which gives the tests a second page beside the friends one.
struct RatingTabView final : TeamTabBaseController {
 protected:
  const std::type_info& StateType() const override { return typeid(RatingState); }
};

class TabViewsTest : public tilvane::testing::HarnessTest {
 protected:
  // The parts of one built tab that the tests look at or act on. MakeTab fills them in, and the
  // test keeps the struct.
  struct Tab {
    engine::GameObject* root = nullptr;
    engine::GameObject* page = nullptr;
    TabButtonController* button = nullptr;
    gui::Button* widget = nullptr;
    gui::Image* image = nullptr;
    gui::Text* label = nullptr;
  };

  // Builds a tab with the button parts wired by hand and returns its view. The colours and sprite
  // names differ between pressed and unpressed, so the tests can tell the two looks apart.
  template <class TView>
  TView& MakeTab(Tab& tab) {
    tab.root = &engine::GameObject::Create("Tab");
    made.push_back(tab.root);
    // The root stays off while components are added, fields set and the hub injected. Switching it
    // on is the last step, so the view is first enabled with everything in place.
    tab.root->SetActive(false);
    tab.page = &engine::GameObject::Create("Page");
    auto& buttonObject = engine::GameObject::Create("Button");
    tab.widget = &buttonObject.AddComponent<gui::Button>();
    tab.image = &buttonObject.AddComponent<gui::Image>();
    tab.label = &engine::GameObject::Create("Label").AddComponent<gui::Text>();
    tab.button = &tab.root->AddComponent<TabButtonController>();
    tab.button->button = tab.widget;
    tab.button->text = tab.label;
    tab.button->buttonPressedSprite = "pressed";
    tab.button->buttonUnPressedSprite = "unpressed";
    tab.button->buttonPressedTextColor = engine::Color{1, 0, 0, 1};
    tab.button->buttonUnPressedTextColor = engine::Color{0, 0, 1, 1};
    auto& view = tab.root->AddComponent<TView>();
    view.tabButtonController = tab.button;
    view.parent = tab.page;
    container.Inject(view);
    tab.root->SetActive(true);
    return view;
  }

  // Views get the same hub the machine announces on. With a hub of their own they would never hear
  // a change.
  void SetUp() override { container.Bind<TeamBlackBoardEvents>().FromInstance(hub); }
  // The views listen to the hub, a member of this fixture: they go before it.
  void TearDown() override {
    for (engine::GameObject* root : made) harness.Engine().DestroyImmediate(*root);
  }

  di::DiContainer container;
  TeamBlackBoardEvents hub;
  TeamGeneralData general;
  TeamConfig config;
  TabsStateMachine machine{hub, general, config};
  FriendsTeamTabState friendsState;
  RatingState ratingState;
  std::vector<engine::GameObject*> made;
};

TEST_F(TabViewsTest, TheShownPagesButtonIsPressedAndOffAndAClosingPageUnpressesIt) {
  Tab friendsTab, ratingTab;
  auto& friendsView = MakeTab<FriendsTeamTabController>(friendsTab);
  auto& ratingView = MakeTab<RatingTabView>(ratingTab);
  // The view itself is the page its state shows and hides, so a change of state reaches the page
  // object through it.
  friendsState.Init(friendsView);
  ratingState.Init(ratingView);
  machine.Init({&friendsState, &ratingState});
  int opened = 0, closed = 0;
  friendsView.PageOpened.Add([&] { ++opened; });
  friendsView.PageClosed.Add([&] { ++closed; });

  machine.ChangeState(TeamTab::Friends);
  EXPECT_TRUE(friendsTab.page->ActiveSelf());
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(friendsTab.image->sprite, "pressed");
  EXPECT_EQ(friendsTab.label->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_FALSE(friendsTab.widget->Enabled());
  // The rating button was never touched by the test, yet it has the unpressed look: a view also
  // acts on the announcement of another page.
  EXPECT_EQ(ratingTab.image->sprite, "unpressed");
  EXPECT_TRUE(ratingTab.widget->Enabled());

  // One request turns both tabs: the friends page closes once and gets its button back in the
  // unpressed colour, while the rating button takes the pressed look.
  machine.ChangeState(TeamTab::Rating);
  EXPECT_FALSE(friendsTab.page->ActiveSelf());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(friendsTab.image->sprite, "unpressed");
  EXPECT_EQ(friendsTab.label->color, (engine::Color{0, 0, 1, 1}));
  EXPECT_TRUE(friendsTab.widget->Enabled());
  EXPECT_EQ(ratingTab.image->sprite, "pressed");
}

TEST_F(TabViewsTest, ATabPressAsksForThePagesStateWhileTheViewIsEnabled) {
  Tab friendsTab;
  auto& view = MakeTab<FriendsTeamTabController>(friendsTab);
  EXPECT_EQ(view.State(), typeid(FriendsTeamTabState));
  // Keeping pointers is fine because type_info objects live until the program ends.
  std::vector<const std::type_info*> asked;
  view.TabButtonPressed().Add([&](const std::type_info& type) { asked.push_back(&type); });

  friendsTab.button->ButtonPressed.Invoke();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(*asked[0], typeid(FriendsTeamTabState));

  // With the root off the view must be deaf on both sides. Neither the button's event may become a
  // request nor the hub's announcement turn the button to pressed.
  friendsTab.root->SetActive(false);
  friendsTab.button->ButtonPressed.Invoke();
  // Fired on the hub directly, without the machine, so only the view's own listening is under
  // test.
  hub.FireOnStateChanged(typeid(FriendsTeamTabState));
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_NE(friendsTab.image->sprite, "pressed");
}

}  // namespace
}  // namespace tilvane::teams
