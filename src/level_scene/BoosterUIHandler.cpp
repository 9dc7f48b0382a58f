/*
 * Arming and disarming share one path: the booster number is checked, ShownBooster is updated, and
 * the same index goes to a routine that switches the views on or off. A bad number therefore
 * throws before any record or view has changed. Null views and an absent config are skipped one by
 * one.
 */
#include "level_scene/BoosterUIHandler.h"

#include <stdexcept>

#include "board/model/data/GeneralConfig.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Canvas.h"

namespace tilvane::level {

void BoosterUIHandler::Inject(di::Injector& in) { in.Optional(_generalConfig); }

std::size_t BoosterUIHandler::IndexOf(std::int32_t booster) {
  if (booster < 0 || booster > 2) throw std::out_of_range("booster");
  return static_cast<std::size_t>(booster);
}

void BoosterUIHandler::EnableBoosterUI(std::int32_t booster) {
  const std::size_t index = IndexOf(booster);
  ShownBooster = booster;
  Show(true, index);
}

void BoosterUIHandler::DisableBoosterUI(std::int32_t booster) {
  const std::size_t index = IndexOf(booster);
  // Clears the record only for the booster it names: after EnableBoosterUI(2), DisableBoosterUI(0)
  // leaves ShownBooster at 2.
  if (ShownBooster == booster) ShownBooster = NoBooster;
  Show(false, index);
}

void BoosterUIHandler::Show(bool armed, std::size_t index) {
  auto show = [](engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
  };
  show(_views.blurImage, armed);
  show(_views.boostersMask, armed);
  // Unlike the markers, only this index's description is touched, so going from booster 0 to 1
  // needs DisableBoosterUI(0) to hide the first text.
  show(_views.descriptions[index], armed);
  // Only the armed booster's marker; on disarming none.
  for (std::size_t i = 0; i < _views.selectedMarkers.size(); ++i) show(_views.selectedMarkers[i], armed && i == index);
  if (_views.coreCanvas != nullptr && _generalConfig != nullptr) {
    _views.coreCanvas->sortingOrder =
        armed ? _generalConfig->UnderBoardUISortingLayer.Order : _generalConfig->InGameUISortingLayer.Order;
  }
}

}  // namespace tilvane::level
