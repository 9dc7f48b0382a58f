// Applies the booster the player picked. Its frame work arrives with its feature.
#pragma once
#include "board/model/core/GameplaySystem.h"
#include "board/systems/GloveBoosterSystem.h"
#include "board/systems/HammerBoosterSystem.h"
#include "board/systems/SledgehammerBoosterSystem.h"

namespace tilvane::board {

class BoosterActivationSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in) {
    GameplaySystem::Inject(in);
    in(_gloveBoosterSystem)(_hammerBoosterSystem)(_sledgehammerBoosterSystem);
  }

  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}

 private:
  GloveBoosterSystem* _gloveBoosterSystem = nullptr;
  HammerBoosterSystem* _hammerBoosterSystem = nullptr;
  SledgehammerBoosterSystem* _sledgehammerBoosterSystem = nullptr;
};

}  // namespace tilvane::board
