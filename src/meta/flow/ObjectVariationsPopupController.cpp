#include "meta/flow/ObjectVariationsPopupController.h"

#include <string>

#include "app/services/MapData.h"
#include "meta/map/objects/ObjectController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/tasks/TaskManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"

namespace tilvane::meta {

void ObjectVariationsPopupController::Inject(di::Injector& in) {
  in.Optional(_taskManager).Optional(_mapData).Arg(_data);
}

void ObjectVariationsPopupController::Start() { Build(); }

void ObjectVariationsPopupController::Build() {
  if (_built) return;
  _built = true;
  for (std::size_t i = 0; i < _data.variationSprites.size(); ++i)
    _buttons.push_back({static_cast<int>(i), false, false, {}});
  if (_data.facade && _data.facade->StaticVariationLoaded) _buttons.push_back({0, false, true, {}});
  for (const ExtraVariationButtonData& extra : _data.extraVariationsData) _buttons.push_back({0, true, false, extra.extraVariationId});
  if (_mapData) _mapData->FireVariationPopupOpen();
  if (_data.facade) {
    // Before a tap the popup stands on the look the object shows now.
    const int saved = _data.facade->objectController->GetVariationIndex(_data.facade->ConfiguredName());
    _chosen = {saved >= 0 && saved <= 2 ? saved : 0, false, false, {}};
  }

  using namespace gui::widgets;
  engine::GameObject& row = Child(gameObject(), "Looks");
  Place(row, {880, 200}, {0, -60});
  const float width = 180.0f;
  const float start = -width * static_cast<float>(_buttons.size() - 1) / 2.0f;
  for (std::size_t i = 0; i < _buttons.size(); ++i) {
    const VariationButtonData& b = _buttons[i];
    std::string sprite;
    if (b.isExtraVariation) {
      for (const ExtraVariationButtonData& extra : _data.extraVariationsData)
        if (extra.extraVariationId == b.extraVariationId) sprite = extra.extraVariationSprite;
    } else if (!b.isStaticVariation && static_cast<std::size_t>(b.variationIndex) < _data.variationSprites.size()) {
      sprite = _data.variationSprites[static_cast<std::size_t>(b.variationIndex)];
    }
    const std::string name = "Look" + std::to_string(i + 1);
    gui::Button& button =
        PressButton(row, name.c_str(), sprite, {160, 160}, {start + width * static_cast<float>(i), 0});
    button.onClick.Add([this, i] { Choose(i); });
  }
  gui::Button& confirm = PressButton(gameObject(), "ConfirmButton", "button_green", {300, 110}, {0, -230});
  Label(confirm.gameObject(), "Label", 48, {300, 110}, {}).SetText("OK");
  confirm.onClick.Add([this] { Confirm(); });
}

void ObjectVariationsPopupController::Choose(std::size_t index) {
  Build();
  if (index >= _buttons.size() || !_data.facade) return;
  _chosen = _buttons[index];
  _data.facade->objectController->ActiveVariation(_chosen.variationIndex, false, _chosen.isExtraVariation,
                                                  _chosen.extraVariationId, _chosen.isStaticVariation);
}

void ObjectVariationsPopupController::Confirm() { ClosePopup(); }

void ObjectVariationsPopupController::OnClose() {
  if (_closed) return;
  _closed = true;
  if (!_data.isFirstTime && _taskManager && _data.facade) {
    const std::string name = _data.facade->ConfiguredName();
    if (_chosen.isExtraVariation) _taskManager->SetObjectVariation(name, _chosen.extraVariationId, false);
    else if (!_chosen.isStaticVariation) _taskManager->SetObjectVariation(name, _chosen.variationIndex, false);
  }
  if (_mapData) _mapData->FireVariationPopupClose();
  if (_data.OnCloseCallback) _data.OnCloseCallback(_chosen);
}

}  // namespace tilvane::meta
