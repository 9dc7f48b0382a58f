// The one catalogue of the game's short messages. Every operation of UIMessage.h opens one new popup at
// once, beside any popup already open (nothing queues or merges messages):
//
//   messages.Show(UIMessage::ShowNetworkError);
//   messages.Show(UIMessage::ShowKickUserConfirmation, kick, keep, displayName);
//   messages.Show(UIMessage::ShowMedalRacePreActiveTimeMessage, eventName, std::chrono::hours(5), onClose);
//
// Parameters are given in the operation's order: texts and numbers, callbacks (nullptr for none), a bool
// flag, a std::chrono duration. A call whose parameters do not match its row throws std::invalid_argument
// naming the operation. Operations marked as returning the popup return its controller (to close it or
// listen to its events); the others return null.
//
// Initialize checks that every content key of the catalogue has a record with a text in Messages: the game
// does not start without one. No configuration record is written at run time.
#pragma once
#include <chrono>
#include <concepts>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"
#include "server/IErrorMessages.h"
#include "ui/kit/ConfirmationPopupController.h"
#include "ui/kit/EmailInputPopupController.h"
#include "ui/kit/ErrorMessageWithCatController.h"
#include "ui/kit/ErrorPopupController.h"
#include "ui/kit/MessagePopupController.h"
#include "ui/kit/SimpleMessagePopupController.h"
#include "ui/kit/UIMessage.h"

namespace tilvane::app {
struct Messages;
struct RewardPassConfigs;
struct UIMessageContent;
struct SeasonPassConfigs;
struct WardrobeConfig;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}

namespace tilvane::ui {

class PopupController;
struct UIMessageEntry;

namespace detail {
template <class T>
struct IsDuration : std::false_type {};
template <class R, class P>
struct IsDuration<std::chrono::duration<R, P>> : std::true_type {};
}  // namespace detail

class UIMessageManager : public di::IInitializable, public server::IErrorMessages {
 public:
  using Interfaces = di::Interfaces<server::IErrorMessages>;

  void Inject(di::Injector& in);
  void Initialize() override;

  template <class... Parameters>
    requires(!(sizeof...(Parameters) == 1 && (std::is_same_v<std::remove_cvref_t<Parameters>, MessageCall> && ...)))
  PopupController* Show(UIMessage operation, Parameters&&... parameters) {
    MessageCall call;
    (Collect(call, std::forward<Parameters>(parameters)), ...);
    return Show(operation, call);
  }
  PopupController* Show(UIMessage operation, const MessageCall& call);
  // The operation with every parameter empty (for the scripted driver).
  PopupController* ShowWithoutArguments(UIMessage operation);

  // The error popup: the large template when the content has an icon, else the small one.
  ErrorPopupController* ShowErrorPopup(const app::UIMessageContent& message, std::vector<std::string> args,
                                       std::function<void()> callback);
  SimpleMessagePopupController* ShowSimpleMessage(std::string message, std::function<void()> callback);
  void ShowGeneralWaitingTimeoutMessage() { Show(UIMessage::ShowGeneralWaitingTimeoutMessage); }
  // The error popup of a content key, without arguments or callback.
  void ShowErrorMessage(const std::string& contentKey) override { ShowErrorPopup(Content(contentKey), {}, nullptr); }

  // The content of a key; throws std::out_of_range naming the key when Messages has none.
  const app::UIMessageContent& Content(std::string_view key) const;

 private:
  template <class P>
  static void Collect(MessageCall& call, P&& parameter) {
    using T = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<T, bool>) {
      call.kinds += 'f';
      call.flag = parameter;
    } else if constexpr (detail::IsDuration<T>::value) {
      call.kinds += 't';
      call.remainedTime = std::chrono::duration_cast<std::chrono::seconds>(parameter);
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
      call.kinds += 'c';
      call.callbacks.emplace_back();
    } else if constexpr (std::is_invocable_v<T&>) {
      call.kinds += 'c';
      call.callbacks.emplace_back(std::forward<P>(parameter));
    } else if constexpr (std::is_enum_v<T>) {
      call.kinds += 'v';
      call.values.push_back(std::to_string(static_cast<std::underlying_type_t<T>>(parameter)));
    } else if constexpr (std::is_arithmetic_v<T>) {
      call.kinds += 'v';
      call.values.push_back(std::to_string(parameter));
    } else {
      call.kinds += 'v';
      call.values.emplace_back(std::forward<P>(parameter));
    }
  }

  PopupController* Open(const UIMessageEntry& entry, const MessageCall& call);

  app::Messages* _messages = nullptr;
  app::SeasonPassConfigs* _seasonPassConfigs = nullptr;
  app::RewardPassConfigs* _rewardPassConfigs = nullptr;
  app::WardrobeConfig* _wardrobeConfig = nullptr;
  EmailInputPopupController::Factory* _emailInputFactory = nullptr;
  MessagePopupController::Factory* _messagePanelFactory = nullptr;
  SimpleMessagePopupController::Factory* _simpleMessagePanelFactory = nullptr;
  ConfirmationPopupController::Factory* _confirmationPopupFactory = nullptr;
  ErrorPopupController::Factory* _smallErrorPopupFactory = nullptr;
  ErrorPopupController::Factory* _largeErrorPopupFactory = nullptr;
  ErrorMessageWithCatController::Factory* _catPopupFactory = nullptr;
};

}  // namespace tilvane::ui
