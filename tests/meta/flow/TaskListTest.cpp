#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "MetaSceneVisit.h"
#include "app/states/GameStateManager.h"
#include "meta/flow/MapHudBarController.h"
#include "meta/flow/NameInputPopupController.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TaskListButtonController.h"
#include "meta/flow/TaskListPopupHandler.h"
#include "meta/map/tasklist/TaskListController.h"
#include "meta/map/tasklist/TaskListEntityController.h"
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

class TaskListTest : public fixtures::MetaSceneVisit {
 protected:
  storage::PlayerPrefsManager& Prefs() { return root.Container().Resolve<storage::PlayerPrefsManager>(); }

  // The idle map with the given star balance, its first frames run.
  void VisitIdleMap(int stars) {
    root.StateManager().SetIsFirstEntranceInMeta(false);
    Prefs().ResourcesData->SetStars(stars);
    Visit();
    harness.RunFrames(2);
  }

  TaskListController* OpenList() {
    auto* button = harness.Engine().FindObjectOfType<TaskListButtonController>();
    if (button == nullptr) return nullptr;
    button->OnClick();
    harness.RunFrames(1);
    return harness.Engine().FindObjectOfType<TaskListController>();
  }

  TaskListEntityController* Card(TaskListController& list, int number) {
    for (TaskListEntityController* card : list.Cards())
      if (card->Model()->number == number) return card;
    return nullptr;
  }
};

TEST_F(TaskListTest, ACardStartsItsTaskOnlyWhenTheStarsCoverItsPrice) {
  VisitIdleMap(0);
  TaskListController* list = OpenList();
  ASSERT_NE(list, nullptr) << "the task list button opens the list";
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

  EXPECT_FALSE(card.button->interactable);
  card.OnClick();
  EXPECT_FALSE(started()) << "a press the balance does not cover starts nothing";
  EXPECT_EQ(States().CurrentState(), MetaSceneState::Popup);

  // Stars won after the list opened count at the press; a second press of the same card does nothing.
  const int balance = 2 * card.Price();
  Prefs().ResourcesData->SetStars(balance);
  card.Refresh();
  EXPECT_TRUE(card.button->interactable);
  card.OnClick();
  card.OnClick();
  EXPECT_TRUE(started());
  EXPECT_GE(Prefs().ResourcesData->Stars(), balance - card.Price()) << "the price is taken once at most";
}

TEST_F(TaskListTest, ADoublePartTaskWithItsFirstPartDoneAsksThePriceOfItsSecondPart) {
  Prefs().TasksData->SetLastDoneTaskNumber(3);
  Prefs().TasksData->AddIncompleteTask(4);
  VisitIdleMap(0);
  TaskListController* list = OpenList();
  ASSERT_NE(list, nullptr);
  TaskListEntityController* card = Card(*list, 4);
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->Model()->isDoublePart);
  ASSERT_NE(card->Model()->firstPart.stars, card->Model()->secondPart.stars) << "the shipped task tells the parts apart";
  EXPECT_TRUE(card->IsFirstPartDone());
  EXPECT_EQ(card->Price(), card->Model()->secondPart.stars);
  EXPECT_EQ(&card->PartToDo(), &card->Model()->secondPart);

  Prefs().ResourcesData->SetStars(card->Model()->secondPart.stars - 1);
  card->Refresh();
  EXPECT_FALSE(card->button->interactable) << "enough for the first part is not enough for the second";
}

TEST_F(TaskListTest, TheHudBarsFollowTheBalanceAndTheButtonShowsWaitingTasks) {
  VisitIdleMap(4);
  for (const char* tag : {"star_bar", "coin_bar", "life_bar"}) {
    SCOPED_TRACE(tag);
    ASSERT_NE(engine::GameObject::FindWithTag(tag), nullptr);
  }
  auto* stars = engine::GameObject::FindWithTag("star_bar")->GetComponent<MapHudBarController>();
  ASSERT_NE(stars, nullptr);
  EXPECT_EQ(stars->amountText->GetText(), "4");
  Prefs().ResourcesData->SetStars(9);
  harness.RunFrames(1);
  EXPECT_EQ(stars->amountText->GetText(), "9");

  auto* button = harness.Engine().FindObjectOfType<TaskListButtonController>();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->IsShaking());
  EXPECT_TRUE(button->notifBadge->ActiveSelf());
  TaskData& taskData = scene->Container().Resolve<TaskData>();
  auto offered = std::move(taskData.CurrentTasks);
  taskData.CurrentTasks.clear();
  taskData.NewTasks.clear();
  harness.RunFrames(1);
  EXPECT_FALSE(button->IsShaking());
  EXPECT_FALSE(button->notifBadge->ActiveSelf());
  taskData.CurrentTasks = std::move(offered);
}

TEST_F(TaskListTest, TheNamePopupStoresTheNameAndAForcedOneWaitsForAName) {
  VisitIdleMap(0);
  auto& factory = scene->Container().Resolve<NameInputPopupController::Factory>();

  NameInputPopupController* cat = factory.Create(NameInputType::Cat, true, false);
  harness.RunFrames(1);
  int closes = 0;
  cat->SubscribeOnClose([&] { ++closes; });
  cat->SetName("Pashmak");
  cat->Confirm();
  cat->Confirm();
  EXPECT_EQ(Prefs().SettingsData->CatName(), "Pashmak");
  EXPECT_EQ(closes, 1);

  NameInputPopupController* player = factory.Create(NameInputType::Player, false, true);
  harness.RunFrames(1);
  player->SetName("");
  player->Confirm();
  EXPECT_FALSE(player->IsClosed()) << "a forced popup stays until a name is given";
  player->SetName("Nikandokht Sepahbodi");
  EXPECT_EQ(player->Name(), "Nikandokht S") << "cut to the design's name length, 12";
  player->SetName("Nika");
  player->Confirm();
  EXPECT_TRUE(player->IsClosed());
  EXPECT_EQ(Prefs().SettingsData->PlayerName(), "Nika");
}

}  // namespace
}  // namespace tilvane::meta
