// In each region a few telephones ring at a time; only a ringing telephone whose layers are used up is
// answered and removed, a silent one stays. A ringing group rings more urgently after the next move, and after
// the move after that it falls silent while others (the region's named first telephones before any) start.
// Answering the last ringing telephone lets a new group ring at the next settled board.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"
#include "board/model/data/MechanicRecords.h"

namespace tilvane::board {

class ITelephonePresentationHandler;

class BoardStabilityHandler;
class HitData;
class Item;
class MechanicHitActivationSystem;
class UserActionData;

class TelephoneSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::Telephone});
  }
  void Initialize() override;
  void OnRegionChange(const Region* region) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  const std::vector<std::shared_ptr<Item>>& RingingTelephones() const { return _currentRingingTelephones; }
  // How many of n telephones ring at a time.
  std::int32_t NumberToRing(std::size_t telephones) const;

 private:
  bool IsRinging(const Item& telephone) const;
  void SetRinging(Item& telephone, bool isRinging);
  void ChangeRingingTelephones();
  void Answer(const std::shared_ptr<Item>& telephone);

  ITelephonePresentationHandler* _telephonePresentationHandler = nullptr;
  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  HitData* _hitData = nullptr;
  UserActionData* _userActionData = nullptr;

  std::vector<std::shared_ptr<Item>> _telephones;
  std::vector<std::shared_ptr<Item>> _currentRegionInitialTelephones;
  std::vector<RingingTelephonesData> _currentRegionTelephonesData;
  std::vector<std::shared_ptr<Item>> _currentRingingTelephones;
  std::int32_t _currentRingingTelephoneTurn = 0;
  bool _waitingForStableState = false;
};

}  // namespace tilvane::board
