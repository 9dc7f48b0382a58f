// A member's request for lives: the requester, the donors over the most the request takes (bars and counts),
// the help button (greyed once the player has helped) and, in the info bubble, the way to the inbox. On an
// update the bars move to the new count; a request that reaches the most goes once its bars are full.
#pragma once
#include <functional>
#include <vector>

#include "board/model/data/AnimationConfig.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/di/SignalBus.h"
#include "teams/screens/Message.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Slider;
class Text;
}  // namespace tilvane::gui

namespace tilvane::teams {

class NakamaUtils;
struct TeamConfig;

class LifeRequestMessage final : public Message {
 public:
  using HelpHandler = std::function<void(const ChatMessage&, Message&)>;
  using InfoHandler = std::function<void()>;
  class Factory : public di::PlaceholderFactory<LifeRequestMessage*, HelpHandler, InfoHandler, ChatMessage> {};
  static void RegisterTemplate(std::string_view path);

  void Inject(di::Injector& in) override;

  // Set with the template.
  std::vector<gui::Text*> livesCountTexts;
  std::vector<gui::Text*> playerTexts;
  std::vector<gui::Slider*> sliders;
  gui::Button* infoButton = nullptr;
  gui::Button* goButton = nullptr;
  gui::Button* helpButton = nullptr;
  engine::GameObject* bubbleObject = nullptr;
  std::vector<engine::GameObject*> selfObjects;
  std::vector<engine::GameObject*> othersObjects;
  engine::GameObject* activeHelpButtonObject = nullptr;
  engine::GameObject* deActiveHelpButtonObject = nullptr;
  board::AnimationConfig lifeDonatedAnimationConfig;

  void UpdateController(const ChatMessage& chatMessage) override { UpdateController(chatMessage, false); }
  void UpdateController(const ChatMessage& chatMessage, bool isOnStartup);
  bool IsBubbleShown() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void HideBubble();

  HelpHandler _onHelpButtonClicked;
  InfoHandler _onInfoButtonClicked;
  const TeamConfig* _teamConfig = nullptr;
  const NakamaUtils* _nakamaUtils = nullptr;
  di::SignalSubscription _pointerDown;
  bool _subscribed = false;
};

}  // namespace tilvane::teams
