// The full text of the terms, laid out in its template; the action runs when it closes.
// Its behaviour arrives with its feature.
#pragma once
#include <functional>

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
  void OnClose() override {}
  void OnCloseComplete() override {}

 private:
  std::function<void()> _onClose;
};

}  // namespace tilvane::ui
