// A pass gift a teammate posted (one class, two templates: the season pass's and the reward pass's): the
// sender's name with the collect button, or the golden ticket once the player has collected it and on the
// player's own gift.
#pragma once
#include <functional>

#include "platform/di/PlaceholderFactory.h"
#include "teams/screens/Message.h"

namespace tilvane::gui {
class Text;
}

namespace tilvane::teams {

class NakamaUtils;

class SeasonPassRewardMessageController final : public Message {
 public:
  using Handler = std::function<void(Message&, const ChatMessage&)>;
  class Factory : public di::PlaceholderFactory<SeasonPassRewardMessageController*, ChatMessage, Handler> {};
  static void RegisterSeasonPassTemplate(std::string_view path);
  static void RegisterRewardPassTemplate(std::string_view path);

  void Inject(di::Injector& in) override;

  // Set with the template.
  gui::Text* titleText = nullptr;
  app::LocalizationEntry titleLocalizedString;
  gui::Button* collectButton = nullptr;
  gui::Image* goldenTicketImage = nullptr;

  void UpdateController(const ChatMessage& chatMessage) override;
  void Awake() override;

 private:
  Handler _onButtonClicked;
  const NakamaUtils* _nakamaUtils = nullptr;
};

}  // namespace tilvane::teams
