// The stored shape of the referrals: the codes the player used, the players who used the player's code,
// and the rewards waiting to be claimed.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/config/ShopItem.h"
#include "app/services/DateTime.h"
#include "storage/FileTime.h"
#include "storage/ShopItemFields.h"

namespace tilvane::storage {

// A code added through ReferralData starts as WaitingForInviterToAccept and becomes Accepted when
// its owner's acceptance arrives. NotUsed is the value of an entry that nobody has filled in yet.
enum class UsedReferralCodeStatus { NotUsed = 0, WaitingForInviterToAccept = 1, Accepted = 2 };
enum class ReferralRewardCause { None = 0, MyReferralIsUsed = 1, SomeOneAcceptedMyRequest = 2 };

// A referral code the player entered.
struct UsedReferralCodeAndStatus {
  std::string refCode;  // the code the player entered
  std::string userId;   // the code's owner
  UsedReferralCodeStatus status = UsedReferralCodeStatus::NotUsed;

  // Self is deduced, so the one list serves a const object being read out as well as a mutable one
  // being filled. A member left out here is never shown to the visitor.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("refCode", self.refCode);
    field("userId", self.userId);
    field("status", self.status);
  }
};

// A referral reward waiting to be claimed.
struct ReferralClaimableReward {
  ReferralClaimableReward() = default;
  // The date is turned into a universal file time here, so callers pass an ordinary DateTime and
  // the record holds a plain integer.
  ReferralClaimableReward(app::ShopItem rewardItem, std::string userDisplayName, ReferralRewardCause cause,
                          const app::DateTime& addedDate)
      : rewardItem(rewardItem),
        userDisplayName(std::move(userDisplayName)),
        cause(cause),
        addedDate(FileTime::ToFileTimeUtc(addedDate)) {}

  app::ShopItem rewardItem;
  std::string userDisplayName;
  ReferralRewardCause cause = ReferralRewardCause::None;
  std::int64_t addedDate = 0;  // universal file time

  // Compares all four members, addedDate included, so the same item from the same user for the
  // same cause counts as another reward when its time differs. ReferralData::RemoveClaimableReward
  // needs the exact record, not a rebuilt one with a fresh date.
  bool operator==(const ReferralClaimableReward&) const = default;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("rewardItem", self.rewardItem);
    field("userDisplayName", self.userDisplayName);
    field("cause", self.cause);
    field("addedDate", self.addedDate);
  }
};

struct ReferralDataModel {
  std::vector<UsedReferralCodeAndStatus> usedReferralCodes;
  std::vector<ReferralClaimableReward> claimableRewards;
  // The same id may appear more than once, since ids are appended without a duplicate test; the
  // size is not a count of distinct players.
  std::vector<std::string> usersWhoUsedMyReferralCode;  // user ids
  // Kept apart from usedReferralCodes: DidIUsedReferralBefore looks at the list and IsCodeUsed at
  // this flag, so adding a code does not by itself show here.
  bool isCodeUsed = false;
  bool isCodeDemandPopupShown = false;
  bool isTutorialShown = false;
  int referralRewardStep = 0;
  bool isMetaTutorialShown = false;
  int numberOfInvites = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("usedReferralCodes", self.usedReferralCodes);
    field("claimableRewards", self.claimableRewards);
    field("usersWhoUsedMyReferralCode", self.usersWhoUsedMyReferralCode);
    field("isCodeUsed", self.isCodeUsed);
    field("isCodeDemandPopupShown", self.isCodeDemandPopupShown);
    field("isTutorialShown", self.isTutorialShown);
    field("referralRewardStep", self.referralRewardStep);
    field("isMetaTutorialShown", self.isMetaTutorialShown);
    field("numberOfInvites", self.numberOfInvites);
  }
};

}  // namespace tilvane::storage
