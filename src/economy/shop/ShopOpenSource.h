// Where the shop was opened from, as the shop and its analytics report it. The numbers are fixed.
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
  PrizeInBox = 13,
};

}  // namespace tilvane::economy
