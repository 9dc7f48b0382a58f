#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "level_scene/testing/PlayerDataTest.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "side_games/fashion/FashionGeneralConfig.h"
#include "side_games/fashion/FashionRoomManager.h"
#include "side_games/fashion/RoomMenuController.h"
#include "storage/FashionData.h"

namespace tilvane::side_games {
namespace {

class CountingTutorial final : public IFashionFifthTutorial {
 public:
  int asked = 0;
  void StartFifthTutorialIfHasCondition() override { ++asked; }
};

class FashionRoomManagerTest : public level::testing::PlayerDataTest {
 protected:
  FashionRoomManagerTest() {
    config.defaultRoom = RoomType::MakeUp;
    for (RoomType type : {RoomType::Home, RoomType::MakeUp, RoomType::Dress}) {
      engine::GameObject& room = harness.Engine().CreateGameObject("Room" + std::to_string(static_cast<int>(type)));
      RoomFacade& facade = room.AddComponent<RoomFacade>();
      facade.roomType = type;
      facades.push_back(&facade);
    }
    manager.Setup(facades, config, &tutorial);
    manager.Initialize();
  }

  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (RoomFacade* f : facades) shown.push_back(f->gameObject().ActiveSelf());
    return shown;
  }

  FashionGeneralConfig config;
  std::vector<RoomFacade*> facades;
  CountingTutorial tutorial;
  FashionRoomManager manager;
};

TEST_F(FashionRoomManagerTest, TheDefaultRoomShowsAndAChangeSwapsTheRoomsAndAsksTheTutorialAtHome) {
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(manager.GetCurrentRoomFacade(), facades[1]);
  manager.ChangeRoom(RoomType::Dress);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(tutorial.asked, 0);
  manager.ChangeRoom(RoomType::Home);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(manager.CurrentRoom(), RoomType::Home);
  EXPECT_EQ(tutorial.asked, 1) << "the home room asks for the fifth part";
}

TEST_F(FashionRoomManagerTest, TheCurrentRoomOrARoomWithoutFacadeIsNotFoundAndChangesNothing) {
  for (RoomType target : {RoomType::MakeUp, RoomType::Living}) {
    try {
      manager.ChangeRoom(target);
      ADD_FAILURE() << "no error for room " << static_cast<int>(target);
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Room not found");
    }
    EXPECT_EQ(manager.CurrentRoom(), RoomType::MakeUp);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  }
}

TEST_F(FashionRoomManagerTest, TheMenusFirstUnlockRowForARoomDecides) {
  config.fashionRoomUnlocks = {{RoomType::Dress, 30005}, {RoomType::Dress, 30001}, {RoomType::Home, 30002}};
  prefs->FashionData->SetLastDoneTaskNumber(30003);
  di::Context context;
  context.Container().Bind<FashionGeneralConfig>().FromInstance(config);
  context.Container().Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
  context.Start();
  engine::GameObject& menuObject = harness.Engine().CreateGameObject("RoomMenu");
  RoomMenuController& menu = menuObject.AddComponent<RoomMenuController>();
  context.Container().Inject(menu);
  menu.FillDictionary();
  EXPECT_EQ(menu.RoomUnlocks(), (std::map<RoomType, bool>{{RoomType::Home, true}, {RoomType::Dress, false}}));
  EXPECT_THROW(menu.LockOrUnlockRoom(static_cast<RoomType>(9), true, false), std::out_of_range);
  harness.Engine().DestroyImmediate(menuObject);
}

}  // namespace
}  // namespace tilvane::side_games
