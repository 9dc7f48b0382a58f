// A standalone question before leaving the team: yes runs the callback it was given and closes the question,
// any of its close buttons only closes it. Made by its factory without arguments; the about popup's leave
// asks through the message popups instead.
#pragma once
#include <functional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Button;
}

namespace tilvane::teams {

class LeaveConfirmationPopupController final : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<LeaveConfirmationPopupController*> {};
  // Where its template is registered.
  static constexpr const char* TemplatePath = "UI/Teams/LeaveConfirmationPopup";
  static void RegisterTemplate(std::string_view path);

  // Set with the template.
  gui::Button* yesButton = nullptr;
  std::vector<gui::Button*> closeButtons;

  void Init(std::function<void()> noButtonPressedCallback) { _callback = std::move(noButtonPressedCallback); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Close();

  std::function<void()> _callback;
  core::Event<>::Id _yes = 0;
  std::vector<core::Event<>::Id> _closes;
};

}  // namespace tilvane::teams
