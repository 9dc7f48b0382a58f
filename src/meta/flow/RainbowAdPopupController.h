// The popup that offers a rainbow for watching an advert before a level. Until its full view exists it shows its title and a close button.
#pragma once
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::meta {

class RainbowAdPopupController final : public ui::PopupController {
 public:
  class Factory : public di::PlaceholderFactory<RainbowAdPopupController*> {};
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

}  // namespace tilvane::meta
