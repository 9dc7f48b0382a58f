// The lucky bet's popup: what the bet costs (or that it is free) and what it multiplies, and the button
// that places it (LuckyBetManager.PlaceBet). A placed bet closes the popup; a bet the coins do not pay
// leaves it open with a notice. Made by its factory with whether it may be closed (without, the close
// button is hidden) and the action run when it has closed.
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
struct LuckyBetConfig;
}
namespace tilvane::economy {
class LuckyBetManager;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui

namespace tilvane::ui {

class LuckyBetPopupController : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<LuckyBetPopupController*, bool, std::function<void()>> {};

  void Inject(di::Injector& in) override;
  void Start() override;

  bool IsClosable() const { return _isClosable; }
  const std::function<void()>& OnClose() const { return _onClose; }
  gui::Button* BetButton() const { return _betButton; }
  gui::Text* NoticeText() const { return _notice; }

  // Places the bet; closes on success.
  void OnBetClick();

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override;

 private:
  bool _isClosable = false;
  std::function<void()> _onClose;
  economy::LuckyBetManager* _luckyBetManager = nullptr;
  const app::LuckyBetConfig* _config = nullptr;
  gui::Button* _betButton = nullptr;
  gui::Text* _notice = nullptr;
};

}  // namespace tilvane::ui
