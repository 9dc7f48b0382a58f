/*
 * Builds the news tab's widget trees in code and stores pointers to the parts in the controllers'
 * fields. BuildNewsTab fills an existing object directly with a button row and three pages, while
 * RegisterNewsTabTemplates hands builder functions to the engine's resources under the configured
 * prefab paths. Both rest on the same small helpers for translated labels, badges and scroll
 * lists. The builders handle layout and wiring only: texts such as titles and like counts are
 * created as labels without content for the controllers to fill. Within a builder, a part has to
 * be created before the line that stores its address or hangs something on it.
 */
#include "meta/map/tasklist/NewsTabTemplates.h"

#include <string>
#include <utility>

#include "app/config/UIPrefabs.h"
#include "meta/map/tasklist/NewsTab.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectMask2D.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/gui/VerticalLayoutGroup.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/TitledPopupFrame.h"

namespace tilvane::meta {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color BadgeRed{0.9f, 0.2f, 0.2f, 1.0f};

// The English words are set before the localized label is attached, so the text already has
// content when the key comes into play.
gui::Text& Localized(GameObject& parent, const char* name, int size, Vector2 box, Vector2 at, const char* key,
                     const char* english, Color color = Ink) {
  gui::Text& text = Label(parent, name, size, box, at, color);
  text.SetText(english);
  ui::LocalizedLabel::Attach(text, key);
  return text;
}

// A badge leaves here hidden, so whoever holds its pointer has to activate it when there is
// something to notify.
GameObject& Badge(GameObject& parent, Vector2 at) {
  GameObject& badge = Child(parent, "Badge");
  Place(badge, {34, 34}, at);
  Picture(badge, "white", BadgeRed);
  return Hidden(badge);
}

// A vertical scroll list filling `size` at `at`; returns the scroll and gives the content.
gui::ScrollRect& ScrollList(GameObject& parent, const char* name, Vector2 size, Vector2 at, float spacing, GameObject*& content) {
  GameObject& view = Child(parent, name);
  auto& viewport = Place(view, size, at);
  // The view is both the mask and the scroll's viewport, so rows that scroll past its edge are
  // clipped at `size`.
  view.AddComponent<gui::RectMask2D>();
  auto& scroll = view.AddComponent<gui::ScrollRect>();
  scroll.horizontal = false;
  scroll.viewport = &viewport;
  GameObject& list = Child(view, "Content");
  auto& listRect = Place(list, size);
  // Anchors and pivot sit at the top centre so that the list keeps its top edge and grows downward
  // as the fitter changes its height. With a centred pivot, added rows would push the list out at
  // both ends.
  listRect.anchorMin = {0.5f, 1.0f};
  listRect.anchorMax = {0.5f, 1.0f};
  listRect.pivot = {0.5f, 1.0f};
  auto& column = list.AddComponent<gui::VerticalLayoutGroup>();
  column.spacing = spacing;
  column.childAlignment = gui::TextAnchor::UpperCenter;
  list.AddComponent<gui::ContentSizeFitter>().verticalFit = gui::ContentSizeFitter::FitMode::PreferredSize;
  scroll.content = &listRect;
  content = &list;
  return scroll;
}

// The posts and friends pages share this one controller type, and `tabType` is what tells it which
// list to show. The empty text is a sibling of the scroll, not a row in it, so the column layout
// does not move it.
void PostsList(GameObject& tab, NewsTab type, const char* emptyKey, const char* emptyText) {
  auto& list = tab.AddComponent<NewsPostsController>();
  list.tabType = type;
  GameObject* content = nullptr;
  // ScrollList assigns `content` before it returns, so the dereference on the next statement
  // relies on this order.
  list.scrollRect = &ScrollList(tab, "Scroll", {780, 960}, {0, 0}, 18, content);
  list.scrollViewContainer = &content->transform();
  list.noContentText = &Localized(tab, "NoContent", 36, {700, 120}, {}, emptyKey, emptyText).gameObject();
}

// A row of the posts or friends list: picture, title, and on posts the likes.
template <class TButton>
TButton& ListRow(GameObject& root, gui::Image*& picture) {
  // TButton must have `button` and `title` fields. The picture goes back through the out parameter
  // because the two controllers name that field differently: PostButton stores it as `mainImage`,
  // FriendButton as `image`.
  Place(root, {760, 170});
  Picture(root, "panel_light", Color::White(), true);
  auto& row = root.AddComponent<TButton>();
  row.button = &root.AddComponent<gui::Button>();
  GameObject& frame = Child(root, "Image");
  Place(frame, {140, 140}, {-290, 0});
  picture = &Picture(frame, "white");
  picture->preserveAspect = true;
  row.title = &Label(root, "Title", 38, {420, 80}, {20, 20});
  return row;
}

void FeedSummary(GameObject& root) {
  Place(root, {760, 110});
  auto& summary = root.AddComponent<NewsFeedSummaryController>();
  // Both sprite names are set before the background is drawn, because the background reads
  // `notSelectedSprite`. A new summary therefore starts with the unselected look.
  summary.selectedSprite = "button_orange";
  summary.notSelectedSprite = "panel_light";
  summary.backImage = &Picture(root, summary.notSelectedSprite, Color::White(), true);
  summary.button = &root.AddComponent<gui::Button>();
  summary.titleText = &Label(root, "Title", 36, {700, 50}, {0, 20});
  summary.subtitleText = &Label(root, "Subtitle", 28, {700, 40}, {0, -26});
}

void PostButton(GameObject& root) {
  gui::Image* picture = nullptr;
  auto& post = ListRow<PostButtonController>(root, picture);
  post.mainImage = picture;
  GameObject& likes = Child(root, "Likes");
  Place(likes, {300, 50}, {20, -40});
  GameObject& heart = Child(likes, "Heart");
  Place(heart, {40, 40}, {-120, 0});
  Picture(heart, "sprites/normalLife");
  post.likesCountText = &Label(likes, "Count", 30, {220, 50}, {20, 0});
  // With offsets taken from the row's centre, the 34 unit badge ends at 377 of 380 across and 83
  // of 85 up, just inside the top right corner.
  post.hudNotif = &Badge(root, {360, 66});
}

void FriendButton(GameObject& root) {
  gui::Image* picture = nullptr;
  auto& row = ListRow<FriendButtonController>(root, picture);
  row.image = picture;
  row.lockedTitle = &Localized(root, "LockedTitle", 34, {420, 80}, {20, 0}, "news.friendLocked", "Unlocks at a later level").gameObject();
  row.notifBadge = &Badge(root, {360, 66});
}

// One builder serves both comment sizes, and the vertical offsets follow from `height` so that the
// margins stay equal. The avatar centre is at 30 for a main comment (110 - 80) and 10 for a side
// one (90 - 80), which leaves 20 units above the avatar both times. The text box takes the
// difference: 110 units high against 70.
void Comment(GameObject& root, bool main) {
  const float height = main ? 220.0f : 180.0f;
  Place(root, {780, height});
  Picture(root, "panel_light", main ? Color::White() : Color{0.93f, 0.93f, 0.93f, 1.0f});
  auto& comment = root.AddComponent<PostCommentController>();
  GameObject& avatar = Child(root, "Avatar");
  Place(avatar, {120, 120}, {-310, height / 2 - 80});
  comment.characterAvatarImage = &Picture(avatar, "white");
  comment.characterAvatarImage->preserveAspect = true;
  comment.characterName = &Label(root, "Name", 34, {560, 50}, {60, height / 2 - 40});
  comment.commentText = &Label(root, "Text", main ? 34 : 30, {560, height - 110}, {60, -10});
  comment.likesCountText = &Label(root, "Likes", 26, {200, 40}, {-60, -height / 2 + 26});
  comment.commentsCountText = &Label(root, "Comments", 26, {200, 40}, {200, -height / 2 + 26});
}

void PostPopup(GameObject& root) {
  // The frame has to come first, since it supplies the "Panel" child that is looked up next and
  // used without a null check. The "Title" child is optional and is only moved if found.
  ui::BuildTitledPopupFrame(root, "news.post", "Post");
  auto& popup = root.AddComponent<NewsPostPopupController>();
  auto& panelRect = gui::RectTransform::Of(root.transform().Find("Panel")->gameObject());
  panelRect.sizeDelta = {880, 1400};
  GameObject& panel = panelRect.gameObject();
  // The panel is now 1400 high, so its top edge lies at 700 and the title is centred 80 units
  // below it.
  if (engine::Transform* title = panel.transform().Find("Title")) gui::RectTransform::Of(title->gameObject()).anchoredPosition = {0, 620};
  GameObject& picture = Child(panel, "MainPostImage");
  Place(picture, {420, 300}, {0, 400});
  popup.mainPostImage = &Picture(picture, "white");
  popup.mainPostImage->preserveAspect = true;
  GameObject* content = nullptr;
  // The list spans 230 down to -630 and the picture above it 550 down to 250, so 20 units separate
  // them. A change to either size needs the other checked.
  ScrollList(panel, "Comments", {800, 860}, {0, -200}, 14, content);
  popup.commentScrollerContainer = &content->transform();
}

// An empty path is skipped, and a path that already has a template keeps it, so the first
// registration wins and repeated calls add nothing.
void Register(const std::string& path, engine::Resources::Builder builder, const char* name) {
  if (!path.empty() && !engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(builder), name);
}

}  // namespace

void BuildNewsTab(GameObject& content) {
  auto& tabs = content.AddComponent<NewsTabsController>();
  tabs.tabButtonSprite = "button_green";
  tabs.selectedTabButtonSprite = "button_orange";
  tabs.tabTextColor = Color::White();
  tabs.selectedTabTextColor = Ink;
  GameObject& row = Child(content, "SubTabs");
  Place(row, {780, 80}, {0, 500});
  // Each entry points at the controller's own button field, so the loop fills those fields while
  // it builds the row. Buttons 240 wide at steps of 260 leave 20 units between them and take 760
  // of the row's 780.
  const struct {
    gui::Button** button;
    const char* name;
    const char* key;
    const char* english;
    float x;
  } buttons[] = {{&tabs.feedTabButton, "FeedTabButton", "news.feed", "Feed", -260},
                 {&tabs.postsTabButton, "PostsTabButton", "news.posts", "Posts", 0},
                 {&tabs.friendsTabButton, "FriendsTabButton", "news.friends", "Friends", 260}};
  for (const auto& b : buttons) {
    *b.button = &PressButton(row, b.name, "button_green", {240, 76}, {b.x, 0});
    Localized((*b.button)->gameObject(), "Label", 32, {240, 76}, {}, b.key, b.english, Color::White());
  }
  // This must follow the loop, which is what sets the two button pointers. At {106, 30} the badge
  // reaches slightly past the button's top right corner: 123 against 120 across and 47 against 38
  // up.
  tabs.postsTabNotifBadge = &Badge(tabs.postsTabButton->gameObject(), {106, 30});
  tabs.friendsTabNotifBadge = &Badge(tabs.friendsTabButton->gameObject(), {106, 30});

  // The three pages get the same size and position, so they cover one another, and this function
  // does not choose which one is shown. Each spans 430 down to -550, below the button row, whose
  // lower edge is at 460.
  GameObject& feed = Child(content, "FeedTab");
  Place(feed, {800, 980}, {0, -60});
  tabs.feedTab = &feed;
  auto& feeds = feed.AddComponent<NewsFeedsController>();
  GameObject* summaries = nullptr;
  feeds.summariesScrollView = &ScrollList(feed, "Summaries", {780, 360}, {0, 300}, 12, summaries).gameObject();
  feeds.feedSummariesContainer = &summaries->transform();
  feeds.noFeedText = &Localized(feed, "NoFeed", 36, {700, 120}, {}, "news.noFeed", "No news right now.").gameObject();
  // The box for the selected feed spans 90 down to -470, under the summaries list that ends at
  // 120.
  GameObject& box = Child(feed, "FeedBox");
  Place(box, {780, 560}, {0, -190});
  Picture(box, "panel_light");
  auto& selected = box.AddComponent<NewsFeedController>();
  selected.titleText = &Label(box, "Title", 44, {720, 70}, {0, 220});
  selected.descriptionText = &Label(box, "Description", 32, {720, 320}, {0, 20});
  GameObject& more = Child(box, "ReadMore");
  Place(more, {300, 100}, {0, -210});
  selected.readMoreButton = &PressButton(more, "ReadMoreButton", "button_blue", {300, 100}, {});
  Localized(selected.readMoreButton->gameObject(), "Label", 36, {300, 100}, {}, "news.readMore", "Read more", Color::White());
  feeds.newsFeedController = &selected;

  GameObject& posts = Child(content, "PostsTab");
  Place(posts, {800, 980}, {0, -60});
  PostsList(posts, NewsTab::Posts, "news.noPosts", "No posts yet. Keep playing!");
  tabs.postsTab = &posts;
  GameObject& friends = Child(content, "FriendsTab");
  Place(friends, {800, 980}, {0, -60});
  PostsList(friends, NewsTab::Friends, "news.noFriends", "No friends yet.");
  tabs.friendsTab = &friends;
}

void RegisterNewsTabTemplates(const app::UIPrefabs& prefabs) {
  Register(prefabs.newsFeedSummery, FeedSummary, "NewsFeedSummery");
  Register(prefabs.postButton, PostButton, "PostButton");
  Register(prefabs.friendButton, FriendButton, "FriendButton");
  // The main and side comments differ only in the flag, which the lambdas fix because a builder
  // receives just the root.
  Register(prefabs.mainComment, [](GameObject& root) { Comment(root, true); }, "MainComment");
  Register(prefabs.sideComment, [](GameObject& root) { Comment(root, false); }, "SideComment");
  Register(prefabs.postPopup, PostPopup, "PostPopup");
}

}  // namespace tilvane::meta
