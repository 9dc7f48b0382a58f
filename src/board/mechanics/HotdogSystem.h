// Landing cells of hotdogs. A hotdog resting on an explicit landing cell is hit away (and counts by its own
// destruction); one arriving on an implicit landing cell stays and counts once towards the hotdog goal's implicit
// amount, once per stack. Landing cells are taken again at each region change.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::board {

class IHotdogPresentationHandler;

class BoardOperationsValidator;
class ItemStack;
class MechanicHitActivationSystem;
class TargetManager;

class HotdogSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::Hotdog, ItemType::HotdogMaker});
  }
  void Initialize() override;
  void OnRegionChange(const Region* currentRegion) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

 private:
  void SetupHotdogData();
  bool HoldsHotdog(Slot* slot) const;

  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  IHotdogPresentationHandler* _hotdogPresentationHandler = nullptr;
  TargetManager* _targetManager = nullptr;
  BoardOperationsValidator* _boardOperationsValidator = nullptr;

  std::vector<Slot*> _implicitLandingSlots;
  std::vector<Slot*> _explicitLandingSlots;
  std::map<const Slot*, std::vector<std::weak_ptr<ItemStack>>> _slotToImplicitArrivedHotdog;
};

}  // namespace tilvane::board
