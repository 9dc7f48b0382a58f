// A notice with a plain text of the caller's, shown unchanged; its close callback runs when the close has
// completed.
#pragma once
#include <functional>
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::gui {
class Text;
}

namespace tilvane::ui {

class SimpleMessagePopupController : public PopupController, public di::IInjectable {
 public:
  // Create(message, close callback).
  class Factory : public di::PlaceholderFactory<SimpleMessagePopupController*, std::string, std::function<void()>> {};

  void Inject(di::Injector& in) override;

  gui::Text* massageText = nullptr;  // set by the template

  const std::string& Message() const { return _message; }

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override;

 protected:
  void Start() override;

 private:
  std::string _message;
  std::function<void()> _closeCallback;
  app::CoroutineHandler* _coroutineHandler = nullptr;
};

}  // namespace tilvane::ui
