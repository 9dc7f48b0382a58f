// Where the shop was opened from, as the shop and its analytics report it. The numbers are fixed; 7, 11 and
// 12 are kept for sources no longer used and have no name.
#pragma once

namespace tilvane::economy {

enum class ShopOpenSource {
  None = 0,
  PreMatch = 1,
  InMatch = 2,
  PostMatch = 3,
  HeartPopup = 4,
  MetaShopIcon = 5,
  MetaSpecialIcon = 6,
  NLTicketPopup = 8,
  NLChangedLevelPopup = 9,
  LuckyWheelPopUp = 10,
  PrizeInBox = 13,
  MedalRaceActivation = 14,
  MedalRaceRestart = 15,
  AlternativePaymentNotif = 16,
  FashionShop = 17,
  Wardrobe = 18,
  MedalRacePreLevel = 19,
};

}  // namespace tilvane::economy
