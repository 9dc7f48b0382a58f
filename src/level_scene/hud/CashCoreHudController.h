// The fashion cash a level's win pays, shown as a badge in the level's heads-up display while the fashion
// game runs (not in medal-race levels, where the badge removes itself). The amount comes from the cash table
// of the level's context (main, new levels or helping a teammate) and the level's difficulty; other contexts
// keep the authored text. A tap fades a short explanation in, waits and fades it out, unless the player has
// already lost this main level; after a loss in the level's own context the button is off. The level scene
// tells it the level's difficulty once its level is built. Main thread only.
#pragma once
#include "app/config/CoreLevelContext.h"
#include "app/config/LevelDifficulty.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace tilvane::app {
class CoreMetaData;
class CoroutineHandler;
class LocalizationHelper;
struct FashionGameConfig;
}  // namespace tilvane::app
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class CanvasGroup;
class Text;
}  // namespace tilvane::gui
namespace tilvane::live_events {
class FashionGameManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::level {

class CashCoreHudController final : public engine::Component, public di::IInjectable {
 public:
  static constexpr const char* PopupTextKey = "hud.fashionCash";

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Text* cashAmount = nullptr;
  gui::Button* button = nullptr;
  gui::CanvasGroup* popup = nullptr;
  gui::Text* popupText = nullptr;  // its words come from the "Hud" table
  float disappearPopupTime = 2.0f;
  float popupFadeDuration = 0.3f;

  // False when the badge removed itself (the fashion game does not pay in this level).
  bool Setup(app::LevelDifficulty difficulty);
  void SetCashText();
  void DisableButtonIfNeeded();
  void OnButtonClicked();

 protected:
  void OnDestroy() override;

 private:
  int LoseCount(app::CoreLevelContext context) const;

  live_events::FashionGameManager* _fashionGameManager = nullptr;
  const app::FashionGameConfig* _config = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  const app::LocalizationHelper* _localization = nullptr;
  app::LevelDifficulty _difficulty{};
  tween::Tween _fade;
};

}  // namespace tilvane::level
