// The HUD's collectible bar: shown while the season pass runs, with the pass items collected so far, else
// deactivated when made. Its amount is written as a plain decimal number, at once or counted over 1 s (with
// the coin sound once), starting from the number the text shows.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::app {
class UiSfxManager;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class UIHelper;
}

namespace tilvane::meta {

enum class ItemAddOnType { None = 0, Ice = 1, SeasonPassCollective = 2, Butterfly = 3 };

class CollectiveItemAddOnBarController final : public engine::Component {
 public:
  static constexpr float CountDuration = 1.0f;

  void Inject(di::Injector& in);

  // Set by the template.
  gui::Text* amountText = nullptr;
  gui::Image* image = nullptr;

  ItemAddOnType GetItemAddOnType() const { return _itemAddOnType; }

  void SetAmountText(int value);
  void UpdateAmountText(int value);

  void Awake() override;
  void OnDestroy() override;

 private:
  void Setup();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::UiSfxManager* _uiSfxManager = nullptr;
  ui::UIHelper* _uiHelper = nullptr;
  ItemAddOnType _itemAddOnType = ItemAddOnType::None;
};

}  // namespace tilvane::meta
