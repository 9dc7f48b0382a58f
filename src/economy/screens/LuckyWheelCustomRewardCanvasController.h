// The lucky wheel's custom-prize screen: the sponsor's downloaded reward picture, drawn on its prize image
// (without one the image keeps its frame), with the prize's message and a continue button. The button takes input once the screen has started; its first press closes the screen, and when the
// screen is destroyed the given action runs, once (whatever destroyed it). Made by the application's factory
// from the template at UIPrefabs.luckyWheelRewardCanvas; main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Button;
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::render {
struct Sprite;
}

namespace tilvane::economy {

class LuckyWheelCustomRewardCanvasController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<LuckyWheelCustomRewardCanvasController*,
                                                std::shared_ptr<render::Sprite>, std::function<void()>> {};
  static constexpr const char* TemplatePath = "UI/LuckyWheelRewardCanvas";
  // Over the map's popups and the wheel.
  static constexpr int SortingOrder = 540;

  // Set by the template.
  gui::Button* continueButton = nullptr;
  gui::Text* description = nullptr;
  gui::Image* prizeImage = nullptr;

  void Inject(di::Injector& in) override;

  // Shows the prize's message under the title, as plain text: it is the sponsor's.
  void SetupDescription(const std::string& text);
  // The continue button's press; only the first counts.
  void OnContinueClicked();

  // The reward picture it shows; null when the sponsor's picture was not downloaded.
  const std::shared_ptr<render::Sprite>& Picture() const { return _picture; }

  // Registers the screen's template at `path` unless one is there.
  static void RegisterTemplate(std::string_view path = TemplatePath);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<render::Sprite> _picture;
  std::function<void()> _onDestroyed;
  bool _continued = false;
};

}  // namespace tilvane::economy
