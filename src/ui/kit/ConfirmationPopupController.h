// A question with two buttons. Its text is the content's, localized (with `parameter` as its one argument
// when `useParameter`); the button labels are the content's, or the template's defaults when the content
// has none. A tap on a button starts the close and then runs that button's callback at once (before the
// exit animation); the Back key and the backdrop close it without running either.
#pragma once
#include <functional>
#include <string>

#include "app/config/UIMessageContent.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
class CoroutineHandler;
class StringDatabase;
}  // namespace tilvane::app
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui

namespace tilvane::ui {

class UIEventManager;

class ConfirmationPopupController : public PopupController, public di::IInjectable {
 public:
  // Create(useParameter, parameter, content, confirm callback, cancel callback).
  class Factory : public di::PlaceholderFactory<ConfirmationPopupController*, bool, std::string, app::UIMessageContent,
                                                std::function<void()>, std::function<void()>> {};

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Text* messageText = nullptr;
  gui::Text* confirmButtonText = nullptr;
  gui::Text* cancelButtonText = nullptr;
  gui::Button* confirmButton = nullptr;
  gui::Button* cancelButton = nullptr;
  std::string defaultConfirmButtonText = "OK";
  std::string defaultCancelButtonText = "Cancel";

  const app::UIMessageContent& Content() const { return _content; }

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Awake() override;

 private:
  void SetLabel(gui::Text* label, const app::LocalizationEntry& text, const std::string& fallback);
  void OnButton(const std::function<void()>& callback);

  bool _useParameter = false;
  std::string _parameter;
  app::UIMessageContent _content;
  std::function<void()> _confirmCallback;
  std::function<void()> _cancelCallback;
  UIEventManager* _uiEventManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  app::StringDatabase* _stringDatabase = nullptr;
};

}  // namespace tilvane::ui
