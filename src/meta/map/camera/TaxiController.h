// The taxi of the game's very first scene: it drives in ("come", then "Animation") before the first level's
// tutorial and is gone for a player past level 1. The caller goes on `waitForOnCompleteTime` seconds after
// the drive starts, whatever the animations did.
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
class CoroutineHandler;
struct BuildConfigs;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

// Injected with the map's ground that holds it.
class TaxiController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  storage::PlayerPrefsManager* playerPrefsManager = nullptr;
  app::BuildConfigs* buildConfigs = nullptr;
  app::CoroutineHandler* coroutineHandler = nullptr;
  anim::SkeletonAnimation* domesticSkeletonAnimation = nullptr;
  anim::SkeletonAnimation* foreignSkeletonAnimation = nullptr;
  float waitForOnCompleteTime = 2.0f;

  void Move(std::function<void()> onComplete);

  void Start() override;
};

}  // namespace tilvane::meta
