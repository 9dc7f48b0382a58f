// The products the store sandbox sells and their localized prices, one entry per currency. The store's
// own catalogue in a real build; here authored with the game, beside the shop packages whose SKUs it names.
#pragma once
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct StorePrice {
  std::string currency;  // ISO 4217 code
  float amount = 0.0f;
};

TILVANE_JSON_RECORD(StorePrice) {
  f("currency", r.currency);
  f("amount", r.amount, json::Check::NonNegative);
}

struct StoreProduct {
  std::string sku;
  std::vector<StorePrice> prices;
};

TILVANE_JSON_RECORD(StoreProduct) {
  f("sku", r.sku);
  f("prices", r.prices);
}

struct StoreProducts {
  std::vector<StoreProduct> products;

  template <class Reader>
  friend void CheckRecord(Reader& reader, const StoreProducts& record) {
    for (std::size_t i = 0; i < record.products.size(); ++i) {
      const std::string at = "products[" + std::to_string(i) + "]";
      if (record.products[i].sku.empty()) reader.FailAt(at + ".sku", "a product has no SKU");
      if (record.products[i].prices.empty()) reader.FailAt(at + ".prices", "the list is empty");
      for (std::size_t j = 0; j < i; ++j)
        if (record.products[j].sku == record.products[i].sku)
          reader.FailAt(at + ".sku", "\"" + record.products[i].sku + "\" is listed twice");
    }
  }
};

TILVANE_JSON_RECORD(StoreProducts) {
  f("products", r.products);
}

}  // namespace tilvane::app
