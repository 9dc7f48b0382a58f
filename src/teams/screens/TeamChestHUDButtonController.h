// The team chest's button on the map's heads-up display: visible while the event is active or post-active,
// the countdown while active and the final chest not received, the opened mark once it is. Keys won since the
// last look fly in as a received-keys animation, run as a job of the map's idle state and at most once every
// 6 s (never with no keys to show, outside the active phase or after the final chest).
//
// A tap: nothing outside the event; the group-connection error without a connection or before the team
// feature is ready; the join popup outside a team; the activation popup before the chest was first entered;
// otherwise the chest's data is fetched and the main popup opens.
#pragma once
#include <memory>

#include "board/model/data/AnimationConfig.h"
#include "live_events/screens/EventButtonController.h"
#include "platform/core/Event.h"
#include "platform/rx/Subscription.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class CanvasGroup;
class Text;
}  // namespace tilvane::gui
namespace tilvane::live_events {
class IPassButtonHost;
}
namespace tilvane::server {
class IErrorMessages;
class ServerData;
}  // namespace tilvane::server
namespace tilvane::ui {
class TimerController;
}

namespace tilvane::teams {

class ITeamChestPopups;
class TeamChestData;
class TeamChestManager;
class TeamGeneralData;

class TeamChestHUDButtonController final : public live_events::EventButtonController {
 public:
  static constexpr float ReceivedKeysCooldownSeconds = 6.0f;

  void Inject(di::Injector& in) override;

  // Set with the view.
  ui::TimerController* timerController = nullptr;
  engine::GameObject* activeMode = nullptr;
  engine::GameObject* postActiveMode = nullptr;
  engine::GameObject* openedMode = nullptr;
  gui::CanvasGroup* receivedKeys = nullptr;
  gui::Text* receivedKeysText = nullptr;
  board::AnimationConfig receivedKeysAnimation{0.3f, 0.2f, 60.0f};

  void OnClick() override;
  void SetActiveState() override;
  live_events::BaseLiveEventManager* GetLiveEventManager() override;
  void SetButtonUI();
  bool CanShowReceivedKeys() const;
  // Plays the animation when due; `onDone` runs when it ends, or at once when it does not play.
  void ShowReceivedKeys(std::function<void()> onDone);
  bool IsShowingReceivedKeys() const { return _isShowingRecievedKeys; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  TeamChestManager* _manager = nullptr;
  TeamChestData* _data = nullptr;
  TeamGeneralData* _teamGeneralData = nullptr;
  ITeamChestPopups* _popups = nullptr;
  live_events::IPassButtonHost* _jobs = nullptr;
  server::ServerData* _serverData = nullptr;
  server::IErrorMessages* _errorMessages = nullptr;
  rx::Subscription _timer;
  core::Event<>::Id _updateSubscription = 0;
  core::Event<>::Id _increaseSubscription = 0;
  bool _isActive = false;
  bool _isPostActive = false;
  bool _isShowingRecievedKeys = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::teams
