// The map's life bar, set up when the scene starts: the heart (infinite or not), the count (written 500 ms
// after each refresh), the "full" label, the countdown to the next life ("mm:ss") and the infinite life
// left ("mm:ss" below an hour, else the hours text with the whole hours plus one). Its button opens the
// lives popup. Bears the "life_bar" tag; every subscription ends with the component.
#pragma once
#include <chrono>
#include <string>

#include "platform/engine/Component.h"
#include "platform/rx/CompositeDisposable.h"

namespace tilvane::app {
class CoroutineHandler;
class LocalizationHelper;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::economy {
class LifeManager;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::meta {

class MetaGameStateManager;
class PopupManager;

class LifeBarController final : public engine::Component {
 public:
  static constexpr int QuantityDelayMilliseconds = 500;
  // The hours text's string: one argument, the hours.
  static constexpr const char* HoursTextTable = "Hud";
  static constexpr const char* HoursTextKey = "hud.infiniteLifeHours";

  void Inject(di::Injector& in);

  // Set by the template.
  engine::GameObject* defaultHeartIcon = nullptr;
  engine::GameObject* infiniteHeartIcon = nullptr;
  engine::GameObject* full = nullptr;
  gui::Button* buyHeartButton = nullptr;
  engine::GameObject* plusIcon = nullptr;
  gui::Text* quantityText = nullptr;
  gui::Text* chargeRemainingTimeText = nullptr;
  gui::Text* infiniteLifeRemainingTimeText = nullptr;
  gui::Text* infiniteLifeRemainingHoursText = nullptr;
  // "{0} h" unless the string table has the hours text.
  std::string hoursText = "{0} h";

  void Start() override;
  void OnDestroy() override;

  // "04:07": minutes and seconds of the span, two digits each (the hours are not shown).
  static std::string FormatMinutesSeconds(std::chrono::seconds span);

 private:
  void RefreshPanel();
  void ShowInfiniteLifeTime(std::chrono::seconds remaining);
  void SetText(gui::Text* text, std::string value, int delay);

  MetaGameStateManager* _metaGameStateManager = nullptr;
  PopupManager* _popupManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  economy::LifeManager* _lifeManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  app::LocalizationHelper* _localization = nullptr;
  rx::CompositeDisposable _subscriptions;
};

}  // namespace tilvane::meta
