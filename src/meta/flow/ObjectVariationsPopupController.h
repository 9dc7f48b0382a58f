// The variations popup of a map object: one button per look it can take, in this order: its plain after
// look (when given a static variation), its variations, its unlocked extra looks. A press shows that look
// on the map at once; confirming saves the choice through the task manager and closes.
//
// Opened by a running task (isFirstTime) the player must choose: no close button, no Back, no background
// tap, and the task manager records the choice in the task's map state, saved when the task ends. Opened by
// tap-and-hold the choice is saved at once. Every way of closing shows the current choice on the object
// again and hands it to OnCloseCallback. The step player's fast forward is paused while the popup is open,
// then stopped and resumed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "meta/flow/ObjectVariationButtonController.h"
#include "meta/map/objects/ObjectTransformationController.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::app {
class CoroutineHandler;
class MapData;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::gui {
class Button;
class ContentSizeFitter;
class ScrollRect;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::meta {

class MapObjectsManager;
class MetaSceneData;
class TaskData;
class TaskManager;
class TaskStepManager;

class ObjectVariationsPopupController final : public ui::PopupController {
 public:
  class Factory : public di::PlaceholderFactory<ObjectVariationsPopupController*, VariationPopupData> {};

  // The row holds three looks without scrolling.
  static constexpr int normalVariationCount = 3;

  void Inject(di::Injector& in);
  void Start() override;
  void OnDisable() override;

  void OnEnterComplete() override {}
  void OnClose() override;
  void OnCloseComplete() override;

  // Set by the template; each may be absent.
  engine::GameObject* variationButtonsContainer = nullptr;
  gui::Button* confirmButton = nullptr;
  gui::Button* closeButton = nullptr;
  gui::Button* backgroundButton = nullptr;
  gui::ContentSizeFitter* contentSizeFitter = nullptr;
  gui::ScrollRect* scrollRect = nullptr;

  // Called by a button.
  void OnVariationClick(const VariationButtonData& data);
  // The button controllers in creation order (tutorials point at them).
  std::vector<ObjectVariationButtonController*> GetVariationButtons() const;
  void SetContentSizeFitterActivation(bool active);

  // The buttons' data in creation order; `Choose(i)` presses button i, `Confirm()` the confirm button.
  const std::vector<VariationButtonData>& Buttons() const { return _buttons; }
  void Choose(std::size_t index);
  void Confirm();

  const VariationButtonData& CurrentVariation() const { return _currentVariation; }
  int SelectedIndex() const { return _selectedIndex; }

 private:
  void Build();
  void UpdateHighlights(const VariationButtonData& selected);
  void SetScrollRow();
  void ShowCurrentVariation();
  void StopListeningToVariationsLoaded();

  VariationPopupData _popupData;
  TaskManager* _taskManager = nullptr;
  TaskData* _taskData = nullptr;
  TaskStepManager* _taskStepManager = nullptr;
  MapObjectsManager* _mapObjectsManager = nullptr;
  app::MapData* _mapData = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  ObjectVariationButtonController::Factory* _variationButtonFactory = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;

  std::vector<ObjectVariationButtonData> _variationButtons;
  std::vector<VariationButtonData> _buttons;
  VariationButtonData _currentVariation;
  int _selectedIndex = 0;
  std::uint64_t _variationsLoadedListener = 0;
  bool _built = false;
  bool _closed = false;
};

}  // namespace tilvane::meta
