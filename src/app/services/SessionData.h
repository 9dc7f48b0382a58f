// How often some popups and the shop appeared in this run, and the event of a new backend session.
#pragma once
#include "app/services/SharedEvent.h"

namespace tilvane::app {

class SessionData {
 public:
  int NumberOfLivesPopupAppearance = 0;
  int NumberOfBoosterPurchasePopupAppearance = 0;
  int NumberOfShopAppearance = 0;
  SharedEvent<> OnSessionCreated;

  void InvokeOnSessionCreated() { OnSessionCreated.Invoke(); }
};

}  // namespace tilvane::app
