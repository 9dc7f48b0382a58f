// The full text of the terms, laid out in its template. Its action runs once when closing begins, however
// the player leaves it (close button, Back key, backdrop): from the agreement popup, leaving counts as
// agreeing.
#pragma once
#include <functional>
#include <utility>

#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::ui {

class TermsAndConditionsController : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<TermsAndConditionsController*, std::function<void()>> {};

  void Inject(di::Injector& in) override { in.Arg(_onClose); }

  const std::function<void()>& OnClose() const { return _onClose; }

  void OnEnterComplete() override {}
  void OnClose() override {
    if (auto action = std::exchange(_onClose, nullptr)) action();
  }
  void OnCloseComplete() override {}

 private:
  std::function<void()> _onClose;
};

}  // namespace tilvane::ui
