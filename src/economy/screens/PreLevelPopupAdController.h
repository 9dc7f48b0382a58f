// The pre-level popup's extra-move advert: plays a rewarded advert of the PreLevelExtraMove zone. The
// advert service grants the move itself; the callback only lets the popup swap its button for the badge.
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::economy {

class AdNetworkManager;

class PreLevelPopupAdController : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  // `callback` runs once when the advert completes, never when it fails or is skipped.
  void OnExtraMoveAdButtonClick(std::function<void()> callback);

 private:
  AdNetworkManager* _adNetworkManager = nullptr;
};

}  // namespace tilvane::economy
