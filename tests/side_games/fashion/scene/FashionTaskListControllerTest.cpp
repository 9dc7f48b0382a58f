/*
 * Checks how the task list's host closes and how it grants the gifts of its progress bar. The
 * fixture puts a fashion scene context under the shop's, so grants change the real saved resources
 * while entering a state does nothing. Each test starts in the TaskList state with the list
 * injected. The gift being opened is passed through a pointer in the shared scene data, which the
 * claim reads and then resets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/config/FashionGameConfig.h"
#include "app/services/IStateEntity.h"
#include "economy/shop/ShopTestScope.h"
#include "platform/engine/GameObject.h"
#include "side_games/fashion/FashionGameStateManager.h"
#include "side_games/fashion/FashionSceneData.h"
#include "side_games/fashion/scene/FashionTaskListController.h"
#include "storage/FashionData.h"
#include "storage/ResourcesData.h"

namespace tilvane::side_games {
namespace {

class NoState final : public app::IStateEntity {
 public:
  void Initialize() override {}
  void Dispose() override {}
};

app::FashionProgressBarGift Gift(int taskNumber, int cash) {
  app::FashionProgressBarGift gift;
  gift.taskNumber = taskNumber;
  gift.rewardItems = {{app::ResourceType::Cash, cash}};
  return gift;
}

// The list's host over the real resource manager, in a fashion scene whose states do nothing.
class FashionTaskListControllerTest : public economy::testing::ShopTestScope {
 protected:
  FashionTaskListControllerTest() {
    // The tests point into this vector, so it must not be changed while a gift is being opened.
    config.fashionProgressBarGifts = {Gift(2, 20), Gift(3, 30)};
    // The shop's context is the parent, so the list can resolve the shop's resource manager from
    // here.
    scene = std::make_unique<di::Context>(context.get());
    di::DiContainer& c = scene->Container();
    c.Bind<app::FashionGameConfig>().FromInstance(config);
    c.Bind<FashionSceneData>().FromInstance(sceneData);
    // Only the two states the tests enter are bound; both ids share one object, since neither does
    // anything.
    for (FashionState state : {FashionState::Default, FashionState::TaskList})
      c.Bind<app::IStateEntity>().WithId(state).FromInstance(none).WhenInjectedInto<FashionGameStateManager>();
    c.BindInterfacesAndSelfTo<FashionGameStateManager>().AsSingle();
    scene->Start();
    states = &c.Resolve<FashionGameStateManager>();
    engine::GameObject& object = harness.Engine().CreateGameObject("FashionTaskList");
    list = &object.AddComponent<FashionTaskListController>();
    c.Inject(*list);
    // The list exists only while this state runs, so the tests begin where a close would find it.
    states->ChangeState(FashionState::TaskList);
  }

  app::FashionGameConfig config;
  FashionSceneData sceneData;
  NoState none;
  std::unique_ptr<di::Context> scene;  // ends before the shop's
  FashionGameStateManager* states = nullptr;
  FashionTaskListController* list = nullptr;
};

TEST_F(FashionTaskListControllerTest, ClosingReturnsToDefaultUnlessTheListWasClosedForAnotherState) {
  list->OnClose();
  EXPECT_EQ(states->CurrentState, FashionState::Default) << "a plain close";

  states->ChangeState(FashionState::TaskList);
  // ClosePopup is the close asked for by someone who is switching states. After it OnClose must
  // leave the state alone, or it would override that choice with Default.
  list->ClosePopup();
  list->OnClose();
  EXPECT_EQ(states->CurrentState, FashionState::TaskList) << "the closer chooses the next state";
}

TEST_F(FashionTaskListControllerTest, TwoGiftsClaimedOneAfterTheOtherAreBothGrantedAndTheLaterIsStored) {
  prefs->ResourcesData->SetCash(0);
  // Iterated by reference on purpose: the scene data keeps the address, which has to be that of
  // the configured gift and not of a loop copy.
  for (const app::FashionProgressBarGift& gift : config.fashionProgressBarGifts) {
    sceneData.RewardBeingOpened = &gift;
    // Grants the gift and resets the pointer, so the same gift cannot be granted twice by a
    // repeated call.
    list->OnReceiveRewardContextSpecific();
    EXPECT_EQ(sceneData.RewardBeingOpened, nullptr);
    // The state is already TaskList, so this is the rebuild that lets the next gift be claimed.
    list->ChangeStateToTaskList();
    EXPECT_EQ(states->CurrentState, FashionState::TaskList) << "the list rebuilds itself";
  }
  // 20 from the first gift and 30 from the second.
  EXPECT_EQ(prefs->ResourcesData->Cash(), 50);
  // Only one number is stored, so the second claim replaces 2 with 3.
  EXPECT_EQ(prefs->FashionData->LastOpenedRewardBoxTaskNumber(), 3);

  // The pointer is null after the last claim, so this call must find nothing to grant.
  list->OnReceiveRewardContextSpecific();
  EXPECT_EQ(prefs->ResourcesData->Cash(), 50) << "nothing being opened grants nothing";
}

}  // namespace
}  // namespace tilvane::side_games
