// The templates of the level's settings popup, its three advert offers, its four exit confirmations ("Normal", "CatEvent", "NL",
// "ClanHelTeammate") and its six offers to play again ("Normal" ... "NLSuperHard"), registered under the paths
// the interface's prefab table names. Their words are authored in ui/LevelMenuPopups; a missing file, an
// unknown id or a layout missing for one of the ids fails when the templates are registered, naming the file
// and field. Registering again does nothing.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {
struct UIPrefabs;
}

namespace tilvane::level {

inline constexpr std::array<std::string_view, 4> ExitPopupIds{"Normal", "CatEvent", "NL", "ClanHelTeammate"};
inline constexpr std::array<std::string_view, 7> PreRetryPopupIds{"Normal",   "Hard",        "SuperHard", "NLNormal",
                                                                  "NLHard",   "NLSuperHard", "CatEvent"};

struct LevelMenuPopupLayout {
  std::string id;
  std::string title;
  std::string headerSprite = "button_blue";
  std::string confirmLabel;
  std::string cancelLabel;
  std::string description;
  std::string infiniteLifeDescription;
};

struct LevelMenuPopupLayouts {
  LevelMenuPopupLayout settings;
  LevelMenuPopupLayout rainbowAd;
  LevelMenuPopupLayout extraMoveAd;
  LevelMenuPopupLayout extraGemAd;
  std::vector<LevelMenuPopupLayout> exits;
  std::vector<LevelMenuPopupLayout> preRetries;
};

TILVANE_JSON_RECORD(LevelMenuPopupLayout) {
  f("id", r.id);
  f("title", r.title);
  f("headerSprite", r.headerSprite);
  f("confirmLabel", r.confirmLabel);
  f("cancelLabel", r.cancelLabel);
  f("description", r.description);
  f("infiniteLifeDescription", r.infiniteLifeDescription);
}

TILVANE_JSON_RECORD(LevelMenuPopupLayouts) {
  f("settings", r.settings);
  f("rainbowAd", r.rainbowAd);
  f("extraMoveAd", r.extraMoveAd);
  f("extraGemAd", r.extraGemAd);
  f("exits", r.exits);
  f("preRetries", r.preRetries);
}

const std::string& ExitPopupPath(const app::UIPrefabs& prefabs, std::string_view id);
const std::string& PreRetryPopupPath(const app::UIPrefabs& prefabs, std::string_view id);
// Throws app::ConfigLoadError naming `source` and the field.
LevelMenuPopupLayouts ParseLevelMenuPopupLayouts(std::string_view text, const std::string& source);
void RegisterLevelMenuPopupTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::level
