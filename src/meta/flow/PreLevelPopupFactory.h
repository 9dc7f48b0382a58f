// The factories of the popups through which the map starts a level. The pre-level popup comes from one of
// three templates by the level's difficulty, each bound under its id; its own module binds the recipes.
// Every popup is made with the callback that it runs when it closes.
#pragma once
#include <functional>

#include "app/services/CoreLevelContext.h"
#include "platform/di/PlaceholderFactory.h"

namespace tilvane::ui {
class PopupController;
}

namespace tilvane::meta {

class PreLevelPopupFactory
    : public di::PlaceholderFactory<ui::PopupController*, app::CoreLevelContext, std::function<void()>> {
 public:
  static constexpr const char* NormalId = "PreLevelNormal";
  static constexpr const char* HardId = "PreLevelHard";
  static constexpr const char* SuperHardId = "PreLevelSuperHard";
};

// The mini game's pre-level popup.
class MiniGamePreLevelPopupFactory : public di::PlaceholderFactory<ui::PopupController*, std::function<void()>> {};

// The lucky bet offered before a level: (isClosable, onClose).
class LuckyBetPopupFactory : public di::PlaceholderFactory<ui::PopupController*, bool, std::function<void()>> {};

}  // namespace tilvane::meta
