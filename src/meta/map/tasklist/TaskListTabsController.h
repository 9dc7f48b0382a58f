// The task list's four tabs: the tasks, news, inbox and redesign. Only the chosen tab's content shows; its
// button is not pressable and takes the selected sprite and text colour. The inbox opens first when the map
// asked for it (the request is then used up). Choosing the redesign tab clears its new-card badge for good.
// The news tab's badge marks unseen posts and friends.
#pragma once
#include <array>
#include <string>

#include "meta/map/tasklist/TaskListTab.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::gui {
class Button;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::meta {

class NewsFeedManager;
class TaskListData;

class TaskListTabsController final : public engine::Component, public di::IInjectable {
 public:
  // Set by the template.
  engine::GameObject* taskListTab = nullptr;
  engine::GameObject* newsTab = nullptr;
  engine::GameObject* inboxTab = nullptr;
  engine::GameObject* redesignTab = nullptr;
  gui::Button* taskListTabButton = nullptr;
  gui::Button* newsTabButton = nullptr;
  gui::Button* inboxTabButton = nullptr;
  gui::Button* redesignTabButton = nullptr;
  engine::GameObject* newsTabNotifBadge = nullptr;
  engine::GameObject* redesignTabButtonNotif = nullptr;
  engine::GameObject* inboxTabButtonNotif = nullptr;
  std::string tabButtonSprite;
  std::string selectedTabButtonSprite;
  engine::Color tabTextColor = engine::Color::White();
  engine::Color selectedTabTextColor = engine::Color::White();

  void Inject(di::Injector& in) override;
  void OnTabButtonClicked(TaskListTab tab);
  void RemoveNotifBadges(TaskListTab tab);
  TaskListTab CurrentTab() const { return _current; }

 protected:
  void Awake() override;

 private:
  void CheckForNotifBadges();
  void RemoveRedesignNotif();

  TaskListData* _taskListData = nullptr;
  NewsFeedManager* _newsFeedManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  TaskListTab _current = TaskListTab::Main;
};

}  // namespace tilvane::meta
