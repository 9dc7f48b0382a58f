// The lucky bet's icon on a popup's rope of event badges: it shows itself only while the bet is active in
// the level context it is initialised with.
#pragma once
#include "app/config/CoreLevelContext.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::economy {

class LuckyBetManager;

class LuckyBetIconController : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  void Initialize(app::CoreLevelContext context);

 private:
  LuckyBetManager* _luckyBetManager = nullptr;
};

}  // namespace tilvane::economy
