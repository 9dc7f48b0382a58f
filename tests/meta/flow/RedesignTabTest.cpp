// The task list's redesign album in a visit of the map: which cards a finished task unlocks, the album's two
// kinds of card, the big picture, and the fashion card's way into the fashion game.
#include <gtest/gtest.h>

#include <stdexcept>

#include "MetaSceneVisit.h"
#include "app/config/FashionGameConfig.h"
#include "app/states/GameStateManager.h"
#include "live_events/FashionGameManager.h"
#include "meta/flow/FashionGameMetaManager.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TaskListPopupHandler.h"
#include "meta/map/tasklist/RedesignTab.h"
#include "meta/map/tasklist/TaskListTabsController.h"
#include "meta/map/tasks/RedesignTabManager.h"
#include "meta/map/tasks/TaskData.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::meta {
namespace {

// Feeds card ids into the saved game data and checks what comes out on the other side, first
// through a manager alone and then through the real task list. OpenAlbum is the way in for the two
// screen tests: it visits the map, clears popups, opens the task list and selects the redesign
// tab, so cards must be saved before it is called. The tests then press card controls directly and
// let simulated time run until fades and closings are over. The saved data hangs off the root
// container, which is why it can be written before a scene exists.
class RedesignTabTest : public fixtures::MetaSceneVisit {
 protected:
  void SetUp() override {
    root.StateManager().SetIsFirstEntranceInMeta(false);
    SkipMapTutorials();
  }

  storage::MetaGameData& Meta() { return *root.Container().Resolve<storage::PlayerPrefsManager>().MetaGameData; }

  // Returns the started album. Cards that a test wants to see must already be in the saved data,
  // because the tab builds its cards while this runs. A missing task list is reported with a
  // throw, since the ASSERT macros of GoogleTest work only in functions returning void.
  RedesignTabController& OpenAlbum() {
    Visit();
    harness.RunFor(0.3);
    // Popups the map has raised by now are closed first, and the second that follows lets them go
    // before the task list is requested.
    scene->Container().Resolve<PopupManager>().ClosePopups(true);
    harness.RunFor(1.0);
    scene->Container().Resolve<PopupManager>().ShowPopup<TaskListPopupHandler>();
    harness.RunFor(0.5);
    auto* tabs = Alive<TaskListTabsController>();
    if (tabs == nullptr) throw std::logic_error("the task list did not open");
    tabs->OnTabButtonClicked(TaskListTab::Redesign);
    harness.Frame();  // the album starts and makes its cards
    harness.Frame();  // the cards start
    return *Alive<RedesignTabController>();
  }

  // Finds the first object that is not already on its way out. An object marked for destruction
  // can still turn up in the search, so without this filter a closing popup would count as open.
  template <class T>
  T* Alive() {
    for (T* found : harness.Engine().FindObjectsOfType<T>(true))
      if (!found->gameObject().IsDestroying()) return found;
    return nullptr;
  }
  // Same filter as Alive, but keeps each match, for tests that compare several cards.
  template <class T>
  std::vector<T*> AllAlive() {
    std::vector<T*> alive;
    for (T* found : harness.Engine().FindObjectsOfType<T>(true))
      if (!found->gameObject().IsDestroying()) alive.push_back(found);
    return alive;
  }
};

TEST_F(RedesignTabTest, AFinishedTaskAddsItsCardsOnceAndOnlyANewCardRaisesTheBadge) {
  app::FashionGameConfig unlocks;
  // Pairs of finished task and card: task 7 gives cards 1 and 4, task 8 gives card 2. Only task 7
  // is finished below, so card 2 must stay locked.
  unlocks.redesignCardUnlocks = {{7, 1}, {7, 4}, {8, 2}};
  // A child of the root context, with its own unlock table and manager. The manager still reaches
  // the same saved data that Meta() reads, so its effects can be checked there.
  di::Context context(&root.RootContext());
  context.Container().Bind<app::FashionGameConfig>().FromInstance(unlocks);
  context.Container().Bind<RedesignTabManager>().AsSingle();
  context.Start();
  RedesignTabManager& manager = context.Container().Resolve<RedesignTabManager>();

  manager.CheckCardUnlock(7);
  EXPECT_TRUE(Meta().HasRedesignCard(1));
  EXPECT_TRUE(Meta().HasRedesignCard(4)) << "two unlocks after one task add both";
  EXPECT_FALSE(Meta().HasRedesignCard(2));
  EXPECT_TRUE(Meta().IsNewCardUnlocked());

  // The badge is lowered by hand so that the repeated call would have to raise it again to be
  // noticed.
  Meta().SetIsNewCardUnlocked(false);
  manager.CheckCardUnlock(7);
  EXPECT_EQ(Meta().RedesignCardIds().size(), 2u) << "an owned card is not added again";
  EXPECT_FALSE(Meta().IsNewCardUnlocked()) << "and raises no badge";

  const std::vector<app::RedesignCardData> cards = manager.GetCardsData();
  ASSERT_EQ(cards.size(), 2u) << "the album's order, not the order of unlocking";
  const app::RedesignTabContainer& album = root.Container().Resolve<app::RedesignTabContainer>();
  EXPECT_EQ(cards[0].cardSizeImage, album.GetCardDataWithId(1).cardSizeImage);
  EXPECT_EQ(cards[1].cardSizeImage, album.GetCardDataWithId(4).cardSizeImage);
  // An id the album doesn't know is an error, not an empty card.
  EXPECT_THROW(album.GetCardDataWithId(99), std::out_of_range);
}

TEST_F(RedesignTabTest, TheAlbumShowsOwnedCardsAndARegularCardOpensItsBigPicture) {
  Meta().AddRedesignCardId(1);  // a regular card
  Meta().AddRedesignCardId(3);  // the fashion card
  RedesignTabController& album = OpenAlbum();
  EXPECT_EQ(album.CardCount(), 2);
  EXPECT_FALSE(album.emptyText->ActiveSelf());
  EXPECT_FALSE(Meta().IsNewCardUnlocked()) << "opening the tab clears the badge";

  RedesignCardController* regular = nullptr;
  for (RedesignCardController* card : AllAlive<RedesignCardController>()) {
    // The flag drives both checks in each pass: card 1 must have its open button active and no
    // fashion component, card 3 the reverse.
    const bool fashion = card->CardData().type == app::RedesignCardType::Fashion;
    EXPECT_EQ(card->openButton->gameObject().ActiveSelf(), !fashion) << "a fashion card opens through its own control";
    EXPECT_EQ(card->gameObject().GetComponent<RedesignFashionCardController>() != nullptr, fashion);
    EXPECT_EQ(card->image->sprite, card->CardData().cardSizeImage);
    if (!fashion) regular = card;
  }
  // Stays null if the loop met no regular card, and the clicks below would then dereference it.
  ASSERT_NE(regular, nullptr);

  regular->OnOpenClicked();
  BigAlbumImageController* picture = regular->OpenedImage();
  ASSERT_NE(picture, nullptr);
  EXPECT_NE(picture->transform().Parent()->gameObject().GetComponent<TaskListTabsController>(), nullptr)
      << "over the task list's tabs";
  EXPECT_EQ(picture->image->sprite, regular->CardData().bigImage);
  // The extra 0.1 seconds takes the clock past the end of the fade, so the alpha is read after it
  // has settled.
  harness.RunFor(BigAlbumImageController::FadeSeconds + 0.1);
  EXPECT_FLOAT_EQ(picture->image->color.a, 1.0f);
  // Taken while the picture still exists. The reference turns false once its object is destroyed,
  // whereas the raw pointer must not be touched after the closing fade.
  const engine::Ref<BigAlbumImageController> alive(picture);
  picture->OnCloseClicked();
  harness.RunFor(BigAlbumImageController::FadeSeconds + 0.1);
  EXPECT_FALSE(alive) << "faded out and gone";
}

TEST_F(RedesignTabTest, TheFashionCardClosesTheTaskListAndPlaysTheDueScenario) {
  Meta().AddRedesignCardId(3);
  OpenAlbum();
  auto* fashion = Alive<RedesignFashionCardController>();
  ASSERT_NE(fashion, nullptr);
  // Switched on directly instead of through a schedule, and before the click, so that the card
  // finds a running event.
  root.Container().Resolve<live_events::FashionGameManager>().liveEventClientData.isActive = true;
  fashion->OnOpenClicked();
  // The scene's current task. Null would mean the click started no scenario, and the number below
  // tells that it is the right one.
  const TaskModel* playing = scene->Container().Resolve<TaskData>().TaskModel;
  ASSERT_NE(playing, nullptr);
  EXPECT_EQ(playing->number, root.Container().Resolve<app::FashionGameConfig>().fashionInitialScenarioTaskNumber);
  EXPECT_FALSE(scene->Container().Resolve<FashionGameMetaManager>().ShouldPlayActivationScenario()) << "playing now";
  harness.RunFor(1.0);
  EXPECT_EQ(Alive<TaskListTabsController>(), nullptr) << "the task list closed";
}

}  // namespace
}  // namespace tilvane::meta
