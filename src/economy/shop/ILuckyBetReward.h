// The lucky bet as the level rewards ask it: a won level's coins and cash are multiplied while a bet runs in
// the level. The offers answer (economy::LuckyBetManager, bound in the composition).
#pragma once

namespace tilvane::economy {

class ILuckyBetReward {
 public:
  virtual ~ILuckyBetReward() = default;
  // `reward` times the bet's coefficient while a bet is active in the current level, else `reward`.
  virtual int GetRewardCount(int reward) = 0;
};

}  // namespace tilvane::economy
