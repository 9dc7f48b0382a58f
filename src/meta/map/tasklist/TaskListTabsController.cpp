/*
 * Switches the task list between its four tabs and keeps the notification badges. Awake wires the
 * buttons, sets the badges and opens the first tab through the same method a press uses, so
 * content, buttons and colours agree from the start. The new-card mark lives in the player's
 * stored data and is cleared when the Redesign tab is opened.
 */
#include "meta/map/tasklist/TaskListTabsController.h"

#include <functional>

#include "meta/map/tasklist/NewsTab.h"
#include "meta/map/tasks/TaskListData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {

void TaskListTabsController::Inject(di::Injector& in) {
  in.Optional(_taskListData).Optional(_playerPrefsManager).Optional(_uiEventManager).Optional(_newsFeedManager);
}

void TaskListTabsController::Awake() {
  const auto wire = [this](gui::Button* button, TaskListTab tab) {
    if (button == nullptr) return;
    std::function<void()> open = [this, tab] { OnTabButtonClicked(tab); };
    if (_uiEventManager != nullptr)
      _uiEventManager->SetButtonListener(button, std::move(open), true, 0.5f);
    else
      button->onClick.Add(std::move(open));
  };
  wire(taskListTabButton, TaskListTab::Main);
  wire(inboxTabButton, TaskListTab::Inbox);
  wire(newsTabButton, TaskListTab::News);
  wire(redesignTabButton, TaskListTab::Redesign);
  CheckForNotifBadges();
  // An empty function, not a null one, so calling it does nothing.
  if (_taskListData != nullptr) _taskListData->OnHelpedResourceAcceptClicked = [] {};
  if (_taskListData != nullptr && _taskListData->ShouldOpenInboxTab) {
    // The request is used up here, so the next time the list is built it opens on Main.
    _taskListData->ShouldOpenInboxTab = false;
    OnTabButtonClicked(TaskListTab::Inbox);
  } else {
    OnTabButtonClicked(TaskListTab::Main);
  }
}

// Without their data sources both badges are switched off, not left as the template has them.
void TaskListTabsController::CheckForNotifBadges() {
  if (newsTabNotifBadge != nullptr)
    newsTabNotifBadge->SetActive(_newsFeedManager != nullptr && _newsFeedManager->ShouldNewsTabHaveNotifBadge());
  const bool newCard = _playerPrefsManager != nullptr && _playerPrefsManager->MetaGameData &&
                       _playerPrefsManager->MetaGameData->IsNewCardUnlocked();
  if (redesignTabButtonNotif != nullptr) redesignTabButtonNotif->SetActive(newCard);
}

void TaskListTabsController::OnTabButtonClicked(TaskListTab tab) {
  _current = tab;
  const struct {
    TaskListTab tab;
    engine::GameObject* content;
    gui::Button* button;
  } tabs[] = {{TaskListTab::Main, taskListTab, taskListTabButton},
              {TaskListTab::News, newsTab, newsTabButton},
              {TaskListTab::Inbox, inboxTab, inboxTabButton},
              {TaskListTab::Redesign, redesignTab, redesignTabButton}};
  // Every tab is visited, not just the old and the new one, so the result doesn't depend on what
  // was open before. The chosen tab's button stops taking presses until another tab is picked.
  for (const auto& t : tabs) {
    const bool chosen = t.tab == tab;
    if (t.content != nullptr) t.content->SetActive(chosen);
    if (t.button == nullptr) continue;
    t.button->interactable = !chosen;
    if (auto* image = t.button->gameObject().GetComponent<gui::Image>())
      image->sprite = chosen ? selectedTabButtonSprite : tabButtonSprite;
    if (auto* label = t.button->gameObject().GetComponentInChildren<gui::Text>(true))
      label->color = chosen ? selectedTabTextColor : tabTextColor;
  }
  if (tab == TaskListTab::Redesign) RemoveRedesignNotif();
}

// Only Redesign has a mark to clear here; for the other tabs the call does nothing.
void TaskListTabsController::RemoveNotifBadges(TaskListTab tab) {
  if (tab == TaskListTab::Redesign) RemoveRedesignNotif();
}

void TaskListTabsController::RemoveRedesignNotif() {
  // The badge and the stored flag go together; with the flag left set, CheckForNotifBadges would
  // bring the badge back.
  if (redesignTabButtonNotif != nullptr) redesignTabButtonNotif->SetActive(false);
  if (_playerPrefsManager != nullptr && _playerPrefsManager->MetaGameData)
    _playerPrefsManager->MetaGameData->SetIsNewCardUnlocked(false);
}

}  // namespace tilvane::meta
