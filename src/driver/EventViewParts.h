// What the driver's event views share: a text as shown, the leaderboard lines as the `rank` text, `name`,
// `score` and whether it is the player's `own` line, and the first open (not closing) popup of a type.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "live_events/screens/LeaderboardRecordController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Text.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::driver {

inline std::string ShownText(const gui::Text* text) { return text ? std::string(text->GetText()) : std::string{}; }

inline nlohmann::json LeaderboardRows(const std::vector<live_events::LeaderboardRecordController*>& rows) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto* row : rows)
    list.push_back({{"rank", ShownText(row->rankText)},
                    {"name", row->ShownName()},
                    {"score", ShownText(row->scoreText)},
                    {"own", row->UserData().IsOwnerRecord}});
  return list;
}

template <class T>
T* OpenEventPopup() {
  for (T* popup : engine::Engine::Current().FindObjectsOfType<T>()) {
    ui::PopupUIController* ui = popup->GetPopupUIController();
    if (popup->gameObject().IsDestroying() || (ui && ui->IsClosing())) continue;
    return popup;
  }
  return nullptr;
}

}  // namespace tilvane::driver
