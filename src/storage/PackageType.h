// The kinds of purchasable packages, as purchases and analytics record them (no member has the value 6).
#pragma once

namespace tilvane::storage {

enum class PackageType {
  None = 0,
  Bundle = 1,
  Coin = 2,
  StarterOffer = 3,
  SpecialBundleOffer = 4,
  SpecialCoinOffer = 5,
  SeasonPassGoldenTicket = 7,
  PiggyBank = 8,
  InstallmentOffer = 9,
  ProgressiveDiscountedPackage = 10,
  EndlessTreasure = 11,
  DecorativeItems = 12,
  ChainOffer = 13,
  FashionShop = 14,
  FashionOffer = 15,
  Wardrobe = 16,
  SpecialOffer = 17,
  DoubleOffer = 18,
  ExtraMoveOffer = 19,
  DecorativeDoubleOffer = 20,
  MiniSeasonPassGoldenTicket = 21,
};

}  // namespace tilvane::storage
