/*
 * Fills the tab with one button per configured game and opens the web address behind a button when
 * it is clicked. The tab's Start creates the views through the factory, and each view receives its
 * game as the factory argument during Inject. Addresses are worked out at the click, not when the
 * view is made.
 */
#include "ui/settings/SettingsOtherGamesTabController.h"

#include "app/config/BuildConfigs.h"
#include "app/services/Utils.h"
#include "platform/device/Application.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void OtherGameButtonController::Inject(di::Injector& in) {
  // Takes the game given to Create; it must come before the lines below that read _game.
  in.Arg(_game);
  in(_uiEventManager).Optional(_buildConfigs);
  if (gameName) gameName->SetText(_game.otherGameText);
  if (gameImage && !_game.picture.empty()) gameImage->sprite = _game.picture;
  _uiEventManager->SetButtonListener(button, [this] { OnClick(); }, true, 0.5f);
}

std::string OtherGameButtonController::Address() const {
  std::string address = _game.url;
  // Without build configs the game's own url stands. With a market M and links M to A, N to B, M
  // to C, the loop ends on C.
  if (_buildConfigs != nullptr)
    for (const app::OtherGameLink& link : _game.otherGameLinks)
      if (link.market == _buildConfigs->market) address = link.url;  // the last one wins
  return address;
}

void OtherGameButtonController::OnClick() const {
  const std::string address = Address();
  if (!address.empty()) device::Application::OpenURL(address);
}

void SettingsOtherGamesTabController::Inject(di::Injector& in) {
  in(_uiEventManager)(_buttonFactory).Optional(_config);
  _uiEventManager->SetButtonListener(shoppingButton, [this] {
    if (_config != nullptr && !_config->shoppingButtonUrl.empty()) device::Application::OpenURL(_config->shoppingButtonUrl);
  }, true, 0.5f);
}

// The buttons are views of a factory of their own, made once the tab is in the scene.
void SettingsOtherGamesTabController::Start() {
  // A second Start adds no second row of buttons; a missing config leaves _made false.
  if (_made || _config == nullptr) return;
  _made = true;
  for (const app::OtherGame& game : _config->otherGames) {
    OtherGameButtonController* view = _buttonFactory->Create(game);
    if (view != nullptr && otherGameButtonParent != nullptr)
      app::Utils::ChangeItemParent(view->transform(), *otherGameButtonParent);
  }
}

}  // namespace tilvane::ui
