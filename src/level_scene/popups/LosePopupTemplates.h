// The templates of the lose popup's eight layouts, registered under the paths the interface's prefab table
// names. What tells them apart (title, header colour) is authored in ui/LosePopupLayouts; the controller is
// the same in all of them. A missing file, an unknown layout id or a layout missing for one of the eight ids
// fails when the templates are registered, with the file and field named. Registering again does nothing.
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

inline constexpr std::array<std::string_view, 8> LosePopupIds{"Normal",      "Hard",     "SuperHard",      "NLNormal",
                                                              "NLHard",      "NLSuperHard", "CatEvent", "ClanHelTeammate"};

struct LosePopupLayout {
  std::string id;
  std::string title = "Out of Moves!";
  std::string headerSprite = "button_blue";
  std::string giveUpLabel = "Give Up";
  std::string movesWord = "Moves";
  // How each missing goal shows: "WithoutTotal", "WithTotal" or "Cross".
  std::string remainedTargetLayout = "WithTotal";
};

struct LosePopupLayouts {
  std::vector<LosePopupLayout> layouts;
};

TILVANE_JSON_RECORD(LosePopupLayout) {
  f("id", r.id);
  f("title", r.title);
  f("headerSprite", r.headerSprite);
  f("giveUpLabel", r.giveUpLabel);
  f("movesWord", r.movesWord);
  f("remainedTargetLayout", r.remainedTargetLayout);
}

TILVANE_JSON_RECORD(LosePopupLayouts) { f("layouts", r.layouts); }

// The resource path of a lose layout's template; throws std::out_of_range for another id.
const std::string& LosePopupPath(const app::UIPrefabs& prefabs, std::string_view id);

LosePopupLayouts ParseLosePopupLayouts(std::string_view text, const std::string& source);

void RegisterLosePopupTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::level
