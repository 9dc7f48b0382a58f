// The templates of the win popup's six layouts and of the piggy bank's reward view, registered under the
// paths the interface's prefab table names. What tells the win layouts apart (title, header colour, the
// medal race's tickets) is authored in ui/WinPopupLayouts; every layout has the coins as its main reward, the
// lucky bet's doubling and the island treasure's chest.
//
// The layout file is read when the templates are registered: a missing file, an unknown layout id or a
// layout missing for one of the six ids fails there with the file and field named. Registering again does
// nothing.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonRecord.h"
#include "ui/kit/CurveTextController.h"

namespace tilvane::app {
struct UIPrefabs;
}

namespace tilvane::level {

inline constexpr std::array<std::string_view, 6> WinPopupIds{"Normal", "Hard",           "SuperHard",
                                                             "NL",     "ClanHelTeammate", "MedalRace"};

struct WinPopupLayout {
  std::string id;
  std::string title = "Well Done!";
  std::string headerSprite = "button_blue";
  std::string continueLabel = "Continue";
  bool hasTickets = false;
  // The NL event's medals, with the moves left over.
  bool hasMedals = false;
  std::string shareCodeText = "Invite your friends with your code!";
  // The title bent along a curve, when set.
  std::optional<ui::CurveTextSettings> titleCurve;
};

struct WinPopupLayouts {
  std::vector<WinPopupLayout> layouts;
};

TILVANE_JSON_RECORD(WinPopupLayout) {
  f("id", r.id);
  f("title", r.title);
  f("headerSprite", r.headerSprite);
  f("continueLabel", r.continueLabel);
  f("hasTickets", r.hasTickets);
  f("hasMedals", r.hasMedals);
  f("shareCodeText", r.shareCodeText);
  f("titleCurve", r.titleCurve);
}

TILVANE_JSON_RECORD(WinPopupLayouts) { f("layouts", r.layouts); }

// The resource path of a win layout's template; throws std::out_of_range for another id.
const std::string& WinPopupPath(const app::UIPrefabs& prefabs, std::string_view id);

// Reads and checks the layouts from `text` (`source` names it in errors).
WinPopupLayouts ParseWinPopupLayouts(std::string_view text, const std::string& source);

void RegisterWinPopupTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::level
