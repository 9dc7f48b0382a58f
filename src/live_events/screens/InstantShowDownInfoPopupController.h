// The instant showdown's rules, as the designer wrote them: no behaviour of its own beyond its frame.
#pragma once
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::live_events {

class InstantShowDownInfoPopupController final : public ui::PopupController {
 public:
  class Factory : public di::PlaceholderFactory<InstantShowDownInfoPopupController*> {};
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

}  // namespace tilvane::live_events
