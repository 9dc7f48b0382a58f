// What the reward popup of a purchase or a watched advert shows and runs when the player claims.
#pragma once
#include <functional>
#include <vector>

#include "app/config/ShopItem.h"
#include "ui/kit/SourceOrigin.h"

namespace tilvane::ui {

struct PurchaseRewardPopupData {
  std::vector<app::ShopItem> ShopItems;
  std::function<void()> OnRewardClaimed;
  ui::SourceOrigin SourceOrigin = ui::SourceOrigin::None;  // where the shown reward comes from
  bool ShouldSendPurchaseRewardClaimEvent = false;
};

}  // namespace tilvane::ui
