// The popup that tells the player how many stars a task still needs. Its play button closes it and the task
// list and leaves for a level; its close button only closes it.
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
class LocalizationHelper;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui

namespace tilvane::meta {

class ITaskListFlow;

class NotEnoughStarsController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<NotEnoughStarsController*, int, std::function<void()>> {};

  // Set by the template.
  gui::Text* messageText = nullptr;
  gui::Button* playButton = nullptr;

  void Inject(di::Injector& in) override;
  int MissingStars() const { return _missingStars; }
  void OnPlayClicked();

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Awake() override;

 private:
  int _missingStars = 0;
  std::function<void()> _closeTaskList;
  ITaskListFlow* _flow = nullptr;
  app::LocalizationHelper* _localizationHelper = nullptr;
  bool _played = false;
};

}  // namespace tilvane::meta
