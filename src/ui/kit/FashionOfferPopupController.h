// Sells the fashion event's double package; the action runs when it closes.
// Its behaviour arrives with its feature.
#pragma once
#include <functional>

#include "app/config/DoublePurchasablePackage.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::ui {

class FashionOfferPopupController : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<FashionOfferPopupController*, app::DoublePurchasablePackage, std::function<void()>> {};

  void Inject(di::Injector& in) override { in.Arg(_package).Arg(_onClose); }

  const app::DoublePurchasablePackage& Package() const { return _package; }
  const std::function<void()>& OnClose() const { return _onClose; }

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 private:
  app::DoublePurchasablePackage _package;
  std::function<void()> _onClose;
};

}  // namespace tilvane::ui
