// Shows a destroyed entity that counts for a goal: a stationary goal object is gathered in place; anything else
// (after a flight to its pattern's key slot, when it has one) flies to the goal display over the interface, raising
// the display's pending count until it arrives. The simulation is told the entity is destroyed itemHitDelay seconds
// after the flight starts, whatever the flight's length.
#pragma once
#include <functional>
#include <memory>

#include "board/model/entities/IEntityStrategy.h"
#include "board/presentation/BoardPresentation.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::board {
class Entity;
class EntityModel;
class Item;
class ITargetCounter;
class TargetManager;
class Tile;
struct AnimationsConfig;
struct GeneralConfig;
struct ItemDestructionData;
}  // namespace tilvane::board

namespace tilvane::board_view {

class EntityDestructionPresentationHandler;
class ExplosiveItemBeadGatheringPresentationHandler;

class TargetGatheringDestructionPresentationHandler : public board::ITargetGatheringDestructionPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::ITargetGatheringDestructionPresentationHandler>;

  // Goal pieces that ask for a random start delay start within this many seconds of each other.
  static constexpr float MaxRandomGatheringDelay = 0.25f;

  virtual ~TargetGatheringDestructionPresentationHandler() = default;

  void Inject(di::Injector& in);

  void GatherOnDestruction(const board::ItemDestructionData& itemDestructionData,
                           std::function<void(const std::shared_ptr<board::Item>&)> onItemDestroyed,
                           board::Action onGatheringCompleted) override;
  void GatherOnDestruction(const std::shared_ptr<board::Tile>& tile,
                           std::function<void(const std::shared_ptr<board::Tile>&)> onTileDestroyed,
                           board::Action onGatheringCompleted) override;

  // The goal display of the goal the entity's model counts for, or none.
  board::ITargetCounter* GetTargetItemPresentationController(const board::Entity& entity) const;

 private:
  void PlayTargetGatheringEffectOf(const board::Entity& entity);
  void StartGathering(const std::shared_ptr<board::Item>& item,
                      std::function<void(const std::shared_ptr<board::Item>&)> onItemDestroyed,
                      board::Action onGatheringCompleted);
  // An item's flight to its goal display, told destroyed itemHitDelay seconds after it starts.
  void FlyToTargetPresenter(const std::shared_ptr<board::Item>& item,
                            std::function<void(const std::shared_ptr<board::Item>&)> onItemDestroyed,
                            board::Action onGatheringCompleted);
  static float RandomGatheringDelayOf(const board::EntityModel& model);
  void MoveToTargetPresenter(const std::shared_ptr<board::Entity>& entity, board::Action onDetached,
                             board::Action onReached);
  void MoveToTargetPresenterSpine(const std::shared_ptr<board::Entity>& entity, board::Action onReached, float delay);
  void MoveToTargetPresenterNonSpine(const std::shared_ptr<board::Entity>& entity, board::Action onReached,
                                     float delay);
  void PlayHitEffect(const board::Entity& entity, board::Action onComplete);
  void OnTargetGatheringMovementComplete(board::ITargetCounter* target);

  board::AnimationsConfig* _animationsConfig = nullptr;
  board::GeneralConfig* _generalConfig = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  board::TargetManager* _targetManager = nullptr;
  EntityDestructionPresentationHandler* _entityDestructionPresentationHandler = nullptr;
  ExplosiveItemBeadGatheringPresentationHandler* _explosiveItemBeadGatheringPresentationHandler = nullptr;
};

}  // namespace tilvane::board_view
