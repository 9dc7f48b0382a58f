// The task list's news tab: a small magazine of three sub-tabs. The feed lists announcements with a read-more
// link; the posts are written by the story's characters, with likes and comments; the friends are characters
// whose posts unlock with the player's level. Everything comes from configuration; what the player has seen
// is remembered, so badges mark new posts and friends. The foreign edition shows the localized texts (the
// "News" string table), the domestic edition the plain ones. Main thread only.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/config/NewsTabFriendsConfig.h"
#include "app/config/PostConfig.h"
#include "app/config/TaskListContentsContainer.h"
#include "meta/flow/tutorials/TutorialCanvasController.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
struct BuildConfigs;
struct MetaGamePrefabs;
class StringDatabase;
}  // namespace tilvane::app
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace tilvane::gui
namespace tilvane::server {
class ConfigsManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class UIEventManager;
}
namespace tilvane::meta {

enum class NewsTab { Feed = 0, Posts = 1, Friends = 2 };

// Which posts and friends the player has seen, and the badges that follow. Map scene.
class NewsFeedManager {
 public:
  void Inject(di::Injector& in);

  bool ShouldNewsTabPostsSectionHaveNotifBadge() const;
  bool ShouldNewsTabFriendsSectionHaveNotifBadge() const;
  bool ShouldNewsTabHaveNotifBadge() const;
  // Marks seen every unseen post (friend) whose level is reached.
  void SeeAllPosts();
  void SeeAllFriends();
  bool IsPostSeen(int id) const;
  bool IsFriendSeen(int id) const;

  const std::vector<app::NewsFeed>& NewsFeeds() const;
  const std::vector<app::PostConfig>& Posts() const;
  const std::vector<app::FriendConfig>& Friends() const;
  const app::FriendsTutorialConfig& FriendsTutorial() const;
  int CurrentLevel() const;

 private:
  server::ConfigsManager* _configsManager = nullptr;
  const app::NewsTabFriendsConfig* _friendsConfig = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

// The edition's text of a plain and a localized field.
class NewsTexts {
 public:
  static constexpr const char* Table = "News";
  void Inject(di::Injector& in);
  std::string Of(const std::string& plain, const app::LocalizationEntry& localized) const;

 private:
  const app::BuildConfigs* _buildConfigs = nullptr;
  const app::StringDatabase* _strings = nullptr;
};

class NewsTabsController final : public engine::Component, public di::IInjectable {
 public:
  engine::GameObject* feedTab = nullptr;
  engine::GameObject* postsTab = nullptr;
  engine::GameObject* friendsTab = nullptr;
  engine::GameObject* postsTabNotifBadge = nullptr;
  engine::GameObject* friendsTabNotifBadge = nullptr;
  gui::Button* feedTabButton = nullptr;
  gui::Button* postsTabButton = nullptr;
  gui::Button* friendsTabButton = nullptr;
  std::string tabButtonSprite;
  std::string selectedTabButtonSprite;
  engine::Color tabTextColor = engine::Color::White();
  engine::Color selectedTabTextColor = engine::Color::White();

  void Inject(di::Injector& in) override;
  void Open(NewsTab tab);
  NewsTab CurrentTab() const { return _current; }

 protected:
  void Awake() override;

 private:
  NewsFeedManager* _newsFeedManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  NewsTab _current = NewsTab::Feed;
};

// One announcement in the list: its title and subtitle; a tap selects it.
class NewsFeedSummaryController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<NewsFeedSummaryController*, app::NewsFeed, std::function<void()>> {};

  gui::Text* titleText = nullptr;
  gui::Text* subtitleText = nullptr;
  gui::Button* button = nullptr;
  gui::Image* backImage = nullptr;
  std::string selectedSprite;
  std::string notSelectedSprite;

  void Inject(di::Injector& in) override;
  void SetSelected(bool selected);
  const app::NewsFeed& Feed() const { return _feed; }

 protected:
  void Awake() override;

 private:
  app::NewsFeed _feed;
  std::function<void()> _onClick;
  ui::UIEventManager* _uiEventManager = nullptr;
};

// The selected announcement in full, with its read-more link.
class NewsFeedController final : public engine::Component, public di::IInjectable {
 public:
  gui::Text* titleText = nullptr;
  gui::Text* descriptionText = nullptr;
  gui::Button* readMoreButton = nullptr;

  void Inject(di::Injector& in) override;
  void Show(const app::NewsFeed& feed);
  // Opens the address in the platform's browser (web and mail addresses only).
  static void OpenLink(const std::string& link);
  void DeActiveBox();
  const std::string& Link() const { return link; }

 protected:
  void Awake() override;

 private:
  ui::UIEventManager* _uiEventManager = nullptr;
  std::string link;
};

class NewsFeedsController final : public engine::Component, public di::IInjectable {
 public:
  engine::GameObject* summariesScrollView = nullptr;
  NewsFeedController* newsFeedController = nullptr;
  engine::Transform* feedSummariesContainer = nullptr;
  engine::GameObject* noFeedText = nullptr;

  void Inject(di::Injector& in) override;
  void OnSummaryClick(int index);
  int SelectedSummaryIndex() const { return _selectedSummaryIndex; }
  const std::vector<NewsFeedSummaryController*>& Summaries() const { return _feedSummaries; }

 protected:
  void Awake() override;

 private:
  NewsFeedManager* _newsFeedManager = nullptr;
  NewsFeedSummaryController::Factory* _summaryFactory = nullptr;
  std::vector<NewsFeedSummaryController*> _feedSummaries;
  int _selectedSummaryIndex = -1;
};

// What a comment view is made with.
struct CommentData {
  app::CommentConfig SideCommentData;
  int CommentsCount = 0;
  int LikesCount = 0;
};

// One comment: the character's picture and name, the text, and the post's likes and comments counts.
class PostCommentController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<PostCommentController*, CommentData> {};

  gui::Image* characterAvatarImage = nullptr;
  gui::Text* characterName = nullptr;
  gui::Text* commentText = nullptr;
  gui::Text* likesCountText = nullptr;
  gui::Text* commentsCountText = nullptr;

  void Inject(di::Injector& in) override;
  const CommentData& Data() const { return _data; }

 protected:
  void Start() override;

 private:
  CommentData _data;
  const app::MetaGamePrefabs* _characters = nullptr;
  NewsTexts* _texts = nullptr;
};

// The two comment view factories a post's popup uses: the main comment's and the side comments'.
struct CommentFactories {
  static constexpr const char* MainId = "MainComment";
  static constexpr const char* SideId = "SideComment";
  PostCommentController::Factory* MainCommentFactory = nullptr;
  PostCommentController::Factory* SideCommentFactory = nullptr;
};

// A post opened: its picture, the main comment, then the side comments in order.
class NewsPostPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<NewsPostPopupController*, CommentFactories, app::PostConfig> {};

  gui::Image* mainPostImage = nullptr;
  engine::Transform* commentScrollerContainer = nullptr;

  void Inject(di::Injector& in) override;
  const std::vector<PostCommentController*>& Comments() const { return _comments; }
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Awake() override;

 private:
  CommentFactories _factories;
  app::PostConfig _post;
  std::vector<PostCommentController*> _comments;
};

// Opens a post's popup with the comment factories of the view that opened it.
class PostOpener {
 public:
  void Inject(di::Injector& in);
  void Open(const app::PostConfig& post);

 private:
  NewsPostPopupController::Factory* _popupFactory = nullptr;
  PostCommentController::Factory* _mainCommentFactory = nullptr;
  PostCommentController::Factory* _sideCommentFactory = nullptr;
};

class PostButtonController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<PostButtonController*, app::PostConfig> {};

  gui::Text* likesCountText = nullptr;
  engine::GameObject* hudNotif = nullptr;
  gui::Image* mainImage = nullptr;
  gui::Text* title = nullptr;
  gui::Button* button = nullptr;

  void Inject(di::Injector& in) override;
  void OnClick();
  const app::PostConfig& Post() const { return _post; }

 protected:
  void Awake() override;

 private:
  app::PostConfig _post;
  NewsFeedManager* _newsFeedManager = nullptr;
  NewsTexts* _texts = nullptr;
  PostOpener* _opener = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

class FriendButtonController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<FriendButtonController*, bool, app::FriendConfig> {};

  engine::GameObject* notifBadge = nullptr;
  gui::Image* image = nullptr;
  gui::Text* title = nullptr;
  engine::GameObject* lockedTitle = nullptr;
  gui::Button* button = nullptr;

  void Inject(di::Injector& in) override;
  void OnClick();
  bool IsLocked() const { return _isLocked; }
  // The locked friend's tutorial while it shows; null otherwise.
  flow::tutorials::TutorialCanvasController* Tutorial() const;

 protected:
  void Awake() override;

 private:
  void ShowLockedTutorial();

  bool _isLocked = false;
  app::FriendConfig _friend;
  NewsFeedManager* _newsFeedManager = nullptr;
  NewsTexts* _texts = nullptr;
  PostOpener* _opener = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  flow::tutorials::TutorialCanvasController::Factory* _tutorialFactory = nullptr;
  const app::StringDatabase* _strings = nullptr;
  engine::Ref<flow::tutorials::TutorialCanvasController> _tutorial;
};

// The posts or the friends list; built when first shown, and then everything listed is marked seen.
class NewsPostsController final : public engine::Component, public di::IInjectable {
 public:
  NewsTab tabType = NewsTab::Posts;
  engine::Transform* scrollViewContainer = nullptr;
  gui::ScrollRect* scrollRect = nullptr;
  engine::GameObject* noContentText = nullptr;

  void Inject(di::Injector& in) override;
  int ItemCount() const { return _items; }

 protected:
  void OnEnable() override;

 private:
  void SetupUi();
  void CreatPosts();
  void CreateFriends();
  void SeeAll();
  void ShowList(bool any);

  NewsFeedManager* _newsFeedManager = nullptr;
  PostButtonController::Factory* _postFactory = nullptr;
  FriendButtonController::Factory* _friendFactory = nullptr;
  bool _isSetUp = false;
  int _items = 0;
};

}  // namespace tilvane::meta
