// A row offering a heart a friend sent: its receive button claims the heart through
// FriendHeartExchangeManager. A claimed heart, or one that is no longer there, removes the row (it shrinks away
// over 0.5 s); full lives or a failed claim keep it.
#pragma once
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
class UIMessageManager;
}  // namespace tilvane::ui

namespace tilvane::social {

class FriendHeartExchangeManager;

class ReceiveLifeFromFriendRowController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<ReceiveLifeFromFriendRowController*> {};

  gui::Text* friendDisplayName = nullptr;
  gui::Button* sendLifeBtn = nullptr;
  gui::Button* receiveLifeBtn = nullptr;

  void Inject(di::Injector& in) override;
  // The avatar is not shown.
  void Setup(std::string friendUserId, std::string correspondingMsgId, const std::string& displayName,
             const std::string& friendAvatar);
  const std::string& CorrespondingMsgId() const { return _correspondingMsgId; }

 private:
  void Claim();
  void Remove();

  FriendHeartExchangeManager* _heartExchangeManager = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  bool _isSendLife = false;
  std::string _friendId;
  std::string _correspondingMsgId;
  bool _bound = false;
};

}  // namespace tilvane::social
