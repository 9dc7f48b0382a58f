// Asks the player to agree to the terms of use at first start. Agree closes the popup and records the
// agreement; Read closes it and shows the full terms, and leaving those by any means records the agreement.
// Recording the agreement stores SettingsData.IsTermsShown, announces ProjectData.OnTermsAccepted and runs
// the popup's action one second later. Made by its factory with that action; main thread only.
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/TermsAndConditionsController.h"

namespace tilvane::app {
class CoroutineHandler;
class ProjectData;
}  // namespace tilvane::app
namespace tilvane::gui {
class Button;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::ui {

class UIEventManager;

class TermsOfUseAgreementPopupController : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<TermsOfUseAgreementPopupController*, std::function<void()>> {};
  static constexpr float OnCloseDelay = 1.0f;

  gui::Button* readButton = nullptr;
  gui::Button* agreeButton = nullptr;

  void Inject(di::Injector& in) override;

  const std::function<void()>& OnClose() const { return _onClose; }
  void OnAgreeClicked();
  void OnReadClicked();

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 private:
  // The steps of an agreement; they hold no pointer to this popup, which is gone by then.
  std::function<void()> AgreementSteps() const;

  std::function<void()> _onClose;
  UIEventManager* _uiEventManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  app::ProjectData* _projectData = nullptr;
  TermsAndConditionsController::Factory* _termsFactory = nullptr;
};

}  // namespace tilvane::ui
