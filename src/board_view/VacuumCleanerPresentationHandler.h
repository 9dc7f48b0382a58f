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
#include "board/presentation/MechanicPresentation.h"
#include "board/presentation/VacuumCleanerItemData.h"
#include "board_view/VacuumCleanerTargetEffectController.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"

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

class VacuumCleanerPresentationHandler : public board::IVacuumCleanerPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IVacuumCleanerPresentationHandler>;

  // Seconds a collected piece flies to its cleaner.
  static constexpr float CollectDuration = 0.5f;
  static constexpr float LabelFadeDuration = 0.1f;
  static constexpr std::int32_t ArrowTrack = 3;

  virtual ~VacuumCleanerPresentationHandler() = default;
  void Inject(di::Injector& in);

  static std::string_view SkinFor(board::BeadColor color);
  // Empty for no direction: no arrow is played.
  static std::string_view ArrowFor(board::Side direction);

  void SetupCleanerAnimation(const board::VacuumCleanerItemData& cleaner) override;
  void SetupCleanerPresentation(const board::VacuumCleanerItemData& cleaner) override;
  void UpdateFillAmount(const board::VacuumCleanerItemData& cleaner) override { SetupCleanerPresentation(cleaner); }
  void ShowCollectItemEffect(const board::Item& destroyed, std::shared_ptr<board::VacuumCleanerItemData> cleaner,
                             std::function<void(std::shared_ptr<board::VacuumCleanerItemData>)> onComplete) override;
  void MoveCleanerToDestination(std::shared_ptr<board::VacuumCleanerDestinationData> data,
                                std::function<void(std::shared_ptr<board::VacuumCleanerDestinationData>)> onComplete) override;
  VacuumCleanerTargetEffectController* HighlightDestination(board::Slot& slot, std::function<void()> onComplete) override;
  void OnItemDestruction(const board::VacuumCleanerItemData& cleaner) override;

 private:
  TrailEffectsPresentationHandler* _trailEffectsPresentationHandler = nullptr;
  app::Match3PresentationParameters* _parameters = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  VacuumCleanerTargetEffectController::Factory* _targetEffectFactory = nullptr;
};

}  // namespace tilvane::board_view
