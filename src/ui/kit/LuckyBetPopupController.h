// The lucky bet popup; whether it may be closed, and the action run when it closes.
// Its behaviour arrives with its feature.
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::ui {

class LuckyBetPopupController : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<LuckyBetPopupController*, bool, std::function<void()>> {};

  void Inject(di::Injector& in) override { in.Arg(_isClosable).Arg(_onClose); }

  bool IsClosable() const { return _isClosable; }
  const std::function<void()>& OnClose() const { return _onClose; }

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 private:
  bool _isClosable = false;
  std::function<void()> _onClose;
};

}  // namespace tilvane::ui
