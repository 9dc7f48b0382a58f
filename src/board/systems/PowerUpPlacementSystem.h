// Spends the power-ups the player chose before the level and plants their explosives, once per level, when
// the board is first ready for play (after the tutorial, if the level has one): bomb blaster a bomb and a
// rocket, rainbow (chosen or paid by an advert; never both) a rainbow, double rocket doubles the paper planes.
// The parrot event's pieces follow after its entrance. Pieces go to random cells of the region, cells not next
// to each other first; each lands 0.4 s after its placement effect starts. A piece with no cell left is dropped.
// A power-up held without limit is planted but not taken from the stock; one the player owns none of stays
// selected and is not planted. The system deactivates itself once its work is done.
#pragma once
#include <vector>

#include "app/config/PowerUpType.h"
#include "board/model/core/GameplaySystem.h"
#include "board/model/data/ItemType.h"
#include "live_events/parrot/ParrotEventManager.h"

namespace tilvane::analytics {
class CoreLevelAnalyticsData;
}
namespace tilvane::app {
class CoreMetaData;
class CoroutineHandler;
class PreLevelData;
}  // namespace tilvane::app
namespace tilvane::economy {
class PowerUpsManager;
class ResourceManager;
}  // namespace tilvane::economy
namespace tilvane::live_events {
class NewSquidGameMissionsManager;
class SquidGameMissionsManager;
}  // namespace tilvane::live_events

namespace tilvane::board {

class IPowerUpPlacementPresentationHandler;

class EntityCreationHandler;
class GameplayManager;
class Items;
class ParrotLiveOpsHandler;
class SessionExplosionData;
class TutorialData;

class PowerUpPlacementSystem : public GameplaySystem {
 public:
  // From the start of the placement effect to the piece's arrival.
  static constexpr float PlacementDelay = 0.4f;

  void Inject(di::Injector& in);
  void Initialize() override;
  void Update(float dt) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }

  // Splits the region's cells that can take a piece into cells apart from each other (A) and their neighbours
  // (B). Done once per level on the first planting; public for tools and measurements.
  void FindAvailableCoords();
  std::size_t CellsApartCount() const { return _slotsForPlantingExplosiveItemsA.size(); }
  std::size_t NeighbourCellsCount() const { return _slotsForPlantingExplosiveItemsB.size(); }

 private:
  void CheckMissions();
  void HandlePowerUps();
  void ConsumePowerUp(app::PowerUpType type);
  void HandleBombBlasterPowerUp();
  void HandleRainbowPowerUp();
  void HandleDoublePaperPlanePowerUp();
  bool HasParrotProgressionEvent() const;
  void PlantParrotExplosiveItems(const std::vector<app::ProgressionEventItem>& items);
  void PlantExplosiveItem(ItemType itemType);
  Slot* GetRandomSlotForPlantingExplosiveItem();
  bool IsProperSlot(const Slot* slot) const;
  void OnInitializingPowerUpsComplete();
  bool OwnsPowerUp(app::PowerUpType type) const;
  bool IsInfinite(app::PowerUpType type) const;

  GameplayManager* _gameplayManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  app::PreLevelData* _preLevelData = nullptr;
  analytics::CoreLevelAnalyticsData* _coreLevelAnalyticsData = nullptr;
  economy::ResourceManager* _resourceManager = nullptr;
  economy::PowerUpsManager* _powerUpsManager = nullptr;
  EntityCreationHandler* _entityCreationHandler = nullptr;
  ParrotLiveOpsHandler* _parrotLiveOpsHandler = nullptr;
  live_events::ParrotEventManager* _parrotEventManager = nullptr;
  live_events::SquidGameMissionsManager* _squidGameMissionsManager = nullptr;
  live_events::NewSquidGameMissionsManager* _newSquidGameMissionsManager = nullptr;
  Items* _items = nullptr;
  IPowerUpPlacementPresentationHandler* _presentationHandler = nullptr;
  TutorialData* _tutorialData = nullptr;
  SessionExplosionData* _sessionExplosionData = nullptr;
  std::vector<Slot*> _slotsForPlantingExplosiveItemsA;
  std::vector<Slot*> _slotsForPlantingExplosiveItemsB;
  bool _areProperSlotsFound = false;
  bool _isParrotHandled = false;
  bool _isSystemOperationDone = false;
};

}  // namespace tilvane::board
