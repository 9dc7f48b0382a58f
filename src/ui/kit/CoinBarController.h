// The coin bar: the balance shown with group separators ("12,345"), set at once or counted to a value in
// whole steps (a reward landing in the bar), with the coin sound once at the start of a count. A count
// started while another runs takes over from the number shown.
//
// On the map it also follows the balance (`followsBalance`, set by the map's template: the win screen's copy
// is set and counted by its canvases), hides its plus badge while the shop is switched off, writes itself
// again when the player picks another language, and opens the shop when tapped. Every subscription ends
// with the component. Its collaborators are optional: a bar that was never injected only shows numbers.
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/rx/CompositeDisposable.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::app {
class StringDatabase;
class UiSfxManager;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::economy {
class ShopData;
class ShopStateManager;
}  // namespace tilvane::economy
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::ui {

class UIEventManager;

class CoinBarController : public engine::Component {
 public:
  // The win screen's count; the map's bar counts for MapCountDuration.
  static constexpr float CountDuration = 0.5f;
  static constexpr float MapCountDuration = 1.0f;

  void Inject(di::Injector& in);

  // Set by the template.
  gui::Text* coinText = nullptr;
  gui::Button* button = nullptr;
  engine::GameObject* plus = nullptr;
  // Where rewards flying into the bar land.
  engine::Transform* target = nullptr;
  bool followsBalance = false;
  float countDuration = CountDuration;

  void SetCoinBarText(int value);
  void UpdateCoinBarText(int value);
  int ShownValue() const { return _shown; }

  // "12,345"; "-1,200" below zero.
  static std::string FormatNumber(std::int64_t value);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  virtual void PlayCountSfx();
  virtual void OnCoinClick();
  // How a value is written: with group separators.
  virtual std::string Format(int value) const { return FormatNumber(value); }
  void SetValue(int value);

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::UiSfxManager* _uiSfxManager = nullptr;
  UIEventManager* _uiEventManager = nullptr;

 private:
  economy::ShopStateManager* _shopStateManager = nullptr;
  economy::ShopData* _shopData = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  app::StringDatabase* _strings = nullptr;
  rx::CompositeDisposable _subscriptions;
  std::uint64_t _localeHandler = 0;
  int _shown = 0;
};

}  // namespace tilvane::ui
