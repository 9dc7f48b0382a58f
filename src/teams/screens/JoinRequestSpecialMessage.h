// A player's request to join the team, shown to the leader only: the applicant's name and avatar with accept
// and deny.
#pragma once
#include <functional>

#include "platform/di/PlaceholderFactory.h"
#include "teams/screens/Message.h"

namespace tilvane::gui {
class Text;
}

namespace tilvane::teams {

class JoinRequestSpecialMessage final : public Message {
 public:
  using Handler = std::function<void(const ChatMessage&)>;
  class Factory : public di::PlaceholderFactory<JoinRequestSpecialMessage*, Handler, Handler, ChatMessage> {};
  static void RegisterTemplate(std::string_view path);

  void Inject(di::Injector& in) override;

  // Set with the template.
  gui::Text* titleText = nullptr;
  app::LocalizationEntry titleLocalizedString;
  gui::Button* acceptButton = nullptr;
  gui::Button* denyButton = nullptr;

  void UpdateController(const ChatMessage& chatMessage) override;
  void Awake() override;

 private:
  Handler _onJoinRequestAccepted;
  Handler _onJoinRequestDenied;
};

}  // namespace tilvane::teams
