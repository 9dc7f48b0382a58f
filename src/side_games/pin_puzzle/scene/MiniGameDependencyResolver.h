// Lets application-wide code reach the running puzzle scene's level record. The first resolver made while
// no live one is registered becomes the current one; a destroyed resolver counts as absent, so the next
// scene's takes over.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace tilvane::side_games::pin_puzzle {

class LevelData;

class MiniGameDependencyResolver final : public engine::Component {
 public:
  LevelData* levelData = nullptr;

  // The current resolver, or null when there is none or it was destroyed.
  static MiniGameDependencyResolver* GetInstance();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace tilvane::side_games::pin_puzzle
