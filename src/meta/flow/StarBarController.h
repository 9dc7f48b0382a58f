// The map's star bar: the star balance with group separators, following the balance and written again when
// the player picks another language; counted to a value over 1 s with the star sound once at the start. Its
// info button (wired when the scene starts) opens the star information popup. Bears the "star_bar" tag.
#pragma once
#include <cstdint>

#include "meta/flow/BarController.h"
#include "platform/rx/CompositeDisposable.h"

namespace tilvane::app {
class StringDatabase;
class UiSfxManager;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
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

class PopupManager;

class StarBarController final : public BarController {
 public:
  static constexpr float CountDuration = 1.0f;

  void Inject(di::Injector& in);

  // Set by the template.
  gui::Text* amountText = nullptr;
  gui::Button* showInfoButton = nullptr;

  void SetBarText(int value);
  void UpdateBarText(int value);
  int ShownValue() const { return _currentValue; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetValue(int value);
  void ShowStars();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::UiSfxManager* _uiSfxManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  PopupManager* _popupManager = nullptr;
  app::StringDatabase* _strings = nullptr;
  rx::CompositeDisposable _subscriptions;
  std::uint64_t _localeHandler = 0;
  int _currentValue = 0;
};

}  // namespace tilvane::meta
