// The stored fields of a shop item, as the saved models keep one.
#pragma once
#include "app/config/ShopItem.h"
#include "storage/RecordText.h"

namespace tilvane::storage {

template <>
struct RecordFields<app::ShopItem> {
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("ResourceType", self.ResourceType);
    field("Count", self.Count);
  }
};

}  // namespace tilvane::storage
