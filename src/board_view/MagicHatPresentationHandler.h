// Shows magic hats: their counters, the trail of each collected piece to its hat, and the hat's action, which
// lasts the tuned `magicHatDuration` and ends with a burst at the hat's centre and a shake of the board.
#pragma once
#include <functional>

#include "board/presentation/MechanicPresentation.h"
#include "board_view/MagicHatEffectController.h"
#include "platform/di/Interfaces.h"

namespace tilvane::app {
struct Match3PresentationParameters;
class CoroutineHandler;
}  // namespace tilvane::app
namespace tilvane::board {
class Item;
struct LayoutsConfig;
struct MagicHatData;
}  // namespace tilvane::board
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class ExplosionPresentationHandler;
class TrailEffectsPresentationHandler;

class MagicHatPresentationHandler : public board::IMagicHatPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IMagicHatPresentationHandler>;

  virtual ~MagicHatPresentationHandler() = default;
  void Inject(di::Injector& in);

  void SetupItemCanvas(const board::Item& hat, const board::MagicHatData& data) override;
  void UpdateItemValue(const board::Item& hat, const board::MagicHatData& data) override;
  // A trail from the destroyed piece to half a cell right of the hat, half a second long.
  void PlayItemCollectTrail(const board::Item& destroyedItem, const board::Item& hat,
                            std::function<void()> onComplete) override;
  // `onComplete` runs `magicHatDuration` seconds later, whether or not the hat has a view.
  void PlayActionAnimation(const board::Item& hat, std::function<void()> onComplete) override;

 private:
  app::Match3PresentationParameters* _match3PresentationParameters = nullptr;
  TrailEffectsPresentationHandler* _trailEffectsPresentationHandler = nullptr;
  board::LayoutsConfig* _layoutsConfig = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  ExplosionPresentationHandler* _explosionPresentationHandler = nullptr;
  MagicHatEffectController::Factory* _magicHatEffectFactory = nullptr;
};

}  // namespace tilvane::board_view
