// The popup that shows the player's lives and how to get more. Until its full view exists it shows its title and a close button.
#pragma once
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::meta {

class LivesPopupController final : public ui::PopupController {
 public:
  class Factory : public di::PlaceholderFactory<LivesPopupController*> {};
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

}  // namespace tilvane::meta
