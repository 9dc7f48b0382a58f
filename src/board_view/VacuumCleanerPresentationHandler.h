// Shows vacuum cleaners: the skin of their colour, the count their leg still needs and the arrow of its way,
// pieces of their colour flying in, the drive to the next cell (the view leaves the board's position for the drive
// and follows it again once the mechanic has moved the cleaner), the highlight on that cell, and the counter fading
// when a cleaner is done. Effects report back through the callbacks the mechanic passes.
#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "board/model/data/BeadColor.h"
#include "board/model/data/Side.h"
#include "board_view/VacuumCleanerItemData.h"
#include "board_view/VacuumCleanerTargetEffectController.h"
#include "platform/di/Injector.h"

namespace tilvane::app {
class CoroutineHandler;
struct Match3PresentationParameters;
}  // namespace tilvane::app

namespace tilvane::board {
class Item;
class Slot;
}  // namespace tilvane::board

namespace tilvane::board_view {

class TrailEffectsPresentationHandler;

class VacuumCleanerPresentationHandler {
 public:
  // Seconds a collected piece flies to its cleaner.
  static constexpr float CollectDuration = 0.5f;
  static constexpr float LabelFadeDuration = 0.1f;
  static constexpr std::int32_t ArrowTrack = 3;

  virtual ~VacuumCleanerPresentationHandler() = default;
  void Inject(di::Injector& in);

  static std::string_view SkinFor(board::BeadColor color);
  // Empty for no direction: no arrow is played.
  static std::string_view ArrowFor(board::Side direction);

  virtual void SetupCleanerAnimation(const VacuumCleanerItemData& cleaner);
  virtual void SetupCleanerPresentation(const VacuumCleanerItemData& cleaner);
  void UpdateFillAmount(const VacuumCleanerItemData& cleaner) { SetupCleanerPresentation(cleaner); }
  virtual void ShowCollectItemEffect(const board::Item& destroyed, std::shared_ptr<VacuumCleanerItemData> cleaner,
                                     std::function<void(std::shared_ptr<VacuumCleanerItemData>)> onComplete);
  virtual void MoveCleanerToDestination(std::shared_ptr<VacuumCleanerDestinationData> data,
                                        std::function<void(std::shared_ptr<VacuumCleanerDestinationData>)> onComplete);
  virtual VacuumCleanerTargetEffectController* HighlightDestination(board::Slot& slot, std::function<void()> onComplete);
  virtual void OnItemDestruction(const VacuumCleanerItemData& cleaner);

 private:
  TrailEffectsPresentationHandler* _trailEffectsPresentationHandler = nullptr;
  app::Match3PresentationParameters* _parameters = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  VacuumCleanerTargetEffectController::Factory* _targetEffectFactory = nullptr;
};

}  // namespace tilvane::board_view
