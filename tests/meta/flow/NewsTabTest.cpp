// The task list's news tab in a visit of the map, over the shipped news and friends: badges, the lists, what
// opening a list marks seen, the feed's selection, a post's comments and the locked friend's tip.
#include <gtest/gtest.h>

#include <stdexcept>

#include "MetaSceneVisit.h"
#include "app/states/GameStateManager.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TaskListPopupHandler.h"
#include "meta/flow/tutorials/TutorialCanvasController.h"
#include "meta/map/tasklist/NewsTab.h"
#include "meta/map/tasklist/TaskListTabsController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "storage/CoreGameData.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::meta {
namespace {

// Leaves the visit to OpenNews instead of SetUp, because the player's level differs from test to
// test and has to be set before the scene is built.
class NewsTabTest : public fixtures::MetaSceneVisit {
 protected:
  // Both calls change only data of the application-wide context, so they work before any scene
  // exists. SkipMapTutorials may raise the level to 3, but OpenNews sets its own level afterwards.
  void SetUp() override {
    root.StateManager().SetIsFirstEntranceInMeta(false);
    SkipMapTutorials();
  }

  storage::PlayerPrefsManager& Prefs() { return root.Container().Resolve<storage::PlayerPrefsManager>(); }
  // Belongs to the scene, so it can be asked for only after a visit has begun, and a new visit
  // brings another container. The preferences above come from the root and outlast the visits.
  NewsFeedManager& News() { return scene->Container().Resolve<NewsFeedManager>(); }

  // The task list open on its news tab, for a player at `level`.
  NewsTabsController& OpenNews(int level) {
    Prefs().CoreGameData->SetCurrentLevel(level);
    Visit();
    harness.RunFor(0.3);
    // The start-up popups are closed and given a second to go before the task list is asked for,
    // so that it does not have to compete with them.
    scene->Container().Resolve<PopupManager>().ClosePopups(true);
    harness.RunFor(1.0);
    scene->Container().Resolve<PopupManager>().ShowPopup<TaskListPopupHandler>();
    harness.RunFor(0.5);
    auto* tabs = Alive<TaskListTabsController>();
    // An ASSERT can only be used in a function returning void, and this one returns a reference.
    // The exception ends the test as a failure instead of going on with a null pointer.
    if (tabs == nullptr) throw std::logic_error("the task list did not open");
    tabs->OnTabButtonClicked(TaskListTab::News);
    harness.Frame();
    return *Alive<NewsTabsController>();
  }

  // Searches inactive objects too, and passes over those already being destroyed, which may still
  // be listed until the frame ends.
  template <class T>
  T* Alive() {
    for (T* found : harness.Engine().FindObjectsOfType<T>(true))
      if (!found->gameObject().IsDestroying()) return found;
    return nullptr;
  }
  // Callers count or search the result and do not rely on its order.
  template <class T>
  std::vector<T*> AllAlive() {
    std::vector<T*> alive;
    for (T* found : harness.Engine().FindObjectsOfType<T>(true))
      if (!found->gameObject().IsDestroying()) alive.push_back(found);
    return alive;
  }
  NewsPostsController* List(NewsTab type) {
    for (NewsPostsController* list : AllAlive<NewsPostsController>())
      if (list->tabType == type) return list;
    return nullptr;
  }
};

TEST_F(NewsTabTest, OpeningThePostsListsWhatTheLevelReachesAndMarksOnlyThatSeen) {
  NewsTabsController& tabs = OpenNews(13);
  // The badge has to be on before the list is opened, or its absence afterwards would prove
  // nothing.
  ASSERT_TRUE(News().ShouldNewsTabPostsSectionHaveNotifBadge());
  EXPECT_TRUE(tabs.postsTabNotifBadge->ActiveSelf());
  EXPECT_TRUE(tabs.friendsTabNotifBadge->ActiveSelf()) << "two of the friends' posts are reached";
  EXPECT_EQ(tabs.CurrentTab(), NewsTab::Feed);

  tabs.Open(NewsTab::Posts);
  harness.Frame();
  NewsPostsController* posts = List(NewsTab::Posts);
  ASSERT_NE(posts, nullptr);
  std::vector<int> listed;
  for (PostButtonController* button : AllAlive<PostButtonController>()) {
    listed.push_back(button->Post().id);
    EXPECT_TRUE(button->hudNotif->ActiveSelf()) << "a view made before the marking keeps its badge this visit";
    EXPECT_LE(button->Post().minLevel, 13);
  }
  EXPECT_EQ(posts->ItemCount(), 3) << "the level-25 post waits";
  EXPECT_EQ(listed.size(), 3u);
  EXPECT_FALSE(posts->noContentText->ActiveSelf());

  // The manager answers from what is now marked seen, while the buttons above still show the badge
  // they were made with. Three ids are saved, and post 4 is not among them.
  EXPECT_FALSE(News().ShouldNewsTabPostsSectionHaveNotifBadge());
  const std::vector<int>& seen = Prefs().MetaGameData->SeenPostsIds();
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_FALSE(News().IsPostSeen(4)) << "a post above the level is not marked seen";
  EXPECT_TRUE(News().ShouldNewsTabFriendsSectionHaveNotifBadge()) << "the friends list is not opened yet";
}

TEST_F(NewsTabTest, TheFeedSelectsOneSummaryAtATime) {
  // The task list's news tab opens on the feed, so no other tab has to be chosen first.
  OpenNews(3);
  auto* feeds = Alive<NewsFeedsController>();
  ASSERT_NE(feeds, nullptr);
  ASSERT_GE(feeds->Summaries().size(), 2u);
  EXPECT_EQ(feeds->SelectedSummaryIndex(), 0);
  EXPECT_EQ(feeds->newsFeedController->titleText->GetText(), feeds->Summaries()[0]->Feed().title);
  feeds->OnSummaryClick(1);
  EXPECT_EQ(feeds->SelectedSummaryIndex(), 1);
  EXPECT_EQ(feeds->Summaries()[1]->backImage->sprite, feeds->Summaries()[1]->selectedSprite);
  EXPECT_EQ(feeds->Summaries()[0]->backImage->sprite, feeds->Summaries()[0]->notSelectedSprite);
  // The button's parent is what gets shown or hidden, so that is the object to look at.
  const bool readMore = feeds->newsFeedController->readMoreButton->transform().Parent()->gameObject().ActiveSelf();
  EXPECT_EQ(readMore, !feeds->Summaries()[1]->Feed().link.empty()) << "read more only with a link";
  // A mark that any redrawing of the summaries would overwrite with the unselected sprite. It
  // survives only if a click on the selected summary returns early.
  feeds->Summaries()[0]->backImage->sprite = "changed";
  feeds->OnSummaryClick(1);
  EXPECT_EQ(feeds->Summaries()[0]->backImage->sprite, "changed") << "the selected summary again changes nothing";
}

TEST_F(NewsTabTest, APostWithThreeSideCommentsShowsFourCommentsCountingThree) {
  NewsTabsController& tabs = OpenNews(13);
  tabs.Open(NewsTab::Posts);
  harness.Frame();
  PostButtonController* withThree = nullptr;
  for (PostButtonController* button : AllAlive<PostButtonController>())
    if (button->Post().mainPost.sideComments.size() == 3) withThree = button;
  // The post is looked up by its number of side comments and not by its id, so the test keeps
  // working when the news is reordered.
  ASSERT_NE(withThree, nullptr) << "the shipped news has a post with three side comments";
  withThree->OnClick();
  harness.RunFor(0.3);
  auto* popup = Alive<NewsPostPopupController>();
  ASSERT_NE(popup, nullptr);
  // The popup shows the main comment and the three side comments, four in all, while the count
  // printed on each covers the side comments alone.
  ASSERT_EQ(popup->Comments().size(), 4u);
  for (PostCommentController* comment : popup->Comments()) {
    EXPECT_EQ(comment->Data().CommentsCount, 3);
    EXPECT_EQ(comment->Data().LikesCount, withThree->Post().likesCount);
    EXPECT_FALSE(comment->commentText->GetText().empty());
    EXPECT_NE(comment->characterAvatarImage->sprite, "white") << "the character's own picture";
  }
  EXPECT_EQ(popup->mainPostImage->sprite, withThree->Post().postButton.postButtonImage);
}

TEST_F(NewsTabTest, ALockedFriendShowsItsTipUntilTheNextTap) {
  NewsTabsController& tabs = OpenNews(5);
  tabs.Open(NewsTab::Friends);
  harness.Frame();
  FriendButtonController* locked = nullptr;
  int unlocked = 0;
  // Any locked friend will do for the tap below, so the last one found is kept. The unlocked ones
  // are counted to make sure that the level really divides the list.
  for (FriendButtonController* button : AllAlive<FriendButtonController>()) {
    if (button->IsLocked()) {
      locked = button;
      EXPECT_FALSE(button->notifBadge->ActiveSelf());
      EXPECT_TRUE(button->lockedTitle->ActiveSelf());
    } else {
      ++unlocked;
    }
  }
  EXPECT_EQ(unlocked, 1) << "only the level-3 friend is met at level 5";
  ASSERT_NE(locked, nullptr);
  locked->OnClick();
  flow::tutorials::TutorialCanvasController* tip = locked->Tutorial();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->IsBlurOverlayOn());
  EXPECT_EQ(tip->TextKey(), "friends.locked.tutorial");
  // The raw pointer cannot tell whether its object still exists. The Ref turns false once the tip
  // is destroyed, so it is what the last check reads.
  const engine::Ref<flow::tutorials::TutorialCanvasController> alive(tip);
  tip->screenButton->onClick.Invoke();
  // Destruction takes effect as the frame runs, so the tip is checked only after one has passed.
  harness.Frame();
  EXPECT_FALSE(alive) << "the next tap removes the tip";
}

}  // namespace
}  // namespace tilvane::meta
