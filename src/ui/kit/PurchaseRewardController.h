// Shows what a purchase or a watched advert gave and lets the player claim it.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/PurchaseRewardPopupData.h"

namespace tilvane::ui {

class PurchaseRewardController : public PopupController, public di::IInjectable {
 public:
  static constexpr const char* FreeResourceAdId = "FreeResourceAd";

  class Factory : public di::PlaceholderFactory<PurchaseRewardController*, PurchaseRewardPopupData> {};

  void Inject(di::Injector& in) override { in.Arg(_data); }

  const PurchaseRewardPopupData& Data() const { return _data; }

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 private:
  PurchaseRewardPopupData _data;
};

}  // namespace tilvane::ui
