// Shown when every account the device remembers was rejected by the server. Its wording depends on
// whether the account was not found; relogin and reset close it and run their action; support opens an
// e-mail to the support address with an empty body.
#pragma once
#include <functional>
#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "server/AccountPopups.h"

namespace tilvane::app {
struct BuildConfigs;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui

namespace tilvane::ui {

class AccountInvalidatedPopupController final : public engine::Component {
 public:
  static constexpr const char* NormalDescription =
      "Your account could not be signed in. Sign in again, or start over with a new game.";
  static constexpr const char* AccountNotFoundDescription =
      "Your account no longer exists on the server. Sign in with another account, or start over with a new game.";

  // The popups of the server's account flow (server::IAccountInvalidatedPopups).
  class Factory : public server::IAccountInvalidatedPopups {
   public:
    void Inject(di::Injector& in);
    virtual AccountInvalidatedPopupController& Create(bool accountNotFound, std::function<void()> relogin,
                                                      std::function<void()> reset);
    void ShowAccountInvalidated(bool accountNotFound, std::function<void()> relogin,
                                std::function<void()> reset) override {
      Create(accountNotFound, std::move(relogin), std::move(reset));
    }

   private:
    const app::BuildConfigs* _buildConfigs = nullptr;
  };

  gui::Text* description = nullptr;
  gui::Button* reloginButton = nullptr;
  gui::Button* resetButton = nullptr;
  gui::Button* supportButton = nullptr;

 private:
  void CloseAndRun(const std::function<void()>& action);

  std::function<void()> _relogin;
  std::function<void()> _reset;
  bool _closed = false;
};

}  // namespace tilvane::ui
