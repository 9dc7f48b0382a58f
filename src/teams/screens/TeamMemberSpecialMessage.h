// A member who joined, left or was removed from the team, as the server announces it in the chat.
#pragma once
#include <string>

#include "platform/di/PlaceholderFactory.h"
#include "teams/screens/Message.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Text;
}

namespace tilvane::teams {

class TeamMemberSpecialMessage final : public Message {
 public:
  class Factory : public di::PlaceholderFactory<TeamMemberSpecialMessage*, ChatMessage> {};
  static void RegisterTemplate(std::string_view path);

  void Inject(di::Injector& in) override;

  // Set with the template.
  gui::Image* bGImage = nullptr;
  std::string joinBgSprite = "panel_green";
  std::string leaveBgSprite = "panel_red";
  engine::GameObject* joinTextsObject = nullptr;
  engine::GameObject* leaveTextsObject = nullptr;
  engine::GameObject* kickTextsObject = nullptr;
  gui::Text* joinText = nullptr;
  gui::Text* leaveText = nullptr;
  gui::Text* kickText = nullptr;
  app::LocalizationEntry joinLocalizedString;
  app::LocalizationEntry leaveLocalizedString;
  app::LocalizationEntry kickLocalizedString;

  void UpdateController(const ChatMessage& chatMessage) override;
  void Awake() override;
};

}  // namespace tilvane::teams
