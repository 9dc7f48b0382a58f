// Compasses: obstacles whose hand points to one straight side. A neighbouring match damages one only from the side
// the hand faces (with two layers left, also from the opposite side); explosives, boosters and full hits damage
// it from anywhere. Every successful move turns each remaining hand a quarter clockwise, after the move's own hits
// were judged. The compass's model ignores ordinary layer loss, so this system alone lowers its layer and then asks
// for the follow-up hit that finishes it; within one move a compass loses at most one layer to anything but a
// general hit, so that follow-up does not count twice. Counts the compass goal itself.
#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/data/Side.h"

namespace tilvane::board {

class ICompassPresentationHandler;

class BoardStabilityHandler;
class HitData;
class Item;
class MechanicHitActivationSystem;
class TargetManager;
class TargetTracker;
class UserActionData;
struct ItemHitData;

// One compass's hand.
struct CompassData {
  Side FacingSide = Side::Right;

  void RotateCompass();
  // Layer 1: only the facing side; layer 2: also its mirror; any other layer: never.
  bool CanAcceptHit(std::int32_t layer, Side side) const;
};

class CompassSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void OnBoardCreationComplete() override;
  void Update(float dt) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }

  const CompassData* DataOf(const Item& compass) const;

 private:
  // Apart from Update, so that a step without a move or a hit while no compass waits costs no set-up of the walk.
  [[gnu::noinline]] void UpdateCompasses();
  void SetupCompassesAnimations();
  void FindCompassesInBoard();
  void TryHitCompass(const ItemHitData& hit);
  bool IsCompassAffectedByHit(const ItemHitData& hit) const;
  bool IsFacingHitDirection(const ItemHitData& hit) const;
  void HitCompass(const ItemHitData& hit);
  void HandleCompassRotation();

  ICompassPresentationHandler* _presentationHandler = nullptr;
  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  TargetManager* _targetManager = nullptr;
  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  TargetTracker* _targetTracker = nullptr;
  HitData* _hitData = nullptr;
  UserActionData* _userActionData = nullptr;
  // In the order they were found, so that turns run in board order.
  std::vector<std::pair<std::shared_ptr<Item>, CompassData>> _compasses;
  bool _waitingForStableState = false;
  std::vector<const Item*> _recentlyHitCompasses;
};

}  // namespace tilvane::board
