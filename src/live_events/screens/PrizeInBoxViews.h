// The parts of the prize-in-box popup: a box of the row (its skeleton, its button, where its reward view
// sits, whether it is out for this level or holds the jester), a slot of the collected-rewards row (its
// resource type and count, the cross shown over it while a jester greys the row), and the leaving popup
// (stay, or leave with the round's rewards). Main thread only.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/config/ShopItem.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::gui {
class Button;
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class ResourceItemController;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::live_events {

class PrizeInBoxRewardBoxController final : public engine::Component {
 public:
  // Set by the template.
  anim::SkeletonAnimation* skeleton = nullptr;
  engine::Transform* rewardContainer = nullptr;
  gui::Button* _boxButton = nullptr;
  gui::Image* image = nullptr;
  std::string closedSprite;
  std::string jesterSprite;
  int index = 0;
  // Set by the popup.
  bool disabled = false;
  bool isJester = false;
  ui::ResourceItemController* reward = nullptr;
  engine::Vector3 startPosition;

  void ShowButton(bool shown);
  // Plays `animation` once (looping when asked) on track 0 and runs `onComplete` at its end.
  void Play(const char* animation, bool loop = false, std::function<void()> onComplete = {});
  void DropReward();
  // The box shows the jester, or its closed self again.
  void ShowJester(bool shown);
};

class PrizeInBoxRewardContainerController final : public engine::Component {
 public:
  gui::Image* cross = nullptr;
  gui::Text* countText = nullptr;
  gui::Image* icon = nullptr;
  app::ShopItem resourceType{app::ResourceType::None, 0};
  bool isActive = false;

  bool IsEmpty() const { return resourceType.ResourceType == app::ResourceType::None; }
  void Take(const app::ShopItem& item);
  void Add(int count);
  void ShowCross(bool shown);
};

class PrizeInBoxLeavePopupController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  gui::Button* stayButton = nullptr;
  gui::Button* closeButton = nullptr;
  gui::Button* leaveButton = nullptr;
  gui::Text* descriptionText = nullptr;

  // What leaving takes: the round's collected rewards, and whether the round stands on a jester and was started.
  void SetupPopup(std::vector<app::ShopItem> items, bool jester, bool started);
  // Run by the buttons: back to the game popup, or away with the rewards (none on a jester).
  std::function<void()> onStay;
  std::function<void(const std::vector<app::ShopItem>& granted)> onLeave;

 protected:
  void Start() override;

 private:
  ui::UIEventManager* _uiEventManager = nullptr;
  std::vector<app::ShopItem> _items;
  bool _jester = false;
  bool _started = false;
  bool _wired = false;
};

}  // namespace tilvane::live_events
