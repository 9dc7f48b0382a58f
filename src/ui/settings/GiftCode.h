// The records of a redeemed gift code. The game sends GiftCodePayload to the RPC "claim gift code" and, on
// success, reads NakamaGiftCodeResponse from the reply: `rewardsConfig` is what the code grants.
//
// A reply is read whole or not at all: a member of a wrong kind (a `giftCodeType` that is not 0, 1 or 2, a
// `levelNumber` that is not a whole number, an item of an unknown resource) makes the reply unreadable, and
// nothing of it is applied.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/ShopItem.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::ui {

enum class GiftCodeType : std::int32_t { None = 0, Resource = 1, Progression = 2 };

struct GiftCode {
  GiftCodeType giftCodeType = GiftCodeType::None;
  std::int32_t levelNumber = 0;
  std::int32_t taskNumber = 0;
  std::vector<std::int32_t> outOfOrderTaskNumbers;
  std::int32_t squidScore = 0;
  std::int32_t newSquidScore = 0;
  std::int32_t nlMedals = 0;
  std::vector<app::ShopItem> shopItems;
};

struct GiftCodePayload {
  std::string giftCode;
};

struct NakamaGiftCodeResponse {
  GiftCode rewardsConfig;
  std::string giftCodeName;
};

TILVANE_JSON_RECORD(GiftCode) {
  f("giftCodeType", r.giftCodeType);
  f("levelNumber", r.levelNumber);
  f("taskNumber", r.taskNumber);
  f("outOfOrderTaskNumbers", r.outOfOrderTaskNumbers);
  f("squidScore", r.squidScore);
  f("newSquidScore", r.newSquidScore);
  f("nlMedals", r.nlMedals);
  f("shopItems", r.shopItems);
}

TILVANE_JSON_RECORD(NakamaGiftCodeResponse) {
  f("rewardsConfig", r.rewardsConfig);
  f("giftCodeName", r.giftCodeName);
}

// {"giftCode":"<code>"}: the one member, the code as typed.
std::string ToWireText(const GiftCodePayload& payload);
// The reply's `rewardsConfig`; none when the reply is not a JSON object with a readable `rewardsConfig`.
std::optional<GiftCode> ReadGiftCodeResponse(std::string_view reply);

}  // namespace tilvane::ui

TILVANE_JSON_ENUM_RANGE(tilvane::ui::GiftCodeType, 0, 2)
