// A notice: the content's text, localized with its arguments. Its close callback runs when the close has
// completed, whatever closed it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/config/UIMessageContent.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
class CoroutineHandler;
class StringDatabase;
}  // namespace tilvane::app
namespace tilvane::gui {
class Text;
}

namespace tilvane::ui {

class MessagePopupController : public PopupController, public di::IInjectable {
 public:
  // Create(content, arguments, close callback).
  class Factory : public di::PlaceholderFactory<MessagePopupController*, app::UIMessageContent,
                                                std::vector<std::string>, std::function<void()>> {};

  void Inject(di::Injector& in) override;

  gui::Text* massageText = nullptr;  // set by the template

  const app::UIMessageContent& Content() const { return _content; }
  const std::vector<std::string>& Arguments() const { return _arguments; }

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override;

 protected:
  void Start() override;

  app::UIMessageContent _content;
  app::CoroutineHandler* _coroutineHandler = nullptr;

 private:
  std::vector<std::string> _arguments;
  std::function<void()> _closeCallback;
  app::StringDatabase* _stringDatabase = nullptr;
};

}  // namespace tilvane::ui
