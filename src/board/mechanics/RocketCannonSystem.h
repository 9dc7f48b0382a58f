// The board side of the rocket-cannon live event (Main levels, while the player holds at least one rocket).
// At its start it has the presentation make the level's heads-up cannon. Every explosive destroyed on the board
// sends a sparkle to the heads-up cannon, which charges it on arrival.
// When the cannon signals "ready", the system picks up to GetNumberOfRockets distinct valid slots of the region
// (fully free, with a replaceable stack, nothing blocking replacement), locks each with `RocketCannon` and flies
// a paper plane to it; a plane that lands replaces the stack with a paper plane and frees the slot. A second
// "ready" before the first plane lands plants nothing; a "ready" that finds no valid slot clears at once, so the
// next one plants again.
#pragma once
#include "board/model/core/GameplaySystem.h"
#include "board/model/data/Event.h"
#include "board/model/data/ExplosionType.h"
#include "platform/core/Event.h"

namespace tilvane::app {
class CoreMetaData;
}
namespace tilvane::live_events {
class RocketCannonManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::board {

class IRocketCannonHud;
class IRocketCannonPresentationHandler;

class EntityCreationHandler;
class HitData;
class Items;
class RandomSlotSelectionHandler;
class Slot;

class RocketCannonSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Initialize() override;
  void Update(float dt) override;

  // The heads-up cannon, as made at the start: it charges on OnExplosiveItemHit and signals "ready" here.
  void SetRocketCannonHudController(IRocketCannonHud* controller);
  static bool IsValidSlot(const Slot* slot);
  bool IsRocketCannonReady() const { return isRocketCannonReady; }

  core::Event<ExplosionType> OnExplosiveItemHit;

 private:
  void OnRocketCannonReady();

  live_events::RocketCannonManager* _rocketCannonManager = nullptr;
  IRocketCannonPresentationHandler* _presentationHandler = nullptr;
  RandomSlotSelectionHandler* _randomSlotSelectionHandler = nullptr;
  EntityCreationHandler* _entityCreationHandler = nullptr;
  Items* _items = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  HitData* _hitData = nullptr;
  IRocketCannonHud* rocketCannonCoreHudController = nullptr;
  std::uint64_t _readySubscription = 0;
  std::uint64_t _chargeSubscription = 0;
  bool isRocketCannonReady = false;
};

}  // namespace tilvane::board
