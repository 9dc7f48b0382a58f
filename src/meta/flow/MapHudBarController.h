// One resource bar of the map's heads-up display: the player's stars, coins or lives, rewritten when the
// balance changes. The bars carry the tags reward flights aim at ("star_bar", "coin_bar", "life_bar").
#pragma once
#include "app/config/ResourceType.h"
#include "platform/engine/Component.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::gui {
class Text;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class MapHudBarController final : public engine::Component {
 public:
  void Inject(di::Injector& in);

  // Set by the template.
  app::ResourceType resource = app::ResourceType::Star;
  gui::Text* amountText = nullptr;

  void Start() override { Refresh(); }
  void Update() override { Refresh(); }
  int ShownValue() const { return _shown; }

 private:
  void Refresh();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  int _shown = -1;
};

}  // namespace tilvane::meta
