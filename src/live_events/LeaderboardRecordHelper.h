// Answers a leaderboard row's prize questions for a place: what the place wins, how its present looks and
// which prize badges it carries. A row asks its helper for places of 1 and more only. This base answers
// "no prize" for every place; an event whose places win something derives from it and answers from its
// own reward table. Stateless apart from the two badge captions; main thread only.
#pragma once
#include <string>
#include <vector>

#include "app/config/ShopItem.h"

namespace tilvane::live_events {

class LeaderboardRecordHelper {
 public:
  virtual ~LeaderboardRecordHelper() = default;

  // The captions of the lottery and definite prize badges (localized texts).
  std::string lotteryPrizeString;
  std::string definitePrizeString;

  virtual std::vector<app::ShopItem> GetRewards(int ranking) const {
    (void)ranking;
    return {};
  }
  // A place whose prize is told in words only (the bubble shows GetRewardOnlyDescription, no items).
  virtual bool IsRewardOnlyDescription(int ranking) const {
    (void)ranking;
    return false;
  }
  virtual std::string GetRewardOnlyDescription(int ranking) const {
    (void)ranking;
    return {};
  }
  // The present's sprite; empty for a place without a present.
  virtual std::string GetRewardBoxSprite(int ranking) const {
    (void)ranking;
    return {};
  }
  virtual bool HasPrizeBadge() const { return false; }
  virtual bool HasLotteryPrize(int ranking) const {
    (void)ranking;
    return false;
  }
  virtual bool HasDefinitePrize(int ranking) const {
    (void)ranking;
    return false;
  }
  virtual float GetPrizeChance(int ranking) const {
    (void)ranking;
    return 0.0f;
  }
  virtual bool HasDefinitePrizeSubtitle(int ranking) const {
    (void)ranking;
    return false;
  }
  virtual std::string GetDefinitePrizeSubtitle(int ranking) const {
    (void)ranking;
    return {};
  }
};

}  // namespace tilvane::live_events
