// The popup shown when the player has finished every level there is. OK opens the new-levels event's screen
// when any kind of it runs, then closes; on demand through the queue, never by itself.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
}
namespace tilvane::live_events {
class NLManager;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::meta {

class NLMetaManager;

class LevelsComingSoonPopup final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<LevelsComingSoonPopup*> {};

  gui::Button* okButton = nullptr;

  void Inject(di::Injector& in) override;
  void OnOk();
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Awake() override;

 private:
  ui::UIEventManager* _uiEventManager = nullptr;
  live_events::NLManager* _nlManager = nullptr;
  NLMetaManager* _nlMetaManager = nullptr;
};

}  // namespace tilvane::meta
