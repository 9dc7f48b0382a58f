// Referral sharing and its reward.
#pragma once
#include "app/config/LocalizedFields.h"
#include "app/config/ShopItem.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// The reward for inviting and the localized texts around the referral code and the share sheet.
struct ReferralConfig {
  ShopItem inviteReward;
  LocalizationEntry codeUsed;
  LocalizationEntry codeEntered;
  LocalizationEntry shareSubject;
  LocalizationEntry shareText;
  LocalizationEntry shareUrl;
  int maxNumberOfInvites = 0;
};

// The quoted names are the keys of the authored record: a member can be renamed freely, a key only
// together with the data.
TILVANE_JSON_RECORD(ReferralConfig) {
  f("inviteReward", r.inviteReward);
  f("codeUsed", r.codeUsed);
  f("codeEntered", r.codeEntered);
  f("shareSubject", r.shareSubject);
  f("shareText", r.shareText);
  f("shareUrl", r.shareUrl);
  f("maxNumberOfInvites", r.maxNumberOfInvites, json::Check::NonNegative);
}

}  // namespace tilvane::app
