// The states of the shop's state machine. The numbers are fixed: features pass them as the state to go back
// to after a purchase (the pass events pass Null).
#pragma once

namespace tilvane::economy {

enum class ShopStateEntity {
  Null = 0,              // the shop is closed
  Default = 1,           // the shop's page is open
  Purchase = 2,          // a purchase is with the store and the server
  SuccessfulResult = 3,  // the goods of a validated purchase are being given
  FailedResult = 4,      // the purchase failed; the player is told
};

}  // namespace tilvane::economy
