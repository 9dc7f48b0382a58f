// A typed message of the team chat: the sender's name and avatar, the text and how long ago it was written.
// The player's own messages sit on the right in their own colour; a tap on another member's message opens
// its bubble with the report button, and the next touch anywhere closes it.
#pragma once
#include <functional>
#include <string>

#include "platform/di/PlaceholderFactory.h"
#include "platform/di/SignalBus.h"
#include "teams/screens/Message.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class HorizontalLayoutGroup;
class RectTransform;
class Text;
}  // namespace tilvane::gui

namespace tilvane::teams {

class NewMessageController final : public Message {
 public:
  using ReportHandler = std::function<void(const ChatMessage&)>;
  class Factory : public di::PlaceholderFactory<NewMessageController*, ChatMessage, ReportHandler> {};
  static void RegisterTemplate(std::string_view path);

  void Inject(di::Injector& in) override;

  // Set with the template.
  gui::Text* playerName = nullptr;
  gui::Text* message = nullptr;
  gui::Text* createdTime = nullptr;
  app::LocalizationEntry rightNowLocalizedString;
  app::LocalizationEntry minutesAgoLocalizedString;
  app::LocalizationEntry hoursAgoLocalizedString;
  app::LocalizationEntry daysAgoLocalizedString;
  gui::Button* reportButton = nullptr;
  gui::Button* selfButton = nullptr;
  engine::GameObject* bubbleObject = nullptr;
  gui::Image* backGroundImage = nullptr;
  std::string backGroundNormalSprite = "panel_light";
  std::string backGroundSelfSprite = "panel_blue";
  gui::RectTransform* mainMessageRect = nullptr;
  gui::HorizontalLayoutGroup* horizontalLayoutGroup = nullptr;
  gui::RectTransform* nameRect = nullptr;
  gui::RectTransform* timeRect = nullptr;

  void UpdateController(const ChatMessage& chatMessage) override;
  // How long ago `createdTime` (Unix seconds) was, as the row shows it.
  std::string GetFormattedCreatedDate(std::int64_t createdTime) const;
  bool IsBubbleShown() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSelfButtonClicked();
  void OnReportClicked();
  void HideBubble();

  ReportHandler _onReportButtonPressed;
  di::SignalSubscription _pointerDown;
  bool _subscribed = false;
};

}  // namespace tilvane::teams
