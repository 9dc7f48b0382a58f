// The templates of the pre-level popup's ten layouts, of its goal icon, of the buy popup its power-up
// buttons open and of the power-up hint before a retry, registered under the paths the interface's prefab table names. What tells the layouts
// apart (title, header colour, the advert button, the NL reward, the races' mini popups) is authored in
// ui/PreLevelPopupLayouts; the controllers are the same in all of them.
//
// The layout file is read when the templates are registered: a missing file, an unknown layout id or a
// layout missing for one of the ten ids fails there with the file and field named, never when a popup
// opens. Registering again does nothing.
#pragma once
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {
struct UIPrefabs;
}

namespace tilvane::level {

struct PreLevelPopupLayout {
  std::string id;
  std::string title = "Level";
  std::string headerSprite = "button_blue";
  std::string playLabel = "Play";
  std::string retryLabel = "Retry";
  bool hasAdButton = false;
  bool hasNLReward = false;
  bool hasRaceMiniPopups = false;
};

struct PreLevelPopupLayouts {
  std::vector<PreLevelPopupLayout> layouts;
};

TILVANE_JSON_RECORD(PreLevelPopupLayout) {
  f("id", r.id);
  f("title", r.title);
  f("headerSprite", r.headerSprite);
  f("playLabel", r.playLabel);
  f("retryLabel", r.retryLabel);
  f("hasAdButton", r.hasAdButton);
  f("hasNLReward", r.hasNLReward);
  f("hasRaceMiniPopups", r.hasRaceMiniPopups);
}

TILVANE_JSON_RECORD(PreLevelPopupLayouts) { f("layouts", r.layouts); }

// The resource path of the layout's template, by popup id; throws std::out_of_range for another id.
const std::string& PreLevelPopupPath(const app::UIPrefabs& prefabs, std::string_view id);

// Reads and checks the layouts from `text` (`source` names it in errors).
PreLevelPopupLayouts ParsePreLevelPopupLayouts(std::string_view text, const std::string& source);

void RegisterPreLevelPopupTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::level
