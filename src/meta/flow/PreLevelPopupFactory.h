// Makes the pre-level popup of one layout, bound under the layout's id ("Normal", "Hard", "SuperHard",
// "NLNormal", "NLHard", "NLSuperHard", "ClanHelpTeamMate", "MRNormal", "MRHard", "MRSuperHard"):
//
//   _preLevelPopupFactories.Get("Hard")->Create(CoreLevelContext::Main, [this] { ToDefaultState(); });
//
// Create(context the level is played in, run when the popup closes without Play). The popup belongs to
// the scene and goes when its close animation ends.
#pragma once
#include <array>
#include <functional>
#include <string_view>

#include "app/services/CoreLevelContext.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::meta {

class PreLevelPopupFactory
    : public di::PlaceholderFactory<ui::PopupController*, app::CoreLevelContext, std::function<void()>> {
 public:
  static constexpr std::array<std::string_view, 10> Ids{"Normal",    "Hard",          "SuperHard",        "NLNormal",
                                                        "NLHard",    "NLSuperHard",   "ClanHelpTeamMate", "MRNormal",
                                                        "MRHard",    "MRSuperHard"};
};

}  // namespace tilvane::meta
