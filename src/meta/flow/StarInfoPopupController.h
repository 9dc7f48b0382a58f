// The star information popup, opened from the star bar's info button: its content is fixed in its
// template, and its hooks do nothing.
#pragma once
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::meta {

class StarInfoPopupController final : public ui::PopupController {
 public:
  class Factory : public di::PlaceholderFactory<StarInfoPopupController*> {};
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

}  // namespace tilvane::meta
