// The task list popup on the map: the current day's picture, title and description over the list's body
// (TaskListControllerParent) and the day's progress bar, with the tabs. It hosts the body: it starts the
// do-task button's tutorial when due, closes itself, grants an opened day box through the day manager and
// shows itself again through the popup queue afterwards. Shown by the popup queue (TaskListPopupHandler).
#pragma once
#include <vector>

#include "meta/map/tasklist/ITaskList.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
class LocalizationHelper;
}
namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui

namespace tilvane::meta {

class DayManager;
class ITaskListFlow;
class TaskListControllerParent;
class TaskListEntityController;

class TaskListController final : public ui::PopupController, public ITaskList, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<TaskListController*> {};

  // Set by the template.
  gui::Image* dayImage = nullptr;
  gui::Text* dayTitle = nullptr;
  gui::Text* dayDescription = nullptr;
  TaskListControllerParent* body = nullptr;

  void Inject(di::Injector& in) override;

  void HandleTaskListTutorial() override;
  void ClosePopup() override { ui::PopupController::ClosePopup(); }
  void OnReceiveRewardContextSpecific() override;
  void ChangeStateToTaskList() override;

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

  // The open cards in the order shown.
  const std::vector<TaskListEntityController*>& Cards() const;

 protected:
  void Awake() override;

 private:
  DayManager* _dayManager = nullptr;
  ITaskListFlow* _flow = nullptr;
  app::LocalizationHelper* _localizationHelper = nullptr;
};

}  // namespace tilvane::meta
