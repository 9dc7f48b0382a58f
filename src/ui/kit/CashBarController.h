// The fashion cash bar's number: the coin bar's behaviour under the cash bar's names, so rewards count into
// either bar alike.
#pragma once
#include "ui/kit/CoinBarController.h"

namespace tilvane::ui {

class CashBarController : public CoinBarController {
 public:
  void SetBarText(int value) { SetCoinBarText(value); }
  void UpdateBarText(int value) { UpdateCoinBarText(value); }
};

}  // namespace tilvane::ui
