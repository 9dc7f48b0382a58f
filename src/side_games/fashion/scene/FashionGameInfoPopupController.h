// The fashion game's information popup: how cash is earned and spent, and what the gift bar gives. It has no
// behaviour beyond the popup base; the HUD's info button opens it (InfoButtonController).
#pragma once
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::side_games {

class FashionGameInfoPopupController final : public ui::PopupController {
 public:
  class Factory : public di::PlaceholderFactory<FashionGameInfoPopupController*> {};

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

}  // namespace tilvane::side_games
