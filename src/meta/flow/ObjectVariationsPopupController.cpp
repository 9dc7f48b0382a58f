/*
 * Turns the popup's data into a list of looks, makes a button for each and keeps one current look
 * that presses change, the map object displays and Confirm saves. Build does the setup once, from
 * Start or from the first press or confirm if that comes sooner. Confirm only saves and asks to
 * close; OnClose then displays the current look, fires the close event and runs the callback.
 * Callbacks that may arrive late hold a Ref to the popup and do nothing once it is gone.
 */
#include "meta/flow/ObjectVariationsPopupController.h"

#include <algorithm>
#include <string>

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/MetaProgressEventEmitter.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/MapData.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/TaskStepManager.h"
#include "meta/map/objects/MapObjectsManager.h"
#include "meta/map/objects/ObjectController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/objects/ObjectVariationController.h"
#include "meta/map/tasks/TaskData.h"
#include "meta/map/tasks/TaskManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/ScrollRect.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {

namespace {

// An object that has no controller goes by its configured name, and a null facade gives an empty
// name.
std::string ObjectNameOf(const ObjectFacade* facade) {
  if (facade == nullptr) return {};
  if (facade->objectController != nullptr) {
    // The name the tasks and the saved data know the object by, without "(Clone)".
    const std::string& name = facade->objectController->gameObject().Name();
    static constexpr std::string_view clone = "(Clone)";
    // The length is tested first because the unsigned subtraction would wrap on a shorter name.
    // "Bench(Clone)" has 12 characters: the 7 from position 5 match, so the first 5, "Bench", are
    // returned.
    if (name.size() >= clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0)
      return name.substr(0, name.size() - clone.size());
    return name;
  }
  return facade->ConfiguredName();
}

// The index alone cannot tell looks apart, since the static look and every extra look carry -1.
// Extra looks are compared by id and the others by index; an extra look never equals one that is
// not extra.
bool SameLook(const VariationButtonData& a, const VariationButtonData& b) {
  if (a.isExtraVariation && b.isExtraVariation) return a.extraVariationId == b.extraVariationId;
  return !a.isExtraVariation && !b.isExtraVariation && a.variationIndex == b.variationIndex;
}

}  // namespace

void ObjectVariationsPopupController::Inject(di::Injector& in) {
  in.Arg(_popupData);
  // All of these may be missing, so each is tested for null before it is used.
  in.Optional(_taskManager).Optional(_taskData).Optional(_taskStepManager).Optional(_mapObjectsManager)
      .Optional(_mapData).Optional(_metaSceneData).Optional(_analyticsEventEmitter).Optional(_coroutineHandler)
      .Optional(_variationButtonFactory).Optional(_uiEventManager);
}

void ObjectVariationsPopupController::Start() {
  Build();
  if (_metaSceneData) _metaSceneData->FireOnObjectVariationPopupShown();
}

void ObjectVariationsPopupController::Build() {
  // The flag is set before the work begins, so the later calls from OnVariationClick, Choose and
  // Confirm return here and do not add the buttons twice.
  if (_built) return;
  _built = true;
  ui::PopupUIController* popupUI = GetPopupUIController();
  if (_popupData.isFirstTime && popupUI) popupUI->DisableBackButton();

  // A look's place in this list is not its variationIndex: a static look, two variations and one
  // extra look sit at places 0 to 3 but carry the indexes -1, 0, 1 and -1.
  std::vector<VariationButtonData> looks;
  if (_popupData.staticVariation)
    looks.push_back({_popupData.staticVariation->variationIcon, -1, false, true, {}, this});
  for (std::size_t i = 0; i < _popupData.variationSprites.size(); ++i)
    looks.push_back({_popupData.variationSprites[i], static_cast<int>(i), false, false, {}, this});
  for (const ExtraVariationButtonData& extra : _popupData.extraVariationsData)
    looks.push_back({extra.extraVariationSprite, -1, true, false, extra.extraVariationId, this});
  for (VariationButtonData& look : looks) {
    ObjectVariationButtonController* button = _variationButtonFactory ? _variationButtonFactory->Create(look) : nullptr;
    if (button) {
      if (variationButtonsContainer) button->transform().SetParent(&variationButtonsContainer->transform(), false);
      button->transform().SetLocalScale({1, 1, 1});
      button->Setup();
    }
    // The entry is kept even when no button could be made, so both lists stay in step and Choose
    // still works by place; users of the controller must expect null.
    _variationButtons.push_back({button, look});
    _buttons.push_back(look);
  }

  if (confirmButton) {
    const engine::Ref<ObjectVariationsPopupController> self(this);
    auto confirm = [self] {
      if (ObjectVariationsPopupController* popup = self.Get()) popup->Confirm();
    };
    if (_uiEventManager) _uiEventManager->SetButtonListener(confirmButton, confirm, true, 0.5f);
    else confirmButton->onClick.Add(confirm);
  }
  if (_popupData.isFirstTime) {
    if (closeButton) closeButton->gameObject().SetActive(false);
    if (backgroundButton) backgroundButton->interactable = false;
  }

  // The look the popup opens on.
  const std::string name = ObjectNameOf(_popupData.facade);
  // This one-time request makes the popup open on the look the task manager has on record, ahead
  // of both the extra look and the static look. The last branch below clears it after use.
  const bool goToIndex = _metaSceneData != nullptr && _metaSceneData->ShouldGoToVariationIndexMode;
  const app::TransformationType type =
      _popupData.facade ? _popupData.facade->transformationType : app::TransformationType::None;
  _currentVariation = {};
  _currentVariation.popupController = this;
  // An extra look in force wins over the transformation type, so a renovated object that wears one
  // opens on that look and not on the static one.
  if (!goToIndex && _mapObjectsManager && _mapObjectsManager->IsObjectInExtraVariationMode(name)) {
    _currentVariation.variationIndex = -1;
    _currentVariation.isExtraVariation = true;
    _currentVariation.extraVariationId = _mapObjectsManager->GetObjectExtraVariationId(name).value_or("");
  } else if (!goToIndex && (type == app::TransformationType::Renovate || type == app::TransformationType::Appear)) {
    _currentVariation.variationIndex = -1;
    _currentVariation.isStaticVariation = true;
  } else {
    // Without a task manager the popup opens on the first variation.
    _currentVariation.variationIndex = _taskManager ? _taskManager->GetObjectVariationIndex(name) : 0;
    if (_metaSceneData) _metaSceneData->ShouldGoToVariationIndexMode = false;
  }
  // This also sets _selectedIndex, which SetScrollRow reads, so it must come before the row is
  // scrolled.
  UpdateHighlights(_currentVariation);

  // The row lays its buttons out first.
  const engine::Ref<ObjectVariationsPopupController> self(this);
  if (_coroutineHandler) {
    _coroutineHandler->ActionAfterDelay(
        [self] {
          if (ObjectVariationsPopupController* popup = self.Get()) popup->SetScrollRow();
        },
        3);
  } else {
    SetScrollRow();
  }

  if (_mapData) {
    // Subscribed before the popup's opening is fired, so looks that load in answer to that event
    // are not missed. The listener serves once: it displays the current look, which may not have
    // been loaded until now, and removes itself.
    _variationsLoadedListener = _mapData->OnVariationsLoaded.Add([self] {
      ObjectVariationsPopupController* popup = self.Get();
      if (popup == nullptr) return;
      popup->ShowCurrentVariation();
      popup->StopListeningToVariationsLoaded();
    });
    _mapData->FireVariationPopupOpen();
  }
  if (_taskStepManager) _taskStepManager->PauseFastForward();
}

void ObjectVariationsPopupController::SetScrollRow() {
  if (!scrollRect) return;
  const int count = static_cast<int>(_variationButtons.size());
  const int most = std::max(1, count - 1);
  // The selected place is mapped onto the scroll range from 0 to 1. With 5 buttons most is 4, so 3
  // < 4 lets the row scroll, and selecting place 2 puts it at 2 / 4 = 0.5.
  if (normalVariationCount < most) {
    scrollRect->horizontal = true;
    scrollRect->SetHorizontalNormalizedPosition(
        std::clamp(static_cast<float>(_selectedIndex) / static_cast<float>(most), 0.0f, 1.0f));
  } else {
    scrollRect->horizontal = false;
  }
}

void ObjectVariationsPopupController::UpdateHighlights(const VariationButtonData& selected) {
  for (std::size_t i = 0; i < _variationButtons.size(); ++i) {
    const ObjectVariationButtonData& entry = _variationButtons[i];
    const bool highlighted = SameLook(entry.variationButtonData, selected);
    if (entry.variationButtonController) {
      entry.variationButtonController->SetGoldenFrameActiveness(entry.variationButtonData.isExtraVariation);
      entry.variationButtonController->SetHighlightActiveness(highlighted);
    }
    // When no button matches the selected look, the former index stays.
    if (highlighted) _selectedIndex = static_cast<int>(i);
  }
}

void ObjectVariationsPopupController::ShowCurrentVariation() {
  // Without a loaded object the choice is still kept in _currentVariation, and Confirm can save
  // it.
  if (!_popupData.facade || !_popupData.facade->objectController) return;
  _popupData.facade->objectController->ActiveVariation(_currentVariation.variationIndex, _popupData.isFirstTime,
                                                      _currentVariation.isExtraVariation,
                                                      _currentVariation.extraVariationId,
                                                      _currentVariation.isStaticVariation);
}

// May be called at any time and more than once: the handle is cleared here, and 0 means not
// listening. OnDisable relies on this when the looks never finished loading.
void ObjectVariationsPopupController::StopListeningToVariationsLoaded() {
  if (_variationsLoadedListener != 0 && _mapData) _mapData->OnVariationsLoaded.Remove(_variationsLoadedListener);
  _variationsLoadedListener = 0;
}

void ObjectVariationsPopupController::OnDisable() { StopListeningToVariationsLoaded(); }

void ObjectVariationsPopupController::OnVariationClick(const VariationButtonData& data) {
  // Build picks the opening look, so it has to run before the assignment below, or it would
  // overwrite the pressed look.
  Build();
  // Character animations are reset here only in the fashion game, whose characters wear the looks.
  _currentVariation = data;
  ShowCurrentVariation();
  UpdateHighlights(data);
}

std::vector<ObjectVariationButtonController*> ObjectVariationsPopupController::GetVariationButtons() const {
  std::vector<ObjectVariationButtonController*> buttons;
  buttons.reserve(_variationButtons.size());
  for (const ObjectVariationButtonData& entry : _variationButtons) buttons.push_back(entry.variationButtonController);
  return buttons;
}

void ObjectVariationsPopupController::SetContentSizeFitterActivation(bool active) {
  if (contentSizeFitter) contentSizeFitter->SetEnabled(active);
}

void ObjectVariationsPopupController::Choose(std::size_t index) {
  Build();
  // An index past the last button is ignored.
  if (index < _buttons.size()) OnVariationClick(_buttons[index]);
}

void ObjectVariationsPopupController::Confirm() {
  Build();
  // Once the popup has closed, a late press of the button saves nothing.
  if (_closed) return;
  const std::string name = ObjectNameOf(_popupData.facade);
  if (_taskManager && _popupData.facade) {
    if (_currentVariation.isExtraVariation) {
      _taskManager->SetObjectVariation(name, _currentVariation.extraVariationId, _popupData.isFirstTime);
    } else {
      const int index = _currentVariation.variationIndex;
      // Only the analytics event depends on this test; the choice is saved either way. With index
      // 1 on record, confirming 1 sends no event and confirming 2 does. An object without a
      // recorded choice counts as changed whatever the index.
      if (!_taskManager->HasObjectVariation(name) || _taskManager->GetObjectVariationIndex(name) != index) {
        // The event names the last task listed for the object, or -1 when there is none.
        int taskNumber = -1;
        if (_taskData) {
          const auto related = _taskData->ObjectNameToRelatedTasks.find(name);
          if (related != _taskData->ObjectNameToRelatedTasks.end() && !related->second.empty())
            taskNumber = related->second.back().taskNumber;
        }
        if (_analyticsEventEmitter) _analyticsEventEmitter->MetaProgress().ObjectVariation(name, index, taskNumber);
      }
      _taskManager->SetObjectVariation(name, index, _popupData.isFirstTime);
    }
  }
  ClosePopup();
}

void ObjectVariationsPopupController::OnClose() {
  if (_closed) return;
  // Set before the event and the callback run, so a close that either of them triggers returns
  // above and the callback is not run twice.
  _closed = true;
  ShowCurrentVariation();
  if (_mapData) _mapData->FireVariationPopupClose();
  if (_popupData.OnCloseCallback) _popupData.OnCloseCallback(_currentVariation);
}

void ObjectVariationsPopupController::OnCloseComplete() {
  if (!_taskStepManager) return;
  _taskStepManager->StopFastForward();
  _taskStepManager->ResumeFastForward();
}

}  // namespace tilvane::meta
