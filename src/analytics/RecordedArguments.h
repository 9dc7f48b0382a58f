// The arguments of an analytics call as the recorder's parameters: numbers, flags and texts as they are,
// enumerations by number, an absent optional value left out, and records (items, packages, rewards) as
// short texts.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "analytics/ServiceEventSender.h"
#include "app/config/RewardContent.h"
#include "app/config/ShopItem.h"
#include "app/config/ShopPackage.h"

namespace tilvane::analytics {

// Writes each item as its type number, an "x" and its count, joined by commas in list order. Type
// 1 with count 50 and type 2 with count 3 give "1x50,2x3"; an empty list gives an empty text.
// Equal types are not merged.
inline std::string ItemsText(const std::vector<app::ShopItem>& items) {
  std::string text;
  for (const app::ShopItem& item : items) {
    if (!text.empty()) text += ",";
    text += std::to_string(static_cast<int>(item.ResourceType)) + "x" + std::to_string(item.Count);
  }
  return text;
}

// A string literal passed as the value would land here, because a pointer converts to bool before
// it converts to std::string; pass texts as std::string.
inline void RecordArgument(ServiceEventSender::Parameters& p, const char* name, bool value) { p.emplace_back(name, value); }
inline void RecordArgument(ServiceEventSender::Parameters& p, const char* name, const std::string& value) {
  p.emplace_back(name, value);
}
// Widening keeps the float's rounding, so 0.99f is recorded as about 0.9900000095.
inline void RecordArgument(ServiceEventSender::Parameters& p, const char* name, float value) {
  p.emplace_back(name, static_cast<double>(value));
}
// Matches integers and enumerations exactly, so an int is not drawn to the bool or float overload.
template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>
void RecordArgument(ServiceEventSender::Parameters& p, const char* name, T value) {
  p.emplace_back(name, static_cast<std::int64_t>(value));
}
template <class T>
void RecordArgument(ServiceEventSender::Parameters& p, const char* name, const std::optional<T>& value) {
  // An empty optional adds no entry at all, which keeps it distinct from a recorded zero or false.
  if (value) RecordArgument(p, name, *value);
}
inline void RecordArgument(ServiceEventSender::Parameters& p, const char* name, const app::ShopItem& item) {
  p.emplace_back(name, ItemsText({item}));
}
inline void RecordArgument(ServiceEventSender::Parameters& p, const char* name, const std::vector<app::ShopItem>& items) {
  p.emplace_back(name, ItemsText(items));
}
// Only the SKU stands for the package; its other data must be recorded separately.
inline void RecordArgument(ServiceEventSender::Parameters& p, const char* name, const app::ShopPackage& package) {
  p.emplace_back(name, package.SKU);
}
inline void RecordArgument(ServiceEventSender::Parameters& p, const char* name, const app::RewardContent& reward) {
  // Reward type 2, resource type 1 and amount 5 give "2:1x5". Chest items follow after another
  // colon, as in "2:1x5:1x50,3x2", and without them that colon is left out too.
  p.emplace_back(name, std::to_string(static_cast<int>(reward.rewardType)) + ":" +
                           std::to_string(static_cast<int>(reward.resourceType)) + "x" + std::to_string(reward.amount) +
                           (reward.chestItems.empty() ? "" : ":" + ItemsText(reward.chestItems)));
}

}  // namespace tilvane::analytics
