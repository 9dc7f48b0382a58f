// The frame every titled popup shares: its canvas (above the map's screens and the level), its panel, the title
// and the corner close button wired to the popup's PopupUIController. The caller adds the popup's own controller.
// The title is the text of `titleKey` in the popups' string table, `title` (English) until a localization writes it.
#pragma once
#include <string>

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::ui {

void BuildTitledPopupFrame(engine::GameObject& root, const std::string& titleKey, const std::string& title);

}  // namespace tilvane::ui
