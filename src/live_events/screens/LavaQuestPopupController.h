// The lava quest's popup: one view per LavaQuestState. In a match it stands the player and the opponents on
// the platform of the last level seen and, once per new result, plays that step: the group jumps to the next
// platform, the eliminated fall into the lava and the platform left behind sinks (none behind the first
// level); a popup opened after several unseen results plays the last one only. At most twice
// `visualizaMinCount` opponents stand when nothing new is shown; during a step at most that many standing and
// that many falling. A won match shares the pool among the survivors, shown alone or with the others; its
// collect shows the coins on the rewards screen and grants them when the player has collected them.
//
// Start opens a match-making, whose found opponents appear one by one; the result views lead to the cool-down,
// whose timer reopens the match. Every delay ends with the popup; main thread only.
#pragma once
#include <map>
#include <vector>

#include "app/config/LocalizationEntry.h"
#include "live_events/screens/LavaQuestViews.h"
#include "live_events/screens/LiveEventPopupController.h"
#include "platform/core/Event.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"
#include "storage/LavaQuestBotData.h"
#include "storage/LavaQuestDataModel.h"
#include "ui/kit/RewardsCanvasController.h"

namespace tilvane::anim {
class ParticleSystem;
}
namespace tilvane::economy {
class RewardManager;
}
namespace tilvane::gui {
class CanvasGroup;
}
namespace tilvane::social {
class IProfileAvatars;
class ProfileAvatarManager;
}  // namespace tilvane::social
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class TimerController;
}

namespace tilvane::live_events {

class LavaQuestTutorialRelay;
class LavaQuestManager;

class LavaQuestPopupController final : public LiveEventPopupController {
 public:
  static constexpr const char* FactoryId = "LavaQuest";
  static constexpr float ResultDelay = 1.0f;
  static constexpr float PlayersCountSeconds = 1.0f;
  static constexpr float MatchMakeStartDelay = 1.5f;

  void Inject(di::Injector& in) override;

  // The facade: one view per state, the prize banners and the result views.
  std::map<storage::LavaQuestState, engine::GameObject*> stateViews;
  std::vector<gui::Text*> prizeAmountBanners;
  gui::Text* totalLevels = nullptr;
  gui::Text* totalPlayers = nullptr;
  std::vector<LavaQuestUserController*> matchMakeStateUsers;
  engine::GameObject* singleWinMode = nullptr;
  engine::GameObject* multipleWinMode = nullptr;
  gui::Text* sharedPrizeText = nullptr;
  gui::Text* multipleWinStateText = nullptr;
  app::LocalizationEntry winStateLocalizedString;
  engine::Transform* multipleWinnersContainer = nullptr;
  gui::Text* miniPanelDescription = nullptr;
  app::LocalizationEntry level0Text;
  app::LocalizationEntry levelNot0Text;
  app::LocalizationEntry lostDescriptionText;
  // The popup's own parts.
  engine::GameObject* blocker = nullptr;
  gui::Button* startButton = nullptr;
  // The rectangle the quest's tutorial points at (the info button).
  gui::RectTransform* infoButtonInTutorial = nullptr;
  gui::Button* matchMakeButton = nullptr;
  gui::Button* winContinueButton = nullptr;
  gui::Button* loseContinueButton = nullptr;
  std::vector<gui::Button*> closeButtons;
  std::vector<ui::TimerController*> timerControllers;
  std::vector<LavaQuestUserController*> playerAvatars;
  std::vector<LavaQuestPlatformController*> platforms;
  gui::Text* level = nullptr;
  gui::Text* players = nullptr;
  gui::Text* matchMakePlayersText = nullptr;
  ui::TimerController* coolDownTimerController = nullptr;
  gui::CanvasGroup* canvasGroup = nullptr;
  engine::Transform* foregroundPlatform = nullptr;
  anim::ParticleSystem* effects = nullptr;

  LavaQuestUserController* PlayerFigure() const { return _player; }
  // The opponents' figures on the platforms, with the level their opponent fell at (0 while standing).
  struct Opponent {
    LavaQuestUserController* view = nullptr;
    LavaQuestBotData bot;
  };
  const std::vector<Opponent>& Opponents() const { return _opponents; }
  const std::vector<LavaQuestUserController*>& Winners() const { return _winners; }
  bool IsAnimating() const { return _animating; }

  void OnWinContinueClicked();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Update() override;
  void Bind(gui::Button* button, std::function<void()> action);
  // A template with too few platforms for the quest's levels, or a platform without lava points, is logged.
  void CheckLayout() const;
  void Setup();
  void SetupCompetition();
  void MakeFigures();
  void Progression();
  void BringDataUpToDate();
  void SetupWin();
  void DestroyFigures();
  void PlayMatchMake();
  LavaQuestUserController* MakeFigure(engine::Transform* parent, const std::string& avatar, const char* skin);
  const char* PlayerSkin() const;
  std::string Text(const app::LocalizationEntry& entry) const;
  void Later(float seconds, std::function<void()> action);
  void MoveTo(LavaQuestUserController& figure, engine::Transform& target, engine::Vector3 offset, bool front);

  LavaQuestManager* _manager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  social::IProfileAvatars* _avatars = nullptr;
  social::ProfileAvatarManager* _avatarManager = nullptr;
  economy::RewardManager* _rewardManager = nullptr;
  LavaQuestUserController::Factory* _userFactory = nullptr;
  ui::RewardsCanvasController::Factory* _rewardsCanvas = nullptr;
  const app::StringDatabase* _text = nullptr;
  ui::UIEventManager* _events = nullptr;
  LavaQuestTutorialRelay* _tutorialHost = nullptr;
  LavaQuestUserController* _player = nullptr;
  std::vector<Opponent> _opponents;
  std::vector<LavaQuestUserController*> _winners;
  std::vector<tween::Tween> _tweens;
  core::Event<>::Id _stateSubscription = 0;
  core::Event<>::Id _foundSubscription = 0;
  bool _started = false;
  bool _animating = false;
  bool _collected = false;
  double _nextTimer = 0;
};

}  // namespace tilvane::live_events
