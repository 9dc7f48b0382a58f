// One store or coin package and the shop's package groups.
#pragma once
#include <string>
#include <vector>

#include "app/config/ShopItem.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// How shop and offer cards draw a package.
enum class PackageContentType { None = 0, Bundle = 1, Coin = 2, MapItem = 3, Cash = 4 };

// The shop's package groups. No member has the value 6.
enum class PackageType { None = 0, Bundle = 1, Coin = 2, StarterOffer = 3, SpecialBundleOffer = 4, SpecialCoinOffer = 5, SeasonPassGoldenTicket = 7, PiggyBank = 8, InstallmentOffer = 9, ProgressiveDiscountedPackage = 10, EndlessTreasure = 11, DecorativeItems = 12, ChainOffer = 13, FashionShop = 14, FashionOffer = 15, Wardrobe = 16, SpecialOffer = 17, DoubleOffer = 18, ExtraMoveOffer = 19, DecorativeDoubleOffer = 20, MiniSeasonPassGoldenTicket = 21 };

// The member's name; empty for a value outside the enumeration.
constexpr const char* PackageTypeName(PackageType type) {
  switch (type) {
    case PackageType::None: return "None";
    case PackageType::Bundle: return "Bundle";
    case PackageType::Coin: return "Coin";
    case PackageType::StarterOffer: return "StarterOffer";
    case PackageType::SpecialBundleOffer: return "SpecialBundleOffer";
    case PackageType::SpecialCoinOffer: return "SpecialCoinOffer";
    case PackageType::SeasonPassGoldenTicket: return "SeasonPassGoldenTicket";
    case PackageType::PiggyBank: return "PiggyBank";
    case PackageType::InstallmentOffer: return "InstallmentOffer";
    case PackageType::ProgressiveDiscountedPackage: return "ProgressiveDiscountedPackage";
    case PackageType::EndlessTreasure: return "EndlessTreasure";
    case PackageType::DecorativeItems: return "DecorativeItems";
    case PackageType::ChainOffer: return "ChainOffer";
    case PackageType::FashionShop: return "FashionShop";
    case PackageType::FashionOffer: return "FashionOffer";
    case PackageType::Wardrobe: return "Wardrobe";
    case PackageType::SpecialOffer: return "SpecialOffer";
    case PackageType::DoubleOffer: return "DoubleOffer";
    case PackageType::ExtraMoveOffer: return "ExtraMoveOffer";
    case PackageType::DecorativeDoubleOffer: return "DecorativeDoubleOffer";
    case PackageType::MiniSeasonPassGoldenTicket: return "MiniSeasonPassGoldenTicket";
  }
  return "";
}

// UniqueId is the name every feature uses for the package; the amount paid (DiscountedPrice when HasDiscount)
// feeds the domestic formula, value the foreign one.
struct ShopPackage {
  PackageContentType packageContentType = PackageContentType::None;
  std::string SKU;
  std::string foreignSku;
  std::string UniqueId;
  std::vector<ShopItem> Items;
  int Price = 0;
  bool HasDiscount = false;
  int DiscountedPrice = 0;
  int DiscountPercentage = 0;
  int SortOrder = 0;
  int value = 0;
};

TILVANE_JSON_RECORD(ShopPackage) {
  f("packageContentType", r.packageContentType);
  f("SKU", r.SKU);
  f("foreignSku", r.foreignSku);
  f("UniqueId", r.UniqueId);
  f("Items", r.Items);
  f("Price", r.Price, json::Check::NonNegative);
  f("HasDiscount", r.HasDiscount);
  f("DiscountedPrice", r.DiscountedPrice, json::Check::NonNegative);
  f("DiscountPercentage", r.DiscountPercentage, json::Check::NonNegative);
  f("SortOrder", r.SortOrder);
  f("value", r.value, json::Check::NonNegative);
}

}  // namespace tilvane::app

TILVANE_JSON_ENUM_RANGE(tilvane::app::PackageContentType, 0, 4)
TILVANE_JSON_ENUM_VALUES(tilvane::app::PackageType, 0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21)
