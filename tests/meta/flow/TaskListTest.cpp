/*
 * Drives the task list and the map's bars and popups in a real visit of the map, from the press of
 * a button to the saved progress. Saved data is written first, then the map is visited, then the
 * list is opened through its button, because the cards offered and the balance shown follow from
 * what was saved. The tests then press cards or tabs through their handlers and let the harness
 * run frames, since star flights and tweens need time. What happened is read from the widgets,
 * from the scene's TaskData and from the saved preferences. Root objects such as the preferences
 * are reachable before the scene exists, while scene objects can be resolved only after the visit.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "MetaSceneVisit.h"
#include "app/states/GameStateManager.h"
#include "meta/flow/StarBarController.h"
#include "meta/flow/NameInputPopupController.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TaskListButtonController.h"
#include "meta/flow/TaskListPopupHandler.h"
#include "meta/map/tasklist/TaskListController.h"
#include "meta/map/tasklist/NotEnoughStarsController.h"
#include "meta/map/tasklist/TaskListAdController.h"
#include "meta/map/tasklist/TaskListButtonProgressBarController.h"
#include "app/text/StringDatabase.h"
#include "storage/AdNetworkData.h"
#include "meta/map/tasklist/TaskListEntityController.h"
#include "meta/map/tasklist/TaskListProgressBarParent.h"
#include "meta/map/tasklist/TaskListProgressbarController.h"
#include "meta/map/tasklist/TaskListTabsController.h"
#include "meta/map/tasks/DayManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "storage/MetaGameData.h"
#include "app/config/UIAnimationsConfig.h"
#include "meta/map/tasks/TaskData.h"
#include "meta/map/tasks/TaskModel.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "storage/SettingsData.h"
#include "storage/TasksData.h"

namespace tilvane::meta {
namespace {

using engine::GameObject;

class TaskListTest : public fixtures::MetaSceneVisit {
 protected:
  // Resolved from the root container, not the scene's, so tests can set up progress before the
  // visit.
  storage::PlayerPrefsManager& Prefs() { return root.Container().Resolve<storage::PlayerPrefsManager>(); }

  // The idle map with the given star balance, its first frames run.
  void VisitIdleMap(int stars) {
    root.StateManager().SetIsFirstEntranceInMeta(false);
    SkipMapTutorials();
    // The balance goes in before Visit, so the map's widgets start from it instead of being
    // corrected later.
    Prefs().ResourcesData->SetStars(stars);
    Visit();
    harness.RunFrames(2);
  }

  // Opens the list the way a player does. Null means that the button or the list was not found, so
  // callers assert the result before using it.
  TaskListController* OpenList() {
    auto* button = harness.Engine().FindObjectOfType<TaskListButtonController>();
    if (button == nullptr) return nullptr;
    button->OnClick();
    harness.RunFrames(1);
    return harness.Engine().FindObjectOfType<TaskListController>();
  }

  // Finds a card by its task's number, not its place in the list; null when that task is not
  // offered.
  TaskListEntityController* Card(TaskListController& list, int number) {
    for (TaskListEntityController* card : list.Cards())
      if (card->Model()->number == number) return card;
    return nullptr;
  }
};

TEST_F(TaskListTest, ACardShortOfStarsOpensTheNotEnoughStarsPopupAndACoveredOneFliesItsStarsThenStarts) {
  VisitIdleMap(0);
  TaskListController* list = OpenList();
  ASSERT_NE(list, nullptr) << "the task list button opens the list";
  // typeid is applied to the dereferenced popup so that it compares the object's own class, not
  // the pointer's declared type.
  EXPECT_EQ(typeid(*scene->Container().Resolve<PopupManager>().GetCurrentPopup()), typeid(TaskListPopupHandler));
  ASSERT_EQ(list->Cards().size(), 1u) << "fresh progress offers the first task alone";
  TaskListEntityController& card = *list->Cards().front();
  EXPECT_EQ(card.Model()->number, 1);
  EXPECT_EQ(card.gameObject().Name(), "Task1") << "made from the card template, under the list's cards";
  EXPECT_EQ(card.transform().Parent()->gameObject().Name(), "Cards");
  EXPECT_FALSE(card.nameText->GetText().empty());
  EXPECT_EQ(card.stars->GetText(), std::to_string(card.Price()));
  ASSERT_GT(card.Price(), 0);

  TaskData& taskData = scene->Container().Resolve<TaskData>();
  // Started: its script plays now, or it has already been recorded.
  auto started = [&] {
    return (taskData.TaskModel != nullptr && taskData.TaskModel->number == 1) ||
           Prefs().TasksData->LastDoneTaskNumber() == 1;
  };

  card.OnClick();
  harness.RunFrames(2);
  EXPECT_FALSE(started()) << "a press the balance does not cover starts nothing";
  auto* notEnough = harness.Engine().FindObjectOfType<NotEnoughStarsController>();
  ASSERT_NE(notEnough, nullptr);
  // The balance is 0 here, so the missing stars are the whole price.
  EXPECT_EQ(notEnough->MissingStars(), card.Price());
  notEnough->ClosePopup();
  harness.RunFor(1.0);

  // Stars won after the list opened count at the press; a second press of the same card does nothing.
  const int balance = card.Price() + 9;
  Prefs().ResourcesData->SetStars(balance);
  card.OnClick();
  card.OnClick();
  EXPECT_TRUE(card.IsFlying());
  EXPECT_FALSE(started()) << "the task waits for the stars to land";
  ASSERT_TRUE(harness.RunUntil(started, 600));
  // At least, not exactly: the check sets only a lower bound, so stars gained by then would not
  // break it.
  EXPECT_GE(Prefs().ResourcesData->Stars(), balance - card.Price()) << "the price is taken once at most";
}

TEST_F(TaskListTest, ADoublePartTaskWithItsFirstPartDoneAsksThePriceOfItsSecondPartAndCountsItsParts) {
  // Task 4 is next after 3 and is marked incomplete, which stands for its first part being done.
  // Both are saved before the visit because the cards are built from them.
  Prefs().TasksData->SetLastDoneTaskNumber(3);
  Prefs().TasksData->AddIncompleteTask(4);
  VisitIdleMap(0);
  TaskListController* list = OpenList();
  ASSERT_NE(list, nullptr);
  TaskListEntityController* card = Card(*list, 4);
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->Model()->isDoublePart);
  // With equal prices the check of Price() below would pass even if the card asked for the wrong
  // part.
  ASSERT_NE(card->Model()->firstPart.stars, card->Model()->secondPart.stars) << "the shipped task tells the parts apart";
  EXPECT_TRUE(card->IsFirstPartDone());
  EXPECT_EQ(card->Price(), card->Model()->secondPart.stars);
  // Compares addresses, so the card must point at the model's own second part and not at an equal
  // copy.
  EXPECT_EQ(&card->PartToDo(), &card->Model()->secondPart);
  EXPECT_EQ(card->partsText->GetText(), "1/2");
  EXPECT_TRUE(card->multiPartIndicator->ActiveSelf());
  const auto size = card->nameText->gameObject().GetComponent<gui::RectTransform>()->sizeDelta;
  EXPECT_FLOAT_EQ(size.x, 302.17f);
  EXPECT_FLOAT_EQ(size.y, 50.0f) << "a double-part card's name is one line";
}

TEST_F(TaskListTest, TheStarFlightShowsTheBalanceAtOnceSendsAStarPerPriceUnitAndStartsTheTaskOnce) {
  // A price of 4 sends four stars, a price of 12 sends a single one, and a free task sends none.
  const struct {
    int price;
    int stars;  // flying stars
  } cases[] = {{4, 4}, {12, 1}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.price);
    // The price is added to 10 so that 10 is what remains after payment in each round: 14 - 4 or
    // 22 - 12.
    VisitIdleMap(10 + c.price);
    TaskListController* list = OpenList();
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->Cards().empty());
    TaskListEntityController& card = *list->Cards().front();
    // The card only hands out a const model, so the price is changed in place where the card will
    // read it. The shipped price is kept and put back at the end of the round, before the next
    // visit reads the same catalogue.
    TaskModel& model = *const_cast<TaskModel*>(card.Model());
    const int shippedPrice = model.firstPart.stars;
    // The card's task at this price, as the catalogue would give it.
    model.firstPart.stars = c.price;
    TaskData& taskData = scene->Container().Resolve<TaskData>();
    ASSERT_NE(card.Data().NumberOfStarsText, nullptr);
    EXPECT_EQ(card.Data().NumberOfStarsText->GetText(), std::to_string(Prefs().ResourcesData->Stars()))
        << "the balance shows as the list opens";
    card.OnClick();
    ASSERT_NE(card.Data().StarParent, nullptr);
    // Held through a Ref because the stars' parent may be destroyed during the 90 frames; Get()
    // then gives null and the count is skipped.
    engine::Ref<engine::Transform> starParent(card.Data().StarParent);
    if (c.price > 0) {
      EXPECT_EQ(card.Data().NumberOfStarsText->GetText(), "10") << "the balance after payment, at once";
      EXPECT_TRUE(card.Data().BlockOverlay->ActiveSelf());
    }
    // Keeps the largest number of stars seen at one time. Counting before each frame runs means
    // that stars made by the press itself are seen too.
    int most = 0;
    for (int frame = 0; frame < 90; ++frame) {
      if (engine::Transform* stars = starParent.Get()) most = std::max(most, stars->ChildCount());
      harness.RunFrames(1);
    }
    EXPECT_EQ(most, c.stars) << "all stars of a small price are in the air together";
    const bool startedNow = taskData.TaskModel != nullptr || Prefs().TasksData->LastDoneTaskNumber() >= model.number;
    if (c.price == 0) EXPECT_TRUE(startedNow) << "a free task starts at once";
    else EXPECT_FALSE(startedNow) << "the button shrinks and waits before the task starts";
    model.firstPart.stars = shippedPrice;
    // The next round visits the map again, so this round's scene has to go first.
    DestroySceneObjects();
  }
}

TEST_F(TaskListTest, ACoinPayingPartShowsOnlyItsRewardedFaceAndAListClosedMidFlightStartsNothing) {
  VisitIdleMap(50);
  TaskListController* list = OpenList();
  ASSERT_NE(list, nullptr);
  ASSERT_FALSE(list->Cards().empty());
  TaskListEntityController& card = *list->Cards().front();
  // The checks of the faces and the coin text below mean nothing unless the shipped part pays
  // coins, so this is asserted first.
  ASSERT_TRUE(card.PartToDo().hasCoinReward) << "the shipped first task pays coins";
  EXPECT_EQ(card.Face(), "rewarded");
  EXPECT_TRUE(card.rewardedTaskButton->ActiveSelf());
  EXPECT_FALSE(card.paidTaskButton->ActiveSelf());
  EXPECT_FALSE(card.freeTaskButton->ActiveSelf());
  EXPECT_EQ(card.coinReward->GetText(), std::to_string(card.PartToDo().coinReward));
  const auto size = card.nameText->gameObject().GetComponent<gui::RectTransform>()->sizeDelta;
  EXPECT_FLOAT_EQ(size.y, 100.0f) << "a single-part card's name has two lines";

  TaskData& taskData = scene->Container().Resolve<TaskData>();
  // Copied before the press; the card goes with the list, so nothing after ClosePopup may read it.
  const int lastDone = Prefs().TasksData->LastDoneTaskNumber();
  card.OnClick();
  // Twenty frames put the press in mid-flight, and the assertion after them proves it; otherwise
  // the close would test nothing.
  harness.RunFrames(20);
  ASSERT_TRUE(card.IsFlying());
  // Closed from outside while the stars fly, as the popup queue closes every popup.
  list->ClosePopup();
  // Long enough for a flight and its pause to have ended, so a late callback that still started
  // the task would show up.
  harness.RunFor(5.0);
  EXPECT_EQ(taskData.TaskModel, nullptr) << "the card went with the list and started nothing";
  EXPECT_EQ(Prefs().TasksData->LastDoneTaskNumber(), lastDone);
}

TEST_F(TaskListTest, ANativeBannerShowsTheNetworksWordsAsPlainTextAndWhatALackingBannerHas) {
  VisitIdleMap(0);
  TaskListController* list = OpenList();
  ASSERT_NE(list, nullptr);
  auto* banner = list->gameObject().GetComponentInChildren<TaskListNativeBannerAdController>(true);
  ASSERT_NE(banner, nullptr);
  EXPECT_FALSE(banner->adContents->ActiveInHierarchy()) << "hidden until a banner is ready";
  const int used = Prefs().AdNetworkData->TaskListNative().usedInADayCount;
  // The title carries markup on purpose, and the description is empty to show that a missing text
  // leaves its label blank.
  banner->ShowAd("<color=red>Win</color> big", "", "Install", "");
  EXPECT_TRUE(banner->adContents->ActiveSelf());
  EXPECT_TRUE(banner->titleText->IsPlainText());
  EXPECT_FALSE(banner->titleText->ReadsMarkup());
  EXPECT_EQ(banner->titleText->GetParsedText(), "<color=red>Win</color> big") << "markup is shown, never read";
  EXPECT_EQ(banner->descriptionText->GetText(), "");
  EXPECT_EQ(banner->buttonText->GetText(), "Install");
  // One showing raises the saved daily count by exactly one.
  EXPECT_EQ(Prefs().AdNetworkData->TaskListNative().usedInADayCount, used + 1);
}

TEST_F(TaskListTest, TheDayBarStartsAtTheLastShownStarsAndTweensToTheEarnedOnes) {
  VisitIdleMap(0);
  DayManager& days = scene->Container().Resolve<DayManager>();
  // These figures give round shares: 20 of 80 stars is 0.25, where the bar starts, and 36 of 80 is
  // 0.45, where it ends.
  days.CurrentDay.totalStars = 80;
  days.CurrentDay.rewards.clear();
  days.DayEarnedStars = 36;
  days.LastStarsCount = 20;
  days.RewardBoxToOpen = 0;
  // The bar's tween waits a second, so the first frame shows where it starts.
  auto& animations = root.Container().Resolve<app::UIAnimationsConfig>();
  // The configuration is shared through the root container, so a copy is kept and put back once
  // the bar has finished.
  const board::AnimationConfig shipped = animations.taskListProgressbarUpdateAnimation;
  animations.taskListProgressbarUpdateAnimation.Delay = 1.0f;
  TaskListController* list = OpenList();
  ASSERT_NE(list, nullptr);
  auto* bar = list->gameObject().GetComponentInChildren<TaskListProgressbarController>(true);
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->slider->Value(), 0.25f);
  EXPECT_EQ(bar->progressPercentage->GetText(), "25%");
  // The last shown count moves up to 36 as soon as the list opens, while the bar still stands at
  // 25%.
  EXPECT_EQ(days.LastStarsCount, 36);
  // Covers the one-second delay set above and the tween after it.
  harness.RunFor(3.0);
  EXPECT_NEAR(bar->slider->Value(), 0.45f, 1e-4);
  EXPECT_EQ(bar->progressPercentage->GetText(), "45%");
  animations.taskListProgressbarUpdateAnimation = shipped;

  GameObject& parentObject = GameObject::Create("Bar");
  auto& parent = parentObject.AddComponent<TaskListProgressBarParent>();
  GameObject& start = GameObject::Create("Start");
  GameObject& end = GameObject::Create("End");
  start.transform().SetPosition({-200, 10, 0});
  end.transform().SetPosition({200, 10, 0});
  parent.sliderStartPosition = &start.transform();
  parent.sliderEndPosition = &end.transform();
  // A box at 30 of 80 stars sits 0.375 of the way along: -200 + 0.375 x 400 = -50, with the height
  // of the two ends kept.
  EXPECT_EQ(parent.GetRewardBoxPosition(30, 80), (engine::Vector2{-50, 10}));
}

TEST_F(TaskListTest, ChoosingTheRedesignTabLocksItsButtonAndClearsItsNewCardBadge) {
  // Saved before the visit, because the badge is read from this flag when the tabs are shown.
  Prefs().MetaGameData->SetIsNewCardUnlocked(true);
  VisitIdleMap(0);
  TaskListController* list = OpenList();
  ASSERT_NE(list, nullptr);
  auto* tabs = list->gameObject().GetComponentInChildren<TaskListTabsController>(true);
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->CurrentTab(), TaskListTab::Main);
  EXPECT_TRUE(tabs->redesignTabButtonNotif->ActiveSelf());
  tabs->OnTabButtonClicked(TaskListTab::Redesign);
  // The chosen tab's button is locked and the other is freed, so just one of them can be pressed.
  EXPECT_FALSE(tabs->redesignTabButton->interactable);
  EXPECT_TRUE(tabs->taskListTabButton->interactable);
  EXPECT_TRUE(tabs->redesignTab->ActiveSelf());
  EXPECT_FALSE(tabs->taskListTab->ActiveSelf());
  EXPECT_FALSE(tabs->redesignTabButtonNotif->ActiveSelf());
  // The saved flag is cleared along with the badge; if only the badge were hidden, it would be
  // back at the next opening.
  EXPECT_FALSE(Prefs().MetaGameData->IsNewCardUnlocked());
}

TEST_F(TaskListTest, TheHudBarsFollowTheBalanceAndTheButtonShowsWaitingTasks) {
  VisitIdleMap(4);
  for (const char* tag : {"star_bar", "coin_bar", "life_bar"}) {
    SCOPED_TRACE(tag);
    ASSERT_NE(engine::GameObject::FindWithTag(tag), nullptr);
  }
  // The loop above has asserted that this tag is found, so the result can be used without a check.
  auto* stars = engine::GameObject::FindWithTag("star_bar")->GetComponent<StarBarController>();
  ASSERT_NE(stars, nullptr);
  EXPECT_EQ(stars->amountText->GetText(), "4");
  Prefs().ResourcesData->SetStars(9);
  // The text is read one frame after the balance changes.
  harness.RunFrames(1);
  EXPECT_EQ(stars->amountText->GetText(), "9");

  auto* button = harness.Engine().FindObjectOfType<TaskListButtonController>();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->IsShaking());
  EXPECT_TRUE(button->notifBadge->ActiveSelf());
  // The rotation is sampled a little way into the shake, since it may still be 0 at the very
  // start.
  harness.RunFor(0.3);
  EXPECT_NE(button->transform().LocalRotation(), 0.0f) << "shaking while tasks wait";
  TaskData& taskData = scene->Container().Resolve<TaskData>();
  // The offered tasks are set aside and given back at the end. The list is cleared after the move
  // because a moved-from container is valid but not guaranteed empty.
  auto offered = std::move(taskData.CurrentTasks);
  taskData.CurrentTasks.clear();
  taskData.NewTasks.clear();
  harness.RunFrames(1);
  EXPECT_FALSE(button->IsShaking());
  EXPECT_FALSE(button->notifBadge->ActiveSelf());
  EXPECT_EQ(button->transform().LocalRotation(), 0.0f) << "stopped upright";
  // Two more seconds show that no leftover shake turns the button again.
  harness.RunFor(2.0);
  EXPECT_EQ(button->transform().LocalRotation(), 0.0f);
  taskData.CurrentTasks = std::move(offered);
}

TEST_F(TaskListTest, TheButtonsDayTextFollowsTheLanguageWhileTheBarIsShown) {
  VisitIdleMap(4);
  auto* bar = harness.Engine().FindObjectOfType<TaskListButtonProgressBarController>();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->dayNumberText, nullptr);
  auto& strings = root.Container().Resolve<app::StringDatabase>();
  // Each text is copied into a string, because the label itself is rewritten at the next language
  // change.
  ASSERT_TRUE(strings.SelectLocale("en"));
  const std::string english = bar->dayNumberText->GetText();
  // rfind with position 0 can match only at the start, so this is a test for the prefix.
  ASSERT_EQ(english.rfind("Day ", 0), 0u) << english;

  ASSERT_TRUE(strings.SelectLocale("fa"));
  const std::string persian = bar->dayNumberText->GetText();
  EXPECT_NE(persian, english);
  EXPECT_NE(persian.find('1'), std::string::npos) << "still the day's number: " << persian;

  bar->gameObject().SetActive(false);
  ASSERT_TRUE(strings.SelectLocale("en"));
  EXPECT_EQ(bar->dayNumberText->GetText(), persian) << "a hidden bar is not rewritten";
  // The language is already "en" here while the label still reads Persian. Passing through "fa"
  // makes the final choice a real change, which the bar, shown again, must follow.
  bar->gameObject().SetActive(true);
  ASSERT_TRUE(strings.SelectLocale("fa"));
  ASSERT_TRUE(strings.SelectLocale("en"));
  EXPECT_EQ(bar->dayNumberText->GetText(), english);
}

TEST_F(TaskListTest, TheNamePopupStoresTheNameAndAForcedOneWaitsForAName) {
  VisitIdleMap(0);
  auto& factory = scene->Container().Resolve<NameInputPopupController::Factory>();

  NameInputPopupController* cat = factory.Create(NameInputType::Cat, true, false);
  harness.RunFrames(1);
  int closes = 0;
  // Counts the close events, so the second Confirm below must neither close nor notify again.
  cat->SubscribeOnClose([&] { ++closes; });
  cat->SetName("Pashmak");
  cat->Confirm();
  cat->Confirm();
  EXPECT_EQ(Prefs().SettingsData->CatName(), "Pashmak");
  EXPECT_EQ(closes, 1);

  NameInputPopupController* player = factory.Create(NameInputType::Player, false, true);
  harness.RunFrames(1);
  player->SetName("");
  // An empty name leaves the forced popup open, and the same popup then accepts a proper one.
  player->Confirm();
  EXPECT_FALSE(player->IsClosed()) << "a forced popup stays until a name is given";
  // The first word takes ten characters, the space is the eleventh and the S the twelfth, so the
  // cut falls right after it.
  player->SetName("Nikandokht Sepahbodi");
  EXPECT_EQ(player->Name(), "Nikandokht S") << "cut to the design's name length, 12";
  player->SetName("Nika");
  player->Confirm();
  // Read straight after Confirm with no frame in between, while the closed popup's object is still
  // there to ask.
  EXPECT_TRUE(player->IsClosed());
  EXPECT_EQ(Prefs().SettingsData->PlayerName(), "Nika");
}

}  // namespace
}  // namespace tilvane::meta
