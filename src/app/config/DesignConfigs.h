// The tuning numbers of the core loop: lives, unlock levels, rewards, audio levels, camera, reconnection back-
// off, name length, per-cohort win rewards and power-up hints. Served by type by the configuration manager and
// bound by its installer.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "app/config/CohortEntity.h"
#include "app/config/ItemGenerationConfig.h"
#include "app/config/LevelDifficulty.h"
#include "app/config/PowerUpType.h"
#include "app/config/TimeStruct.h"
#include "board/model/data/Ease.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct LevelDifficultyReward {
  LevelDifficulty difficulty = LevelDifficulty::Normal;
  int coinCount = 0;
};

TILVANE_JSON_RECORD(LevelDifficultyReward) {
  f("difficulty", r.difficulty);
  f("coinCount", r.coinCount, json::Check::NonNegative);
}

// Coins for winning a main level, by difficulty, for one cohort.
struct WinRewardCohort : CohortEntity {
  std::vector<LevelDifficultyReward> levelDifficultyRewards;

  // The coins of the first entry with the level's difficulty; 0 when none has it.
  int GetCoinCount(LevelDifficulty difficulty) const {
    for (const LevelDifficultyReward& reward : levelDifficultyRewards)
      if (reward.difficulty == difficulty) return reward.coinCount;
    return 0;
  }
};

TILVANE_JSON_RECORD(WinRewardCohort) {
  VisitCohortEntity(f, r);
  f("levelDifficultyRewards", r.levelDifficultyRewards);
}

// When to suggest a power-up; the ranges are inclusive.
struct HintUsePowerUpSegment {
  int minPurchase = 0;
  int maxPurchase = 0;
  int minLevel = 0;
  int maxLevel = 0;
  int maxCoin = 0;  // suggested only while the coins do not exceed it
  int maxShowCountInDay = 0;
  int loseCount = 0;  // losses of the current level needed first
  PowerUpType powerUpType = PowerUpType::None;
};

TILVANE_JSON_RECORD(HintUsePowerUpSegment) {
  f("minPurchase", r.minPurchase);
  f("maxPurchase", r.maxPurchase);
  f("minLevel", r.minLevel);
  f("maxLevel", r.maxLevel);
  f("maxCoin", r.maxCoin, json::Check::NonNegative);
  f("maxShowCountInDay", r.maxShowCountInDay, json::Check::NonNegative);
  f("loseCount", r.loseCount, json::Check::NonNegative);
  f("powerUpType", r.powerUpType);
}

struct HintPowerUpCohort : CohortEntity {
  std::vector<HintUsePowerUpSegment> hintUsePowerUpSegments;

  // The first segment holding both the level and the purchase total, else the first segment.
  const HintUsePowerUpSegment* GetSegment(int level, int purchaseTotal) const {
    for (const HintUsePowerUpSegment& s : hintUsePowerUpSegments)
      if (level >= s.minLevel && level <= s.maxLevel && purchaseTotal >= s.minPurchase && purchaseTotal <= s.maxPurchase)
        return &s;
    return hintUsePowerUpSegments.empty() ? nullptr : &hintUsePowerUpSegments.front();
  }
};

TILVANE_JSON_RECORD(HintPowerUpCohort) {
  VisitCohortEntity(f, r);
  f("hintUsePowerUpSegments", r.hintUsePowerUpSegments);
}

struct DesignConfigs {
  int MaxLife = 5;
  TimeStruct LifeChargeCooldownTime;
  int HammerBossterUnlockLevel = 0;
  int SledgeHammerBossterUnlockLevel = 0;
  int HandBossterUnlockLevel = 0;
  int RainbowPowerUpUnlockLevel = 0;
  int BombBlastPowerUpUnlockLevel = 0;
  int DoubleRocketPowerUpUnlockLevel = 0;
  int powerUpTutorialLevelNumber = 0;
  int RatingPopupUnlockLevel = 0;
  int DailyRewardUnlockLevel = 0;
  int followingReward = 0;
  int minimumSettingsSocialBadgeTaskNumber = 0;
  int updateReward = 0;
  int catNameInputActivationTaskNumber = 0;
  float MusicMaxVolume = 0.0f;  // decibels
  float SFXMaxVolume = 0.0f;  // decibels
  float coreSfxMaxVolume = 0.0f;  // decibels
  float metaSfxMaxVolume = 0.0f;  // decibels
  float miniGameSfxMaxVolume = 0.0f;  // decibels
  float VoiceMaxVolume = 0.0f;  // decibels
  float AudioFadeOutDuration = 0.0f;
  float cameraMoveSpeed = 0.0f;
  board::Ease cameraMovementEase = board::Ease::Unset;
  int reconnectionDelay = 0;  // milliseconds
  int reconnectionDelayIncreaseStep = 0;  // milliseconds
  int maxReconnectionDelay = 0;  // milliseconds
  int catNameFieldShowTask = 0;
  int nameLength = 12;
  ItemGenerationConfig itemGenerationConfig;
  int customWarningCount = 0;
  std::vector<WinRewardCohort> winCoinRewardCohorts;
  std::vector<HintPowerUpCohort> hintUsePowerUpCohorts;

  // A hint cohort falls back on its first segment, so one without segments could never be asked. The map's
  // new-booster popup tells the three boosters apart by their unlock level, so no two may share one.
  template <class Reader>
  friend void CheckRecord(Reader& reader, const DesignConfigs& configs) {
    for (std::size_t i = 0; i < configs.hintUsePowerUpCohorts.size(); ++i) {
      if (configs.hintUsePowerUpCohorts[i].hintUsePowerUpSegments.empty()) {
        reader.FailAt("hintUsePowerUpCohorts[" + std::to_string(i) + "].hintUsePowerUpSegments", "the list is empty");
      }
    }
    if (configs.SledgeHammerBossterUnlockLevel == configs.HammerBossterUnlockLevel) {
      reader.FailAt("SledgeHammerBossterUnlockLevel", "equals HammerBossterUnlockLevel; the three booster unlock levels must differ");
    }
    if (configs.HandBossterUnlockLevel == configs.HammerBossterUnlockLevel ||
        configs.HandBossterUnlockLevel == configs.SledgeHammerBossterUnlockLevel) {
      reader.FailAt("HandBossterUnlockLevel", "equals another booster's unlock level; the three booster unlock levels must differ");
    }
  }

  // The next backend reconnection wait from the last one (milliseconds; the first wait starts from 1).
  int GetNextReconnectionDelay(int lastDelay) const {
    int next = maxReconnectionDelay;
    if (lastDelay < reconnectionDelay)
      next = reconnectionDelay;
    else if (lastDelay < maxReconnectionDelay)
      next = std::min(lastDelay + reconnectionDelayIncreaseStep, maxReconnectionDelay);
    return std::max(next, 1);
  }
};

TILVANE_JSON_RECORD(DesignConfigs) {
  f("MaxLife", r.MaxLife, json::Check::Positive);
  f("LifeChargeCooldownTime", r.LifeChargeCooldownTime);
  f("HammerBossterUnlockLevel", r.HammerBossterUnlockLevel, json::Check::NonNegative);
  f("SledgeHammerBossterUnlockLevel", r.SledgeHammerBossterUnlockLevel, json::Check::NonNegative);
  f("HandBossterUnlockLevel", r.HandBossterUnlockLevel, json::Check::NonNegative);
  f("RainbowPowerUpUnlockLevel", r.RainbowPowerUpUnlockLevel, json::Check::NonNegative);
  f("BombBlastPowerUpUnlockLevel", r.BombBlastPowerUpUnlockLevel, json::Check::NonNegative);
  f("DoubleRocketPowerUpUnlockLevel", r.DoubleRocketPowerUpUnlockLevel, json::Check::NonNegative);
  f("powerUpTutorialLevelNumber", r.powerUpTutorialLevelNumber, json::Check::NonNegative);
  f("RatingPopupUnlockLevel", r.RatingPopupUnlockLevel, json::Check::NonNegative);
  f("DailyRewardUnlockLevel", r.DailyRewardUnlockLevel, json::Check::NonNegative);
  f("followingReward", r.followingReward, json::Check::NonNegative);
  f("minimumSettingsSocialBadgeTaskNumber", r.minimumSettingsSocialBadgeTaskNumber, json::Check::NonNegative);
  f("updateReward", r.updateReward, json::Check::NonNegative);
  f("catNameInputActivationTaskNumber", r.catNameInputActivationTaskNumber, json::Check::NonNegative);
  f("MusicMaxVolume", r.MusicMaxVolume);
  f("SFXMaxVolume", r.SFXMaxVolume);
  f("coreSfxMaxVolume", r.coreSfxMaxVolume);
  f("metaSfxMaxVolume", r.metaSfxMaxVolume);
  f("miniGameSfxMaxVolume", r.miniGameSfxMaxVolume);
  f("VoiceMaxVolume", r.VoiceMaxVolume);
  f("AudioFadeOutDuration", r.AudioFadeOutDuration, json::Check::NonNegative);
  f("cameraMoveSpeed", r.cameraMoveSpeed, json::Check::NonNegative);
  f("cameraMovementEase", r.cameraMovementEase);
  f("reconnectionDelay", r.reconnectionDelay, json::Check::NonNegative);
  f("reconnectionDelayIncreaseStep", r.reconnectionDelayIncreaseStep, json::Check::NonNegative);
  f("maxReconnectionDelay", r.maxReconnectionDelay, json::Check::NonNegative);
  f("catNameFieldShowTask", r.catNameFieldShowTask);
  f("nameLength", r.nameLength, json::Check::Positive);
  f("itemGenerationConfig", r.itemGenerationConfig);
  f("customWarningCount", r.customWarningCount, json::Check::NonNegative);
  f("winCoinRewardCohorts", r.winCoinRewardCohorts);
  f("hintUsePowerUpCohorts", r.hintUsePowerUpCohorts);
}

}  // namespace tilvane::app
