// The team panel's template: the header (badge, name, info and close buttons), the tab bar of each group,
// the six pages, the loading mark and the touch catcher.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "social/SocialViewPaths.h"
#include "teams/screens/CreateTeamTabController.h"
#include "teams/screens/JoinTeamTabController.h"
#include "teams/screens/MyTeamTabController.h"
#include "teams/screens/RatingTabController.h"
#include "teams/screens/PointerDownHandler.h"
#include "teams/screens/TeamChatTabController.h"
#include "teams/screens/TabViews.h"
#include "teams/screens/TeamAvatarViews.h"
#include "teams/screens/TeamNameController.h"
#include "teams/screens/TeamPanelController.h"
#include "teams/screens/TeamWidgets.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Positions below are offsets from the parent's centre with y pointing up, so the panel reaches
// from -500 to 500 across and from -820 to 820 in height.
constexpr Vector2 PanelSize{1000, 1640};
// Puts a page of height 1200 between y -710 and 490. The tab bars are centred at 820 - 240 = 580
// and 100 high, so they end at 530, 40 above the page.
constexpr float PageY = -110;
constexpr Vector2 PageSize{960, 1200};

// `x` is the button's centre within its bar. The returned component belongs to the new object; the
// page and the panel controller only keep its address.
TabButtonController& TabButton(GameObject& bar, const char* name, const char* caption, TeamTab tab, float x, float width) {
  GameObject& go = Child(bar, name);
  Place(go, {width, 100}, {x, 0});
  Picture(go, "button_grey", Color::White(), true);
  auto& button = go.AddComponent<TabButtonController>();
  button.button = &go.AddComponent<gui::Button>();
  button.text = &Label(go, "Label", 38, {width, 100}, {}, Color::White());
  button.text->SetText(caption);
  button.buttonPressedSprite = "button_orange";
  button.buttonUnPressedSprite = "button_blue";
  button.teamTab = tab;
  return button;
}

// Two objects per page: the holder carries the view component and stays active, while the inner
// "Page" holds the content and starts hidden. Hiding the holder instead would switch off the view
// along with its content. `parent` is the inner object, so callers build the content into that.
template <class TView>
TView& Page(GameObject& group, const char* name, TabButtonController* button) {
  GameObject& holder = Child(group, name);
  Place(holder, PageSize, {0, PageY});
  auto& view = holder.AddComponent<TView>();
  GameObject& page = Child(holder, "Page");
  Place(page, PageSize);
  view.parent = &page;
  view.tabButtonController = button;
  page.SetActive(false);
  return view;
}

// The controller sits on the root while everything visible goes under the framed panel. The build
// fills in the controller's pointers as the parts are made, so a part added here is unknown to it
// until it is assigned.
void BuildPanel(GameObject& root) {
  GameObject& panel = teamwidgets::PopupFrame(root, PanelSize);
  auto& controller = root.AddComponent<TeamPanelController>();

  // Centred at y 820 - 100 = 720 and 150 high, the header fills 645 to 795, just above the tab
  // bars, whose top is at 630.
  GameObject& header = Child(panel, "Header");
  Place(header, {PanelSize.x - 40, 150}, {0, PanelSize.y / 2 - 100});
  Picture(header, "header");
  controller.teamBadgePopUpController = &teamwidgets::Badge(header, "Badge", 110, {-380, 0});
  // While the rating page is open the header shows a cup in place of the badge.
  auto& badgeView = header.AddComponent<TeamAvatarController>();
  badgeView.teamBadge = &controller.teamBadgePopUpController->gameObject();
  // The empty badge and the cup take the very place of the team badge. Both start hidden, so that
  // the three do not cover each other before badgeView chooses one.
  GameObject& emptyBadge = Child(header, "EmptyBadge");
  Place(emptyBadge, {110, 110}, {-380, 0});
  Picture(emptyBadge, "circle", Color{0.7f, 0.7f, 0.72f, 1});
  emptyBadge.SetActive(false);
  badgeView.emptyTeamBadge = &emptyBadge;
  GameObject& cup = Child(header, "Cup");
  Place(cup, {110, 110}, {-380, 0});
  Picture(cup, "league_prize");
  cup.SetActive(false);
  badgeView.cup = &cup;
  GameObject& nameObject = Child(header, "TeamName");
  Place(nameObject, {520, 90}, {-40, 0});
  auto& name = nameObject.AddComponent<TeamNameController>();
  name._teamName = &Label(nameObject, "Text", 52, {520, 90}, {}, Color::White());
  name._teamName->SetText("Teams");
  controller.teamNameController = &name;
  controller.infoButton = &teamwidgets::CaptionButton(header, "InfoButton", "button_blue", "i", {90, 90}, {290, 0}, 48);

  // Each group: its tab buttons and its pages.
  GameObject& pre = Child(panel, "PreJoin");
  Place(pre, PanelSize);
  GameObject& preBar = Child(pre, "Tabs");
  Place(preBar, {PanelSize.x - 40, 100}, {0, PanelSize.y / 2 - 240});
  // The right end of the tab row is the friends tab's, which both groups share.
  TabButtonController& joinButton = TabButton(preBar, "JoinTab", "Join", TeamTab::Join, -295, 350);
  TabButtonController& createButton = TabButton(preBar, "CreateTab", "Create", TeamTab::Create, 65, 350);
  auto& join = Page<JoinTeamTabController>(pre, "JoinPage", &joinButton);
  join.BuildPage(*join.parent);
  auto& create = Page<CreateTeamTabController>(pre, "CreatePage", &createButton);
  create.BuildPage(*create.parent);

  GameObject& post = Child(panel, "PostJoin");
  Place(post, PanelSize);
  GameObject& postBar = Child(post, "Tabs");
  Place(postBar, {PanelSize.x - 40, 100}, {0, PanelSize.y / 2 - 240});
  TabButtonController& chatButton = TabButton(postBar, "ChatTab", "Chat", TeamTab::Chat, -362, 230);
  TabButtonController& myTeamButton = TabButton(postBar, "MyTeamTab", "My team", TeamTab::MyTeam, -120, 230);
  TabButtonController& ratingButton = TabButton(postBar, "RatingTab", "Rating", TeamTab::Rating, 120, 230);
  auto& chat = Page<TeamChatTabController>(post, "ChatPage", &chatButton);
  chat.BuildPage(*chat.parent);
  auto& myTeam = Page<MyTeamTabController>(post, "MyTeamPage", &myTeamButton);
  myTeam.BuildPage(*myTeam.parent);
  auto& rating = Page<RatingTabController>(post, "RatingPage", &ratingButton);
  rating.BuildPage(*rating.parent);
  GameObject& friendsBar = Child(panel, "FriendsTabs");
  Place(friendsBar, {PanelSize.x - 40, 100}, {0, PanelSize.y / 2 - 240});
  TabButtonController& friendsButton = TabButton(friendsBar, "FriendsTab", "Friends", TeamTab::Friends, 362, 230);
  // Placed under the panel and not in a group, as is its tab bar, so switching groups does not
  // hide it. It has no BuildPage call: its content is the friends feature's template, and without
  // one the page stays empty.
  auto& friends = Page<FriendsTeamTabController>(panel, "FriendsPage", &friendsButton);
  // The friends feature registers its page with the map's screens.
  if (engine::Resources::HasTemplate(social::SocialViewPaths::ClanFriendsState))
    engine::Resources::Instantiate(social::SocialViewPaths::ClanFriendsState, &friends.parent->transform());
  // The header was built before the pages, so its two views can get the rating page only now.
  name.ratingTab = &rating;
  badgeView.ratingTab = &rating;

  controller.preJoinTeamGameObjects = {&pre};
  controller.postJoinTeamObjects = {&post};
  // Join comes before Create here, while the scope lists its views with create first: an index
  // into one list does not fit the other.
  controller.tabButtonControllers = {&joinButton, &createButton, &chatButton, &myTeamButton, &ratingButton, &friendsButton};

  GameObject& loading = Child(panel, "Loading");
  Place(loading, {120, 120}, {PanelSize.x / 2 - 110, -PanelSize.y / 2 + 110});
  Picture(loading, "ring", Color{0.95f, 0.6f, 0.2f, 1});
  controller.loadingObject = &loading;

  // Stretched over the whole panel with a picture of alpha 0, so it takes up the area without
  // being seen.
  GameObject& catcher = Child(panel, "PointerDownHandler");
  catcher.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(catcher, "white", Color{0, 0, 0, 0}, true);
  controller.pointerDownHandler = &catcher.AddComponent<PointerDownHandler>();
}

}  // namespace

void TeamPanelController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildPanel, "TeamPanel");
}

}  // namespace tilvane::teams
