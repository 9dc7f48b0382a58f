// The factories of the popups through which the map starts a level. The pre-level popup of each layout is
// bound under the layout's id ("Normal", "Hard", "SuperHard", "NLNormal", "NLHard", "NLSuperHard",
// "ClanHelpTeamMate", "MRNormal", "MRHard", "MRSuperHard"); the map picks one of the first three by the
// level's difficulty:
//
//   _preLevelPopupFactories.Get("Hard")->Create(CoreLevelContext::Main, [this] { ToDefaultState(); });
//
// Create(context the level is played in, run when the popup closes without Play). The popup belongs to
// the scene and goes when its close animation ends.
#pragma once
#include <array>
#include <functional>
#include <string_view>

#include "app/config/CoreLevelContext.h"
#include "platform/di/PlaceholderFactory.h"

namespace tilvane::ui {
class PopupController;
}

namespace tilvane::level {

class PreLevelPopupFactory
    : public di::PlaceholderFactory<ui::PopupController*, app::CoreLevelContext, std::function<void()>> {
 public:
  static constexpr const char* NormalId = "Normal";
  static constexpr const char* HardId = "Hard";
  static constexpr const char* SuperHardId = "SuperHard";
  static constexpr std::array<std::string_view, 10> Ids{"Normal",    "Hard",          "SuperHard",        "NLNormal",
                                                        "NLHard",    "NLSuperHard",   "ClanHelpTeamMate", "MRNormal",
                                                        "MRHard",    "MRSuperHard"};
};

// The mini game's pre-level popup.
class MiniGamePreLevelPopupFactory : public di::PlaceholderFactory<ui::PopupController*, std::function<void()>> {};

// The lucky bet offered before a level: (isClosable, onClose).
class LuckyBetPopupFactory : public di::PlaceholderFactory<ui::PopupController*, bool, std::function<void()>> {};

}  // namespace tilvane::level
