// The instant showdown's warning card: giving up now loses the duel with the explosives this level has
// already scored for it. It shows the two duellists, the rival and the player, each by name and avatar as the
// showdown's saved data holds them.
#pragma once
#include <string>

#include "level_scene/BaseWarningController.h"

namespace tilvane::social {
class IProfileAvatars;
}
namespace tilvane::board {
class SessionDataContainer;
}
namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::live_events {
class InstantShowDownManager;
}

namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::level {

class InstantShowDownWarningController final : public BaseWarningController {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Text* explosivesText = nullptr;
  gui::Text* opponentNameText = nullptr;
  gui::Image* opponentAvatar = nullptr;
  gui::Text* playerNameText = nullptr;
  gui::Image* playerAvatar = nullptr;

 protected:
  void SetupWarning() override;

 private:
  void ShowDuellist(gui::Text* nameText, gui::Image* avatar, const std::string& name, const std::string& avatarUrl);

  live_events::InstantShowDownManager* _manager = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
  storage::PlayerPrefsManager* _playerPrefs = nullptr;
  social::IProfileAvatars* _profileAvatars = nullptr;
};

}  // namespace tilvane::level
