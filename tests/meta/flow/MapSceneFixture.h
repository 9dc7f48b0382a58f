// The map scene's state machine and popup queue in a container of their own, with handlers that write to a
// journal and finish closing when the test says so (their closing animation has ended). Default and
// LevelStatus are recording states; Default's entry continues the queue as the real one does.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "analytics/NotificationManager.h"
#include "app/audio/UiSfxManager.h"
#include "app/services/CoreMetaData.h"
#include "app/services/IStateEntity.h"
#include "app/services/IsolateModeManager.h"
#include "app/states/GameStateManager.h"
#include "economy/shop/ShopData.h"
#include "live_events/LiveEventCenter.h"
#include "meta/flow/AutomaticActionManager.h"
#include "meta/map/tasks/DayManager.h"
#include "meta/flow/DefaultState.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/MetaTaskManager.h"
#include "meta/flow/PopupHandler.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/PopupState.h"
#include "platform/di/Context.h"

namespace tilvane::meta::fixtures {

class FakeHandler : public PopupHandler {
 public:
  std::vector<std::string>* journal = nullptr;
  std::string name;
  bool canShow = true;
  bool closeInOnShow = false;
  bool closing = false;

  void CreatePopup() override { journal->push_back("show " + name); }
  void CreatePopupAutomatically() override { journal->push_back("show " + name + " (auto)"); }
  void ClosePopup() override { closing = true; }
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  bool CanShow() override { return canShow; }
  void OnShow() override {
    if (closeInOnShow) {
      Close();
      FinishClosing();
    }
  }
  // The popup's closing animation has ended.
  void FinishClosing() {
    closing = false;
    OnClose();
  }
};

class A final : public FakeHandler {};
class B final : public FakeHandler {};
class C final : public FakeHandler {};
class D final : public FakeHandler {};

class RecordingState final : public app::IStateEntity {
 public:
  std::function<void()> onEnter;
  void Initialize() override {
    if (onEnter) onEnter();
  }
  void Dispose() override {}
};

class RecordingAutomaticActions final : public AutomaticActionManager {
 public:
  std::vector<std::string>* journal = nullptr;
  async::Task<bool> RunAutomaticAction() override {
    journal->push_back("automatic action");
    co_return false;
  }
};

class RecordingTaskManager final : public MetaTaskManager {
 public:
  int initialized = 0;
  void InitializeTaskManager() override { ++initialized; }
};

// The days of a map without authored days: initialising them only counts.
class IdleDayManager final : public DayManager {
 public:
  void Initialize() override { ++initializations; }
  void UpdateStars(int) override {}
  void CheckForGoingToNextDay() override {}
  int initializations = 0;
};

struct MapScene {
  MapScene() {
    for (FakeHandler* handler : std::initializer_list<FakeHandler*>{&a, &b, &c, &d}) handler->journal = &journal;
    a.name = "A";
    b.name = "B";
    c.name = "C";
    d.name = "D";
    automaticActions.journal = &journal;
    gameStateManager.SetIsFirstEntranceInMeta(false);
  }

  // Binds the handlers in the order given, then starts the scene on Default.
  void Start(std::vector<FakeHandler*> handlers = {}) {
    if (handlers.empty()) handlers = {&a, &b, &c, &d};
    di::DiContainer& container = context.Container();
    container.Bind<app::GameStateManager, app::IGameStateManager>().FromInstance(gameStateManager);
    container.Bind<live_events::LiveEventCenter>().FromInstance(liveEventCenter);
    container.Bind<analytics::NotificationManager>().FromInstance(notificationManager);
    container.Bind<app::CoreMetaData>().FromInstance(coreMetaData);
    container.Bind<MetaSceneData>().FromInstance(metaSceneData);
    container.BindInterfacesAndSelfTo<MetaGameStateManager>().AsSingle();
    container.Bind<PopupManager>().AsSingle();
    if (bindRealDefault) {
      container.Bind<app::IStateEntity>().WithId(MetaSceneState::Default).To<DefaultState>().AsSingle();
      container.Bind<AutomaticActionManager>().FromInstance(automaticActions);
      container.Bind<app::IsolateModeManager>().FromInstance(isolateModeManager);
      container.Bind<economy::ShopData>().FromInstance(shopData);
      container.Bind<MetaTaskManager>().FromInstance(taskManager);
      container.Bind<DayManager>().FromInstance(dayManager);
      container.Bind<app::UiSfxManager>().FromInstance(uiSfxManager);
    } else {
      container.Bind<app::IStateEntity>().WithId(MetaSceneState::Default).FromInstance(defaultState);
    }
    container.Bind<app::IStateEntity>().WithId(MetaSceneState::Popup).To<PopupState>().AsSingle();
    if (bindRecordingLevelStatus) {
      container.Bind<app::IStateEntity>().WithId(MetaSceneState::LevelStatus).FromInstance(levelStatusState);
    }
    for (FakeHandler* handler : handlers) container.Bind<PopupHandler>().FromInstance(*handler);
    states = container.TryResolve<MetaGameStateManager>();
    popups = container.TryResolve<PopupManager>();
    defaultState.onEnter = [this] { popups->ShowRemainingPopups(); };
    // The sound manager here has no audio behind it; the preload sound is the composed scene's to show.
    states->IsFirstEntranceInDefaultState = false;
    context.Start();
  }

  MetaSceneState State() const { return states->CurrentState(); }

  // Closes whatever is on screen until nothing is, and returns what showed.
  std::vector<std::string> CloseEverything() {
    for (int guard = 0; guard < 10 && popups->GetCurrentPopup() != nullptr; ++guard) {
      static_cast<FakeHandler*>(popups->GetCurrentPopup())->FinishClosing();
    }
    return journal;
  }

  std::vector<std::string> journal;
  A a;
  B b;
  C c;
  D d;
  RecordingState defaultState;
  RecordingState levelStatusState;
  bool bindRecordingLevelStatus = true;  // off where a test binds the real one
  bool bindRealDefault = false;          // the idle map's own state over the recording managers below
  RecordingAutomaticActions automaticActions;
  RecordingTaskManager taskManager;
  app::IsolateModeManager isolateModeManager;
  economy::ShopData shopData;
  IdleDayManager dayManager;
  app::UiSfxManager uiSfxManager;
  app::GameStateManager gameStateManager;
  live_events::LiveEventCenter liveEventCenter;
  analytics::NotificationManager notificationManager;
  app::CoreMetaData coreMetaData;
  MetaSceneData metaSceneData;
  di::Context context;
  MetaGameStateManager* states = nullptr;
  PopupManager* popups = nullptr;
};

class MapSceneFixture : public ::testing::Test, protected MapScene {};

}  // namespace tilvane::meta::fixtures
