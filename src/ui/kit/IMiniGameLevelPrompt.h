// What the mini-game's views ask of the mini-game: whether a level waits before the current main level,
// starting it, the skip confirmation, and the level's rewards.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "app/config/ShopItem.h"

namespace tilvane::ui {

class IMiniGameLevelPrompt {
 public:
  virtual ~IMiniGameLevelPrompt() = default;
  virtual bool HasMiniGameLevel() const = 0;
  // Enters the mini-game for the waiting level; false when none waits.
  virtual bool LoadCurrentLevel() = 0;
  // Asks whether to skip the level: onSkip runs after a confirmed skip, onCancel otherwise.
  virtual void PromptSkip(std::function<void()> onSkip, std::function<void()> onCancel) = 0;
  // None without a waiting level.
  virtual std::optional<std::vector<app::ShopItem>> GetCurrentLevelRewards() = 0;
};

}  // namespace tilvane::ui
