// The fashion cash bar, in the fashion scene and on the level-win screen: the cash in decimal digits, set at
// once or counted to a value over 1 s with the cash sound. It follows the balance, hides itself while the
// fashion event is off, and a tap opens the fashion shop through the fashion scene (nothing elsewhere).
// Every subscription ends with the component.
#pragma once
#include <string>

#include "platform/rx/CompositeDisposable.h"
#include "ui/kit/CoinBarController.h"

namespace tilvane::live_events {
class FashionGameManager;
}

namespace tilvane::ui {

class IFashionCashBarActions;

class CashBarController : public CoinBarController {
 public:
  static constexpr float CashCountDuration = 1.0f;

  CashBarController() { countDuration = CashCountDuration; }
  void Inject(di::Injector& in);
  void Awake() override;
  void OnDestroy() override;

  void SetBarText(int value) { SetCoinBarText(value); }
  void UpdateBarText(int value) { UpdateCoinBarText(value); }
  void OnButtonClick();

 protected:
  void PlayCountSfx() override;
  void OnCoinClick() override { OnButtonClick(); }
  std::string Format(int value) const override { return std::to_string(value); }

 private:
  live_events::FashionGameManager* _fashionGameManager = nullptr;
  IFashionCashBarActions* _fashionScene = nullptr;
  rx::CompositeDisposable _cashSubscription;
};

}  // namespace tilvane::ui
