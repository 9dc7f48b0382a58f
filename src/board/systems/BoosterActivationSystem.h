// Applies the boosters the player used this frame: the hammer, then the sledgehammer, then the glove. Their
// strikes become booster hits for hit generation, or, on an explosive, a request to explosion activation.
// A used booster is spent from the player's stock outside an unfinished tutorial; in every case the picked
// booster is let go, the tutorial step is marked done and the level remembers that a booster was used.
#pragma once
#include <vector>

#include "board/model/core/Booster.h"
#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SlotSet.h"
#include "board/model/data/Side.h"
#include "board/systems/GloveBoosterSystem.h"
#include "board/systems/HammerBoosterSystem.h"
#include "board/systems/SledgehammerBoosterSystem.h"

namespace tilvane::economy {
class ResourceManager;
}

namespace tilvane::board {

class BoosterActivationHandler;
class ExplosionActivationData;
class FrameBoosterData;
class HitGenerationSystem;
class LevelData;
class TutorialData;

class BoosterActivationSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Update(float dt) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }

  // A booster strike on the slot, `delay` seconds from now; the causes are copied.
  void ApplyBoosterHitOn(Slot& target, const SlotSet& causeSlots, float delay, const std::vector<Side>& sidesToExplode);
  void OnBoosterActionComplete(Booster booster);

 private:
  // Apart from Update, so that a step without boosters costs no set-up of the three.
  [[gnu::noinline]] void UpdateBoosters(float dt);
  economy::ResourceManager* _resourceManager = nullptr;
  BoosterActivationHandler* _boosterActivationHandler = nullptr;
  HitGenerationSystem* _hitGenerationSystem = nullptr;
  GloveBoosterSystem* _gloveBoosterSystem = nullptr;
  HammerBoosterSystem* _hammerBoosterSystem = nullptr;
  SledgehammerBoosterSystem* _sledgehammerBoosterSystem = nullptr;
  FrameBoosterData* _frameBoosterData = nullptr;
  TutorialData* _tutorialData = nullptr;
  LevelData* _levelData = nullptr;
};

}  // namespace tilvane::board
