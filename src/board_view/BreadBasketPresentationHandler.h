// Shows bread baskets: the basket's look by layer ("transition_{n+1}_to_{n}" then the new idle), its view playing
// at the speed that makes its "explosion" last the tuned basket time, and each loaf flying to the bread goal.
#pragma once
#include <cstdint>
#include <functional>

#include "board/presentation/MechanicPresentation.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"

namespace tilvane::app {
struct Match3PresentationParameters;
}
namespace tilvane::board {
class Item;
class TargetTracker;
}  // namespace tilvane::board

namespace tilvane::board_view {

class TargetObjectPresentationHandler;

class BreadBasketPresentationHandler : public board::IBreadBasketPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IBreadBasketPresentationHandler>;

  virtual ~BreadBasketPresentationHandler() = default;
  // The flight and the tuning are optional: a board without views lands every loaf at once.
  void Inject(di::Injector& in);

  void ChangeItemLayer(board::Item& item, std::int32_t layer) override;
  void SetTimeScale(board::Item& item) override;
  void HitBreadBasket(board::Item& item, const board::TargetTracker* tracker, std::function<void()> onComplete) override;

 private:
  TargetObjectPresentationHandler* _targetObjectPresentationHandler = nullptr;
  app::Match3PresentationParameters* _parameters = nullptr;
};

}  // namespace tilvane::board_view
