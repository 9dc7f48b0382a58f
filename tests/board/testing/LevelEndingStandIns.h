// The application-wide objects the level's ending and win systems take from outside the board scope, owned
// by the test, and the presentations: the pre-win and the board's leaving complete at once, the bonus time's
// trails and coins are timed on the harness's clock.
#pragma once
#include "analytics/CoreLevelAnalyticsData.h"
#include "analytics/LevelAnalyticsSystem.h"
#include "analytics/testing/AnalyticsStandIns.h"
#include "app/config/DesignConfigs.h"
#include "app/config/NLConfigs.h"
#include "app/config/ShopPackages.h"
#include "app/services/CoreMetaData.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/TilvaneEventSystemManager.h"
#include "board/model/data/DesignParameters.h"
#include "board/systems/MainContextWinHandler.h"
#include "board/testing/WinStandIns.h"
#include "board_view/BoardDisappearPresentationHandler.h"
#include "board_view/BonusTimePresentationHandler.h"
#include "board_view/LevelPreWinPresentationHandler.h"
#include "board_view/TrailEffectsPresentationHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/di/DiContainer.h"

namespace tilvane::board::testing {

// Holds the objects that Bind hands to the container, so it has to outlive the scope, and Bind
// must run before the scope starts. ExplosionTestBoard binds CoreMetaData and CoroutineHandler
// itself, so calling this Bind from its bindMore would register both types twice.
struct LevelEndingStandIns {
  void Bind(di::DiContainer& c) {
    c.Bind<app::CoreMetaData>().FromInstance(meta);
    c.Bind<analytics::CoreLevelAnalyticsData>().FromInstance(analytics);
    c.Bind<app::TilvaneEventSystemManager>().FromInstance(events);
    c.Bind<app::ShopPackages>().FromInstance(shop);
    c.Bind<DesignParameters>().FromInstance(design);
    c.Bind<app::DesignConfigs>().FromInstance(designConfigs);
    c.Bind<app::NLConfigs>().FromInstance(nlConfigs);
    // The container creates the four presentations itself, unlike the instances above, which a
    // test can set up and inspect directly.
    c.BindInterfacesAndSelfTo<board_view::LevelPreWinPresentationHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<board_view::BoardDisappearPresentationHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<board_view::BonusTimePresentationHandler>().AsSingle();
    c.BindInterfacesAndSelfTo<board_view::TrailEffectsPresentationHandler>().AsSingle();
    c.Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    c.Bind<WinHandler>().To<MainContextWinHandler>().AsSingle();
    // win and coreGameEvents add their own bindings to the same container, and as members they
    // live as long as this struct.
    win.Bind(c);
    coreGameEvents.Bind(c);
    c.BindInterfacesAndSelfTo<analytics::LevelAnalyticsSystem>().AsSingle();
  }

  app::CoreMetaData meta;
  analytics::CoreLevelAnalyticsData analytics;
  app::TilvaneEventSystemManager events;
  // The only configuration given contents here, with two packages; the others start
  // default-constructed, so a test sets the values it needs.
  app::ShopPackages shop{{{900, 5, {}}, {1900, 3, {}}}};
  DesignParameters design;
  app::DesignConfigs designConfigs;
  app::NLConfigs nlConfigs;
  analytics::testing::AnalyticsStandIns coreGameEvents;
  WinStandIns win;
  // Made as soon as the struct is constructed, so the engine must be running before that and not
  // merely before Bind.
  app::CoroutineHandler* coroutines =
      &engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
};

}  // namespace tilvane::board::testing
