// The cat event's level popup, shown in place of the pre-level popup when a cat-event level is lost: however
// it closes, the level scene leaves the level.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::level {

class CoreSceneStateManager;
class CatEventLevelPopupController : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<CatEventLevelPopupController*> {};

  void Inject(di::Injector& in) override;

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override;

 private:
  CoreSceneStateManager* _coreSceneStateManager = nullptr;
  bool _left = false;
};

}  // namespace tilvane::level
