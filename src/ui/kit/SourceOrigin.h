// Where a shown count comes from: the amount label applies the double-coin multiple only to coins bought in
// the shop.
#pragma once

namespace tilvane::ui {

enum class SourceOrigin { None = 0, ShopPurchase = 1 };

}  // namespace tilvane::ui
