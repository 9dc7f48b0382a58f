// The lucky-bet badge on a popup (the pre-level popup's rope): it stays only while the bet is active in
// the level the popup is for.
#pragma once
#include "app/config/CoreLevelContext.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::economy {

class LuckyBetManager;

class LuckyBetBadgeController : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  // Destroys the badge's object unless the bet is active in `coreLevelContext`.
  void Setup(app::CoreLevelContext coreLevelContext);

 private:
  LuckyBetManager* _luckyBetManager = nullptr;
};

}  // namespace tilvane::economy
