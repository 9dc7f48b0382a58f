/*
 * Fills the news tab from configuration and the player's saved progress. NewsFeedManager joins the
 * two: it reads the configured feeds, posts and friends, compares their levels and ids with the
 * current level and the saved seen ids, and the tab badges, lists and buttons ask it.
 * NewsTabsController switches which section is active, and a posts or friends list builds its
 * buttons the first time it is enabled, then marks what the player has reached as seen. A tapped
 * post or unlocked friend goes through PostOpener to the popup, which makes the comment views.
 * Click handlers that call back into a view hold a weak reference, so a late click on a destroyed
 * view does nothing.
 */
#include "meta/map/tasklist/NewsTab.h"

#include <algorithm>
#include <utility>

#include "app/config/BuildConfigs.h"
#include "app/config/MetaGamePrefabs.h"
#include "app/text/StringDatabase.h"
#include "platform/device/Application.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "server/ConfigsManager.h"
#include "storage/CoreGameData.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {
namespace {

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Wires `button` through the hub with the tab's half-second de-activation delay (directly without a hub).
void Wire(ui::UIEventManager* hub, gui::Button* button, std::function<void()> action) {
  // Views may leave out a button, text or image; helpers and callers here skip a null one instead
  // of requiring it.
  if (button == nullptr) return;
  if (hub != nullptr) hub->SetButtonListener(button, std::move(action), true, 0.5f);
  else button->onClick.Add(std::move(action));
}

// Binds a method to its owner through a weak reference instead of a raw `this`. The button or the
// hub may keep the returned function longer than the owner lives; the call then finds null and
// does nothing.
template <class T>
std::function<void()> Call(T* owner, void (T::*method)()) {
  const engine::Ref<T> self(owner);
  return [self, method] {
    if (T* alive = self.Get()) (alive->*method)();
  };
}

void SetText(gui::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

// Under `parent`, keeping the view's own local position and scale.
void PlaceUnder(engine::Component& view, engine::Transform* parent) {
  // Passing false keeps the local values, so the view takes its place relative to the container.
  // With a null parent the view stays where its factory put it.
  if (parent != nullptr) view.transform().SetParent(parent, false);
}

}  // namespace

// Seen state.

void NewsFeedManager::Inject(di::Injector& in) {
  in(_configsManager)(_playerPrefsManager);
  // The friends configuration may be unbound. Friends() and FriendsTutorial() then return empty
  // defaults, so callers need no null check of their own.
  in.Optional(_friendsConfig);
}

const std::vector<app::NewsFeed>& NewsFeedManager::NewsFeeds() const {
  return _configsManager->GetConfigOfType<app::TaskListContentsContainer>().newsFeeds;
}

const std::vector<app::PostConfig>& NewsFeedManager::Posts() const {
  return _configsManager->GetConfigOfType<app::TaskListContentsContainer>().posts;
}

const std::vector<app::FriendConfig>& NewsFeedManager::Friends() const {
  // Static because the function returns a reference: a local empty vector would be gone before the
  // caller could read it.
  static const std::vector<app::FriendConfig> none;
  return _friendsConfig != nullptr ? _friendsConfig->friends : none;
}

const app::FriendsTutorialConfig& NewsFeedManager::FriendsTutorial() const {
  static const app::FriendsTutorialConfig none;
  return _friendsConfig != nullptr ? _friendsConfig->tutorial : none;
}

int NewsFeedManager::CurrentLevel() const { return _playerPrefsManager->CoreGameData->CurrentLevel(); }

bool NewsFeedManager::IsPostSeen(int id) const { return Contains(_playerPrefsManager->MetaGameData->SeenPostsIds(), id); }

bool NewsFeedManager::IsFriendSeen(int id) const {
  return Contains(_playerPrefsManager->MetaGameData->SeenFriendsIds(), id);
}

// True when at least one post is both reached and unseen. At level 12, an unseen post with
// minLevel 12 raises the badge, while one with minLevel 13 does not, since the player cannot see
// it yet.
bool NewsFeedManager::ShouldNewsTabPostsSectionHaveNotifBadge() const {
  const int level = CurrentLevel();
  return std::ranges::any_of(Posts(), [&](const app::PostConfig& post) { return level >= post.minLevel && !IsPostSeen(post.id); });
}

bool NewsFeedManager::ShouldNewsTabFriendsSectionHaveNotifBadge() const {
  const int level = CurrentLevel();
  return std::ranges::any_of(Friends(), [&](const app::FriendConfig& f) {
    return level >= f.postConfig.minLevel && !IsFriendSeen(f.postConfig.id);
  });
}

// Announcements of the feed have no seen state and so do not count here.
bool NewsFeedManager::ShouldNewsTabHaveNotifBadge() const {
  return ShouldNewsTabPostsSectionHaveNotifBadge() || ShouldNewsTabFriendsSectionHaveNotifBadge();
}

// Uses the same test as the posts badge, so it marks just what that badge counts. Posts above the
// current level stay unseen and can raise the badge once their level is reached.
void NewsFeedManager::SeeAllPosts() {
  const int level = CurrentLevel();
  for (const app::PostConfig& post : Posts())
    if (level >= post.minLevel && !IsPostSeen(post.id)) _playerPrefsManager->MetaGameData->AddSeenPostId(post.id);
}

void NewsFeedManager::SeeAllFriends() {
  const int level = CurrentLevel();
  // Locked friends are listed too but are not marked here, so a friend still counts as new when it
  // unlocks.
  for (const app::FriendConfig& f : Friends())
    if (level >= f.postConfig.minLevel && !IsFriendSeen(f.postConfig.id))
      _playerPrefsManager->MetaGameData->AddSeenFriendId(f.postConfig.id);
}

void NewsTexts::Inject(di::Injector& in) { in.Optional(_buildConfigs).Optional(_strings); }

// Picks the text in a fixed order. Without build settings, or in the domestic edition, it is the
// plain text. In the foreign edition it is the string table's entry, then the entry's default
// value, then the plain text. For example, a foreign build with no table entry and the default
// "Hi" shows "Hi"; with an empty default it shows the plain text. An entry that is found is
// returned as it is, even when empty.
std::string NewsTexts::Of(const std::string& plain, const app::LocalizationEntry& localized) const {
  const bool foreign = _buildConfigs != nullptr && _buildConfigs->isForeign;
  if (!foreign) return plain;
  if (_strings != nullptr && !localized.tableEntryReference.IsEmpty())
    if (std::optional<std::string> text = _strings->GetLocalizedString(Table, localized.tableEntryReference)) return *text;
  return localized.defaultValue.empty() ? plain : localized.defaultValue;
}

// Tabs.

void NewsTabsController::Inject(di::Injector& in) { in(_newsFeedManager).Optional(_uiEventManager); }

void NewsTabsController::Awake() {
  const engine::Ref<NewsTabsController> self(this);
  const auto open = [self](NewsTab tab) {
    return [self, tab] {
      if (NewsTabsController* tabs = self.Get()) tabs->Open(tab);
    };
  };
  Wire(_uiEventManager, feedTabButton, open(NewsTab::Feed));
  Wire(_uiEventManager, postsTabButton, open(NewsTab::Posts));
  Wire(_uiEventManager, friendsTabButton, open(NewsTab::Friends));
  // The badges are set here once and show the state at this moment; Open does not touch them
  // again.
  if (postsTabNotifBadge != nullptr) postsTabNotifBadge->SetActive(_newsFeedManager->ShouldNewsTabPostsSectionHaveNotifBadge());
  if (friendsTabNotifBadge != nullptr)
    friendsTabNotifBadge->SetActive(_newsFeedManager->ShouldNewsTabFriendsSectionHaveNotifBadge());
  // Goes through Open so that the contents, sprites and colours agree from the start, whatever
  // state the scene was saved in.
  Open(NewsTab::Feed);
}

// Walks the three tabs and sets each to chosen or not chosen, so exactly one matches `tab`. It
// does not depend on the previous tab, so opening the same one twice gives the same result.
void NewsTabsController::Open(NewsTab tab) {
  _current = tab;
  const struct {
    NewsTab tab;
    engine::GameObject* content;
    gui::Button* button;
  } tabs[] = {{NewsTab::Feed, feedTab, feedTabButton}, {NewsTab::Posts, postsTab, postsTabButton},
              {NewsTab::Friends, friendsTab, friendsTabButton}};
  for (const auto& t : tabs) {
    const bool chosen = t.tab == tab;
    // Content and button are checked separately: a tab without a button still has its content
    // switched.
    if (t.content != nullptr) t.content->SetActive(chosen);
    if (t.button == nullptr) continue;
    // The open tab's button is disabled, so a tap cannot open it again.
    t.button->interactable = !chosen;
    if (auto* picture = t.button->gameObject().GetComponent<gui::Image>())
      picture->sprite = chosen ? selectedTabButtonSprite : tabButtonSprite;
    if (auto* label = t.button->gameObject().GetComponentInChildren<gui::Text>(true))
      label->color = chosen ? selectedTabTextColor : tabTextColor;
  }
}

// Feed.

void NewsFeedSummaryController::Inject(di::Injector& in) {
  in.Arg(_feed).Arg(_onClick);
  in.Optional(_uiEventManager);
}

void NewsFeedSummaryController::Awake() {
  SetText(titleText, _feed.title);
  SetText(subtitleText, _feed.subtitle);
  // The handler owns a copy of the callback and does not reach into this component. The callback
  // is tested before the call because calling an empty std::function throws.
  std::function<void()> click = _onClick;
  Wire(_uiEventManager, button, [click] {
    if (click) click();
  });
}

void NewsFeedSummaryController::SetSelected(bool selected) {
  if (backImage != nullptr) backImage->sprite = selected ? selectedSprite : notSelectedSprite;
}

void NewsFeedController::Inject(di::Injector& in) { in.Optional(_uiEventManager); }

void NewsFeedController::Awake() {
  // The link is read at the time of the tap, not when wired, so this one listener serves whichever
  // announcement Show displayed last.
  Wire(_uiEventManager, readMoreButton, [self = engine::Ref<NewsFeedController>(this)] {
    if (NewsFeedController* box = self.Get()) OpenLink(box->link);
  });
}

void NewsFeedController::Show(const app::NewsFeed& feed) {
  gameObject().SetActive(true);
  SetText(titleText, feed.title);
  SetText(descriptionText, feed.description);
  link = feed.link;
  if (readMoreButton != nullptr) {
    // An announcement without a link hides the read-more button. The button's parent is switched
    // when there is one, so whatever else sits in that holder goes with it; the holder should
    // therefore contain nothing that must stay visible.
    engine::Transform* holder = readMoreButton->transform().Parent();
    (holder != nullptr ? holder->gameObject() : readMoreButton->gameObject()).SetActive(!link.empty());
  }
}

void NewsFeedController::OpenLink(const std::string& link) {
  if (!link.empty()) device::Application::OpenURL(link);
}

void NewsFeedController::DeActiveBox() { gameObject().SetActive(false); }

void NewsFeedsController::Inject(di::Injector& in) { in(_newsFeedManager)(_summaryFactory); }

// Makes one summary per announcement and selects the first. With no announcements it shows the
// empty text, hides the list and the detail box, and leaves the selection at -1.
void NewsFeedsController::Awake() {
  const std::vector<app::NewsFeed>& feeds = _newsFeedManager->NewsFeeds();
  const bool any = !feeds.empty();
  if (noFeedText != nullptr) noFeedText->SetActive(!any);
  if (summariesScrollView != nullptr) summariesScrollView->SetActive(any);
  if (!any) {
    if (newsFeedController != nullptr) newsFeedController->DeActiveBox();
    return;
  }
  const engine::Ref<NewsFeedsController> self(this);
  for (int index = 0; index < static_cast<int>(feeds.size()); ++index) {
    // The handler keeps the index, not the announcement. This works because summaries are appended
    // in the order of `feeds`, so position i in `_feedSummaries` is announcement i; skipping or
    // sorting entries here would break that.
    NewsFeedSummaryController* summary = _summaryFactory->Create(feeds[index], [self, index] {
      if (NewsFeedsController* list = self.Get()) list->OnSummaryClick(index);
    });
    PlaceUnder(*summary, feedSummariesContainer);
    // PlaceUnder keeps the view's own scale, so it is set to 1 explicitly.
    summary->transform().SetLocalScale({1, 1, 1});
    _feedSummaries.push_back(summary);
  }
  // Must come after the loop, since OnSummaryClick rejects an index that has no summary yet. The
  // initial selection of -1 lets index 0 through.
  OnSummaryClick(0);
}

// Ignores the summary already selected and indexes out of range: with three summaries, 3 and -1
// change nothing. Otherwise it shows the announcement and updates the selected look of the whole
// list, which also clears the previous one.
void NewsFeedsController::OnSummaryClick(int index) {
  if (index == _selectedSummaryIndex || index < 0 || index >= static_cast<int>(_feedSummaries.size())) return;
  _selectedSummaryIndex = index;
  if (newsFeedController != nullptr) newsFeedController->Show(_feedSummaries[index]->Feed());
  for (int i = 0; i < static_cast<int>(_feedSummaries.size()); ++i) _feedSummaries[i]->SetSelected(i == index);
}

// Comments and the post popup.

void PostCommentController::Inject(di::Injector& in) {
  in.Arg(_data);
  in.Optional(_characters).Optional(_texts);
}

// The picture is the comment's own sprite if set, otherwise the profile picture of its character.
// If neither is found, the image keeps the sprite it already has.
void PostCommentController::Start() {
  const app::CommentConfig& comment = _data.SideCommentData;
  if (characterAvatarImage != nullptr) {
    if (!comment.optionalSprite.empty()) {
      characterAvatarImage->sprite = comment.optionalSprite;
    } else if (_characters != nullptr) {
      if (const app::CharacterModel* character = _characters->GetCharacter(comment.character))
        characterAvatarImage->sprite = character->profilePicture;
    }
  }
  SetText(characterName, _texts != nullptr ? _texts->Of(comment.characterName, comment.localizedCharacterName) : comment.characterName);
  SetText(commentText, _texts != nullptr ? _texts->Of(comment.commentText, comment.localizedCommentText) : comment.commentText);
  SetText(likesCountText, std::to_string(_data.LikesCount));
  SetText(commentsCountText, std::to_string(_data.CommentsCount));
}

void NewsPostPopupController::Inject(di::Injector& in) { in.Arg(_factories).Arg(_post); }

void NewsPostPopupController::Awake() {
  if (mainPostImage != nullptr) mainPostImage->sprite = _post.postButton.postButtonImage;
  // Counts the side comments only. A post with a main comment and three side comments shows 3, and
  // the main comment's view shows that same number.
  const int comments = static_cast<int>(_post.mainPost.sideComments.size());
  const auto add = [&](PostCommentController::Factory* factory, const app::CommentConfig& comment) {
    // A missing factory leaves out its kind of comment; the other kind is still shown.
    if (factory == nullptr) return;
    PostCommentController* view = factory->Create(CommentData{comment, comments, _post.likesCount});
    PlaceUnder(*view, commentScrollerContainer);
    _comments.push_back(view);
  };
  add(_factories.MainCommentFactory, _post.mainPost.mainComment);
  for (const app::CommentConfig& side : _post.mainPost.sideComments) add(_factories.SideCommentFactory, side);
}

void PostOpener::Inject(di::Injector& in) {
  in(_popupFactory);
  // Both comment factories are optional and are told apart by id, as they have the same type. A
  // null one is passed on to the popup, which skips it.
  in.OptionalWithId(CommentFactories::MainId, _mainCommentFactory).OptionalWithId(CommentFactories::SideId, _sideCommentFactory);
}

void PostOpener::Open(const app::PostConfig& post) {
  _popupFactory->Create(CommentFactories{_mainCommentFactory, _sideCommentFactory}, post);
}

// Post and friend buttons.

void PostButtonController::Inject(di::Injector& in) {
  in.Arg(_post);
  in(_newsFeedManager)(_opener);
  in.Optional(_texts).Optional(_uiEventManager);
}

void PostButtonController::Awake() {
  if (hudNotif != nullptr) hudNotif->SetActive(!_newsFeedManager->IsPostSeen(_post.id));
  SetText(likesCountText, std::to_string(_post.likesCount));
  if (mainImage != nullptr) mainImage->sprite = _post.postButton.postButtonImage;
  const app::PostButtonConfig& face = _post.postButton;
  SetText(title, _texts != nullptr ? _texts->Of(face.postButtonTitle, face.postLocalizedButtonTitle) : face.postButtonTitle);
  Wire(_uiEventManager, button, Call(this, &PostButtonController::OnClick));
}

void PostButtonController::OnClick() { _opener->Open(_post); }

void FriendButtonController::Inject(di::Injector& in) {
  in.Arg(_isLocked).Arg(_friend);
  in(_newsFeedManager)(_opener);
  in.Optional(_texts).Optional(_uiEventManager).Optional(_tutorialFactory).Optional(_strings);
}

void FriendButtonController::Awake() {
  const app::PostConfig& post = _friend.postConfig;
  // A locked friend gets no badge even though it is unseen, matching the tab badge, which ignores
  // friends above the player's level.
  if (notifBadge != nullptr) notifBadge->SetActive(!_isLocked && !_newsFeedManager->IsFriendSeen(post.id));
  if (image != nullptr) image->sprite = _isLocked ? _friend.lockedImage : post.postButton.postButtonImage;
  if (title != nullptr) {
    const app::PostButtonConfig& face = post.postButton;
    title->SetText(_texts != nullptr ? _texts->Of(face.postButtonTitle, face.postLocalizedButtonTitle) : face.postButtonTitle);
    title->gameObject().SetActive(!_isLocked);
  }
  if (lockedTitle != nullptr) lockedTitle->SetActive(_isLocked);
  Wire(_uiEventManager, button, Call(this, &FriendButtonController::OnClick));
}

// `_isLocked` was fixed when the button was made, so a friend whose level is reached later stays
// locked on this button until the list is built anew.
void FriendButtonController::OnClick() {
  if (_isLocked) ShowLockedTutorial();
  else _opener->Open(_friend.postConfig);
}

flow::tutorials::TutorialCanvasController* FriendButtonController::Tutorial() const { return _tutorial.Get(); }

// Shows why the friend is locked, with one overlay at a time per button. `_tutorial` is a weak
// reference, so once the overlay is destroyed it reads as empty and the next tap can show a new
// one without any reset here.
void FriendButtonController::ShowLockedTutorial() {
  if (_tutorialFactory == nullptr || _tutorial) return;
  flow::tutorials::TutorialCanvasController* overlay = _tutorialFactory->Create();
  _tutorial = engine::Ref<flow::tutorials::TutorialCanvasController>(overlay);
  const app::FriendsTutorialConfig& tutorial = _newsFeedManager->FriendsTutorial();
  // Starts from the default text and replaces it only if the string table has the entry, so a
  // missing table or key still gives a text. Unlike NewsTexts::Of, this does not look at the
  // edition.
  std::string text = tutorial.lockedButtonTutorialText.defaultValue;
  if (_strings != nullptr && !tutorial.lockedButtonTutorialText.tableEntryReference.IsEmpty())
    if (std::optional<std::string> found =
            _strings->GetLocalizedString(NewsTexts::Table, tutorial.lockedButtonTutorialText.tableEntryReference))
      text = *found;
  overlay->ShowBlurOverlay();
  overlay->ShowTextPanel(text, tutorial.lockedButtonTutorialTextPosition, app::CharacterType::Morvessa,
                         tutorial.lockedButtonTutorialText.tableEntryReference.key);
  // The handler refers to the overlay alone, not to this button, so a tap still closes the overlay
  // after the button is gone. A further tap after the overlay's destruction finds null and
  // returns.
  const engine::Ref<flow::tutorials::TutorialCanvasController> shown(overlay);
  overlay->SetOnScreenClickAction([shown] {
    flow::tutorials::TutorialCanvasController* canvas = shown.Get();
    if (canvas == nullptr) return;
    canvas->HideTextPanel();
    canvas->HideBlurOverlay();
    engine::Destroy(canvas->gameObject());
  });
}

// Lists.

void NewsPostsController::Inject(di::Injector& in) { in(_newsFeedManager)(_postFactory)(_friendFactory); }

void NewsPostsController::OnEnable() {
  // OnEnable runs again whenever the tab is reopened; without this flag the list would gain a
  // second set of buttons.
  if (_isSetUp) return;
  _isSetUp = true;
  // The order matters: the buttons read the seen state for their badges when they wake, so marking
  // everything seen first would leave new entries without a badge.
  SetupUi();
  SeeAll();
}

void NewsPostsController::SetupUi() {
  if (tabType == NewsTab::Friends) CreateFriends();
  else CreatPosts();
  // Done after the items are added, and only the vertical position changes; the horizontal one is
  // kept.
  if (scrollRect != nullptr) scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, 1.0f});
}

void NewsPostsController::ShowList(bool any) {
  if (scrollRect != nullptr) scrollRect->gameObject().SetActive(any);
  if (noContentText != nullptr) noContentText->SetActive(!any);
}

void NewsPostsController::CreatPosts() {
  const int level = _newsFeedManager->CurrentLevel();
  for (const app::PostConfig& post : _newsFeedManager->Posts()) {
    // Unreached posts are left out entirely, whereas unreached friends are listed as locked. At
    // level 10, a post with minLevel 11 has no button, but a friend with minLevel 11 has a locked
    // one.
    if (post.minLevel > level) continue;
    PlaceUnder(*_postFactory->Create(post), scrollViewContainer);
    ++_items;
  }
  ShowList(_items > 0);
}

void NewsPostsController::CreateFriends() {
  const int level = _newsFeedManager->CurrentLevel();
  for (const app::FriendConfig& f : _newsFeedManager->Friends()) {
    // The first argument is the locked flag. It is false at exactly minLevel, in line with the
    // `>=` tests in NewsFeedManager.
    PlaceUnder(*_friendFactory->Create(level < f.postConfig.minLevel, f), scrollViewContainer);
    ++_items;
  }
  ShowList(_items > 0);
}

void NewsPostsController::SeeAll() {
  if (tabType == NewsTab::Friends) _newsFeedManager->SeeAllFriends();
  else _newsFeedManager->SeeAllPosts();
}

}  // namespace tilvane::meta
