// The goals popup as the popup states open it: made by its factory from the layout of the level's context,
// chosen when the scene is bound. The view itself belongs to the heads-up display.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::level {

class LevelTargetPopup : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<LevelTargetPopup*> {};
};

}  // namespace tilvane::level
