// A vacuum cleaner collects destroyed pieces of its colour (each piece goes to the region's first cleaner of that
// colour). Once its leg's count is collected it waits for a settled board, then drives in a straight line to the
// leg's destination, finishing off every tile and piece on the way, and takes its place there; after its last leg
// it is removed. Cells of a drive stay locked until the cleaner arrives; a cleaner whose way starts on a cell
// another cleaner drives through waits for a later settled board.
#pragma once
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"
#include "board/presentation/VacuumCleanerItemData.h"

namespace tilvane::app {
struct Match3PresentationParameters;
}

namespace tilvane::board {

class IVacuumCleanerPresentationHandler;
class IVacuumCleanerTargetEffect;

class BoardStabilityHandler;
class GeneralHitActivationSystem;
class HitData;
class LevelModel;
class MechanicHitActivationSystem;
class UserActionData;

class VacuumCleanerSystem : public GameplaySystem {
 public:
  using CleanerData = board::VacuumCleanerItemData;
  using LegData = board::VacuumCleanerDestinationData;

  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::VacuumCleaner});
  }
  void Initialize() override;
  void OnBoardCreationComplete() override;
  void OnRegionChange(const Region* region) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  // The leg from origin to destination, with the cells it sweeps.
  std::shared_ptr<LegData> MakeLeg(const std::shared_ptr<Item>& cleaner, Slot& origin, Slot& destination,
                                   std::int32_t fillAmount) const;
  const std::vector<std::shared_ptr<CleanerData>>& Cleaners() const { return _cleaners; }
  bool IsDriving(const Item& cleaner) const;

 private:
  void Collect(const std::shared_ptr<CleanerData>& cleaner);
  void StartReadyCleaners();
  void Drive(const std::shared_ptr<CleanerData>& cleaner);
  void Arrive(const std::shared_ptr<CleanerData>& cleaner, const std::shared_ptr<LegData>& leg);
  bool IsReady(const CleanerData& cleaner) const;

  IVacuumCleanerPresentationHandler* _presentationHandler = nullptr;
  GeneralHitActivationSystem* _generalHitActivationSystem = nullptr;
  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  app::Match3PresentationParameters* _parameters = nullptr;
  LevelModel* _levelModel = nullptr;
  HitData* _hitData = nullptr;
  UserActionData* _userActionData = nullptr;

  const Region* _currentRegion = nullptr;
  std::map<const Region*, std::vector<std::shared_ptr<CleanerData>>> _regionToCleaners;
  std::vector<std::shared_ptr<CleanerData>> _cleaners;
  std::unordered_map<const Item*, IVacuumCleanerTargetEffect*> _cleanersEffects;
  std::vector<const Item*> _activeCleaners;
  std::vector<std::shared_ptr<CleanerData>> _readyToGoCleaners;
  // Set once the player has moved or the board has moved; never cleared, as levels are tuned on it.
  bool _waitingForStableState = false;
};

}  // namespace tilvane::board
