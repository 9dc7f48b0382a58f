// The popup shown when the player has finished every level there is. Until its full view exists it shows its title and a close button.
#pragma once
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::meta {

class LevelsComingSoonPopup final : public ui::PopupController {
 public:
  class Factory : public di::PlaceholderFactory<LevelsComingSoonPopup*> {};
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

}  // namespace tilvane::meta
