// The base of the two spreading cotton-candy mechanics: after a move in which no piece of the kind, no maker
// and no cone was hit, one new piece grows onto a straight neighbour of the kind (or of a maker) once the board
// has settled: a coverable cell first, else a random force-coverable one, else a random empty one.
#pragma once
#include <memory>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SlotSet.h"
#include "board/model/data/ItemType.h"

namespace tilvane::board {

class BoardStabilityHandler;
class CottonCandySystemHelper;
class HitData;
class Item;
class UserActionData;

class CottonCandyBaseSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void OnRegionChange(const Region* region) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  virtual ItemType GetItemType() = 0;

 protected:
  virtual void CustomSpreadCottonCandy() {}
  virtual SlotSet& GetCottonCandies() = 0;
  CottonCandySystemHelper* Helper() const { return _cottonCandySystemHelper; }

 private:
  struct Candidate {
    Slot* slot = nullptr;
    Item* maker = nullptr;
  };
  void Spread();
  Candidate ChooseSlotToSpread();

  CottonCandySystemHelper* _cottonCandySystemHelper = nullptr;
  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  HitData* _hitData = nullptr;
  UserActionData* _userActionData = nullptr;
  std::vector<std::shared_ptr<Item>> _cottonCandyMakers;
  std::vector<Candidate> _forced;
  std::vector<Candidate> _empty;
  bool _waitingForCottonCandyHit = false;
  bool _hasHitCottonCandy = false;
};

}  // namespace tilvane::board
