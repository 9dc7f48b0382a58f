/*
 * Shows the view of the quest's current state and, during a match, replays the step from the level
 * last seen to the level reached. Each state change runs Setup again; in a match that builds the
 * figures and starts Progression, a chain of delayed steps. The chain ends in BringDataUpToDate,
 * which stores the new level as seen and asks for the result once the match is over. Delays go
 * through Later and their handles, like those of the tweens, stay in _tweens until OnDestroy kills
 * them.
 */
#include "live_events/screens/LavaQuestPopupController.h"

#include <algorithm>
#include <string>

#include "app/config/LavaQuestConfigs.h"
#include "app/config/ShopItem.h"
#include "app/text/StringDatabase.h"
#include "economy/shop/RewardManager.h"
#include "live_events/lava_quest/LavaQuestManager.h"
#include "live_events/screens/ILavaQuestTutorialHost.h"
#include "live_events/screens/MissionLeagueScreenText.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/text/Format.h"
#include "platform/tween/Tweens.h"
#include "social/IProfileAvatars.h"
#include "social/ProfileAvatarManager.h"
#include "storage/LavaQuestData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

namespace {
using State = storage::LavaQuestState;
constexpr float FadeInSeconds = 0.25f;
constexpr float MatchMakeButtonSeconds = 0.5f;
constexpr float TimerInterval = 0.25f;

std::string Count(int value) { return text::FormatNumber(static_cast<std::int64_t>(value)); }
}  // namespace

void LavaQuestPopupController::Inject(di::Injector& in) {
  LiveEventPopupController::Inject(in);
  in.Optional(_manager)
      .Optional(_playerPrefsManager)
      .Optional(_avatars)
      .Optional(_avatarManager)
      .Optional(_rewardManager)
      .Optional(_userFactory)
      .Optional(_rewardsCanvas)
      .Optional(_text)
      .Optional(_events)
      .Optional(_tutorialHost);
}

// A missing button is skipped, so a template may leave out the ones it does not need. Start calls
// this once for each button.
void LavaQuestPopupController::Bind(gui::Button* button, std::function<void()> action) {
  if (button == nullptr) return;
  if (_events)
    _events->SetButtonListener(button, std::move(action), true, 0.5f);
  else
    button->onClick.Add(std::move(action));
}

std::string LavaQuestPopupController::Text(const app::LocalizationEntry& entry) const { return MissionLeagueText(_text, entry); }

// The reference is tested when the delay ends, so an action may capture this: it is dropped if the
// popup has gone by then. The handle is kept as well, for OnDestroy to kill.
void LavaQuestPopupController::Later(float seconds, std::function<void()> action) {
  const engine::Ref<LavaQuestPopupController> self(this);
  _tweens.push_back(tween::DelayedCall(seconds, [self, action = std::move(action)] {
    if (self) action();
  }));
}

void LavaQuestPopupController::CheckLayout() const {
  if (_manager == nullptr) return;
  // Platform 0 is the start and each level has one of its own, so 7 levels need 8 platforms. A
  // mismatch is logged and the popup still runs.
  const int needed = _manager->Config().levelsCount + 1;
  if (static_cast<int>(platforms.size()) < needed)
    core::Log::Error("[LavaQuestPopup]: the template \"" + gameObject().Name() + "\" has " + std::to_string(platforms.size()) +
                     " platforms; its platforms need levelsCount + 1 (" + std::to_string(needed) + ")");
  for (std::size_t i = 0; i < platforms.size(); ++i)
    if (platforms[i]->lavaPoints.empty())
      core::Log::Error("[LavaQuestPopup]: the template \"" + gameObject().Name() + "\": platforms[" + std::to_string(i) +
                       "].lavaPoints is empty");
}

void LavaQuestPopupController::Start() {
  // OnEnable does nothing until this is set. Start then calls it by hand at the end, so the first
  // Setup comes after the buttons are bound.
  _started = true;
  CheckLayout();
  Bind(startButton, [this] {
    if (_manager) _manager->StartMatchMake();
  });
  Bind(matchMakeButton, [this] {
    if (_manager) _manager->StartMatch();
  });
  Bind(winContinueButton, [this] { OnWinContinueClicked(); });
  Bind(loseContinueButton, [this] {
    if (_manager) _manager->ResultContinueClicked();
  });
  for (gui::Button* close : closeButtons) Bind(close, [this] { ClosePopup(); });
  OnEnable();
}

void LavaQuestPopupController::OnEnable() {
  // A state id other than 0 means both events are subscribed already, so a second call adds
  // nothing.
  if (!_started || _manager == nullptr || _stateSubscription) return;
  _stateSubscription = _manager->OnStateChanged.Add([this] { Setup(); });
  _foundSubscription = _manager->OnFoundOpponents.Add([this] { Later(MatchMakeStartDelay, [this] { PlayMatchMake(); }); });
  // Changes made while the popup was disabled reached no listener, so the view is set up afresh at
  // each enable.
  Setup();
}

void LavaQuestPopupController::OnDisable() {
  // Both ids are set together in OnEnable, so testing one is enough.
  if (_manager && _stateSubscription) {
    _manager->OnStateChanged.Remove(_stateSubscription);
    _manager->OnFoundOpponents.Remove(_foundSubscription);
  }
  _stateSubscription = _foundSubscription = 0;
}

void LavaQuestPopupController::OnDestroy() {
  // Dropping the events first keeps a state change from starting new tweens while the old ones are
  // killed. It does no harm if the popup was disabled before, as the ids are then 0.
  OnDisable();
  for (tween::Tween& t : _tweens) t.Kill();
  _tweens.clear();
}

void LavaQuestPopupController::Update() {
  LiveEventPopupController::Update();
  // The timers are written at most once every 0.25 s: after an update at 10.0 the next comes at
  // 10.25 or later.
  if (_manager == nullptr || core::Time::CurrentTime() < _nextTimer) return;
  _nextTimer = core::Time::CurrentTime() + TimerInterval;
  const std::chrono::seconds left = _manager->GetRemainingTime();
  for (ui::TimerController* timer : timerControllers) timer->Setup(left);
  if (_manager->GetGameState() == State::CoolDown && coolDownTimerController)
    coolDownTimerController->Setup(_manager->GetCoolDownRemainingTime());
}

// Gold needs both the settings and the avatar manager; if one is missing the player is Blue. Bots
// are given Gold or Red, so Blue marks the player alone.
const char* LavaQuestPopupController::PlayerSkin() const {
  const storage::SettingsData* settings = _playerPrefsManager ? _playerPrefsManager->SettingsData : nullptr;
  const bool golden = settings && _avatarManager && _avatarManager->IsGoldenAvatar(settings->AvatarUrl());
  return golden ? LavaQuestUserController::Gold : LavaQuestUserController::Blue;
}

// Returns null when no figure can be made, and callers then go on without it. Without an avatar
// service the figure still gets its skin.
LavaQuestUserController* LavaQuestPopupController::MakeFigure(engine::Transform* parent, const std::string& avatar,
                                                              const char* skin) {
  if (_userFactory == nullptr || !_userFactory->CanCreate()) return nullptr;
  LavaQuestUserController* figure = _userFactory->Create();
  if (figure == nullptr) return nullptr;
  if (parent) figure->transform().SetParent(parent, false);
  if (figure->avatarController && _avatars) _avatars->SetupProfileAvatar(*figure->avatarController, avatar);
  figure->SetSkin(skin);
  return figure;
}

void LavaQuestPopupController::Setup() {
  if (_manager == nullptr || _manager->Data() == nullptr) return;
  if (canvasGroup) {
    canvasGroup->alpha = 0.0f;
    _tweens.push_back(gui::DOFade(*canvasGroup, 1.0f, FadeInSeconds));
  }
  const State state = _manager->GetGameState();
  // A view whose state is not the current one is switched off, so states sharing no view cannot
  // show together.
  for (auto& [viewState, view] : stateViews)
    if (view) view->SetActive(viewState == state);
  const std::string pool = Count(_manager->SegmentConfig().rewardCount);
  for (gui::Text* banner : prizeAmountBanners) banner->SetText(pool);
  const storage::SettingsData* settings = _playerPrefsManager ? _playerPrefsManager->SettingsData : nullptr;
  for (LavaQuestUserController* figure : playerAvatars) {
    if (figure->avatarController && _avatars && settings) _avatars->SetupProfileAvatar(*figure->avatarController, settings->AvatarUrl());
    figure->SetSkin(PlayerSkin());
  }
  if (state == State::InCompetition) {
    SetupCompetition();
  } else if (state == State::WinMode) {
    SetupWin();
    // The match's figures are cleared once a result shows. The winners made by SetupWin are kept
    // in a list of their own and are not touched.
    DestroyFigures();
  } else if (state == State::LoseMode) {
    DestroyFigures();
  }
}

void LavaQuestPopupController::SetupCompetition() {
  storage::LavaQuestData& data = *_manager->Data();
  const app::LavaQuestConfigs& config = _manager->Config();
  // The first match shown points at the rules; their popup opens when the player taps on.
  if (_tutorialHost != nullptr && infoButtonInTutorial != nullptr && _tutorialHost->HasLavaQuestTutorial()) {
    // The host keeps this callback past the call, so it holds a reference and does nothing if the
    // popup is gone when the player taps.
    _tutorialHost->StartLavaQuestTutorial(*infoButtonInTutorial, [popup = engine::Ref<LavaQuestPopupController>(*this)] {
      if (LavaQuestPopupController* open = popup.Get()) open->OnInfoButtonClick();
    });
  }
  // At most one step is played: a popup opened late starts from the step before the last.
  if (data.Level() - data.LastSeenLevel() > 1) data.SetLastSeenLevel(data.Level() - 1);
  // A loss comes before the level: a player who lost at level 3 gets the lost text, not the one
  // for a level above 0.
  if (miniPanelDescription)
    miniPanelDescription->SetText(Text(data.HasLost() ? lostDescriptionText : data.Level() != 0 ? levelNot0Text : level0Text));
  // The labels start from what was last seen and Progression moves them on. With level 4 reached
  // and 1 last seen, the seen level is first raised to 3, so the label reads 3 and then 4.
  if (level) level->SetText(std::to_string(data.LastSeenLevel()));
  if (players) players->SetText(std::to_string(data.LastSeenPlayersCount()));
  if (totalLevels) totalLevels->SetText(std::to_string(config.levelsCount));
  if (totalPlayers) totalPlayers->SetText(std::to_string(config.botsCount + 1));
  // Platforms below the last seen level are already gone: with 3 last seen, 1 and 2 are empty and
  // 3 onwards are idle. Platform 0, the start, is left as it is.
  for (std::size_t i = 1; i < platforms.size(); ++i)
    platforms[i]->Play(static_cast<int>(i) < data.LastSeenLevel() ? std::string(LavaQuestAnimationNames::Empty)
                                                                  : LavaQuestAnimationNames::Idle + std::to_string(i));
  MakeFigures();
  Progression();
}

void LavaQuestPopupController::DestroyFigures() {
  if (_player) engine::Destroy(_player->gameObject());
  // Cleared along with the list below, because delayed steps look at both and would otherwise
  // reach destroyed figures.
  _player = nullptr;
  for (Opponent& opponent : _opponents)
    if (opponent.view) engine::Destroy(opponent.view->gameObject());
  _opponents.clear();
}

// Builds the crowd on the platform last seen, before anyone jumps. When a step is to be played,
// standing and falling bots are capped apart, so a large group of one kind cannot crowd out the
// other: with a cap of 10 there are at most 10 of each. With nothing new to show, the first 20
// bots are looked at without that split.
void LavaQuestPopupController::MakeFigures() {
  DestroyFigures();
  storage::LavaQuestData& data = *_manager->Data();
  const app::LavaQuestConfigs& config = _manager->Config();
  if (platforms.empty()) return;
  // Kept inside the list, so a template with too few platforms uses its last one.
  const int seen = std::clamp(data.LastSeenLevel(), 0, static_cast<int>(platforms.size()) - 1);
  engine::Transform* area = platforms[static_cast<std::size_t>(seen)]->standingArea;
  const int current = data.Level();
  const float x = current == 0 ? config.avatarFirstPlatformXThreshold : config.avatarInMatchPositionXThreshold;
  const int cap = static_cast<int>(config.visualizaMinCount);
  // The last level does not count as nothing new even when seen, so its bots go through the
  // separate caps.
  const bool nothingNew = data.LastSeenLevel() == current && current != config.levelsCount;
  int made = 0, standing = 0, falling = 0;
  const std::vector<LavaQuestBotData>& bots = data.Bots();
  for (std::size_t i = 0; i < bots.size(); ++i) {
    const LavaQuestBotData& bot = bots[i];
    if (nothingNew && static_cast<int>(i) >= 2 * cap) break;
    if (bot.hasLost && bot.lostLevel < current) continue;  // fell before this level
    if (!nothingNew) {
      const bool fallsNow = bot.hasLost && bot.lostLevel == current;
      int& shown = fallsNow ? falling : standing;
      // Goes on rather than stopping, since the other group may still have room.
      if (shown >= cap) continue;
      ++shown;
    }
    LavaQuestUserController* figure =
        MakeFigure(area, std::to_string(bot.avatarId), bot.hasGoldFrame ? LavaQuestUserController::Gold : LavaQuestUserController::Red);
    if (figure == nullptr) continue;
    ++made;
    // The height grows with the number of figures made, not with the bot's index, so skipped bots
    // leave no gaps.
    figure->transform().SetLocalPosition({core::Random::Range(-x, x), made * config.avatarInMatchPositionYThreshold, 0});
    figure->transform().SetLocalScale({config.avatarInMatchScale, config.avatarInMatchScale, 1});
    // Later bots go behind earlier ones, and the player, added last, stands in front of them all.
    figure->transform().SetAsFirstSibling();
    _opponents.push_back({figure, bot});
  }
  const storage::SettingsData* settings = _playerPrefsManager ? _playerPrefsManager->SettingsData : nullptr;
  _player = MakeFigure(area, settings ? settings->AvatarUrl() : std::string(), PlayerSkin());
  if (_player) {
    _player->transform().SetLocalPosition({0, 0, 0});
    _player->transform().SetLocalScale({config.avatarInMatchScale, config.avatarInMatchScale, 1});
    _player->transform().SetAsLastSibling();
  }
}

// Puts the figure under the foreground platform, in front of or behind the others there, and then
// moves it to the target's position plus the offset. The move lasts jumpDelay, the same time the
// steps of Progression wait, so the next group sets off as this one lands.
void LavaQuestPopupController::MoveTo(LavaQuestUserController& figure, engine::Transform& target, engine::Vector3 offset,
                                      bool front) {
  if (foregroundPlatform) {
    figure.transform().SetParent(foregroundPlatform, true);
    if (front)
      figure.transform().SetAsLastSibling();
    else
      figure.transform().SetAsFirstSibling();
  }
  _tweens.push_back(gui::DOMove(figure.transform(), target.Position() + offset, _manager->Config().jumpDelay));
}

void LavaQuestPopupController::Progression() {
  _manager->UpdateHud();
  storage::LavaQuestData& data = *_manager->Data();
  const app::LavaQuestConfigs& config = _manager->Config();
  const int current = data.Level();
  // Level 0 or a level already seen has no step to play. If the last level was seen, the data is
  // still brought up to date, so a match that is over gets its result asked for again.
  if (current <= 0 || data.LastSeenLevel() == current) {
    if (data.LastSeenLevel() == config.levelsCount) {
      BringDataUpToDate();
      _manager->UpdateHud();
    }
    return;
  }
  if (platforms.empty()) return;
  _animating = true;
  // Taps stay blocked until the last step of the chain takes the blocker away.
  if (blocker) blocker->SetActive(true);
  // One value sets the length of a move and the gap between steps. At 0.5 s the player sets off at
  // 0.5, the standing opponents at 1.0, the falls begin at 1.5 and the count at 2.0. A group with
  // nobody to move adds no wait.
  const float j = config.jumpDelay;
  LavaQuestPlatformController* target = platforms[static_cast<std::size_t>(std::min<int>(current, static_cast<int>(platforms.size()) - 1))];
  // The player's jump (or fall), then the standing opponents' jump, then the falls, then the count and the sink.
  Later(j, [this, target, j, current] {
    storage::LavaQuestData& d = *_manager->Data();
    const float x = _manager->Config().avatarInMatchPositionXThreshold;
    const float y = _manager->Config().avatarInMatchPositionYThreshold;
    if (_player) {
      // A player who lost goes to a lava point instead of the standing area, with the matching
      // animation.
      if (d.HasLost()) {
        MoveTo(*_player, *target->NextLavaPoint(), {}, true);
        _player->PlayLose();
      } else if (target->standingArea) {
        MoveTo(*_player, *target->standingArea, {}, true);
        _player->PlayWin();
      }
    }
    Later(j, [this, target, j, x, y, current] {
      bool jumped = false;
      for (Opponent& opponent : _opponents) {
        // A lostLevel of 0 marks a bot still in the match. The copy kept with the figure is read
        // here, not the stored list.
        if (opponent.bot.lostLevel != 0 || !opponent.view || !target->standingArea) continue;
        MoveTo(*opponent.view, *target->standingArea, {core::Random::Range(-x, x), core::Random::Range(0.0f, y), 0}, false);
        opponent.view->PlayWin();
        jumped = true;
      }
      Later(jumped ? j : 0.0f, [this, target, j, x, y, current] {
        // The new level is written after the jumps, when those who made it have landed.
        if (level) level->SetText(std::to_string(current));
        int fell = 0;
        for (Opponent& opponent : _opponents) {
          // Bots still standing, or lost more than one level back, are passed over; the rest fall
          // now.
          if (opponent.bot.lostLevel == 0 || opponent.bot.lostLevel < current - 1 || !opponent.view) continue;
          ++fell;
          MoveTo(*opponent.view, *target->NextLavaPoint(),
                 {core::Random::Range(-x, x), core::Random::Range(0.0f, static_cast<float>(fell - 1) * y), 0}, true);
          opponent.view->PlayLose();
        }
        Later(fell > 0 ? j : 0.0f, [this, j, current] {
          storage::LavaQuestData& d = *_manager->Data();
          // Read before BringDataUpToDate, which overwrites the last seen count with the current
          // one.
          const int from = d.LastSeenPlayersCount();
          const int to = d.CurrentPlayersCount();
          gui::Text* count = players;
          _tweens.push_back(tween::Virtual<float>(static_cast<float>(from), static_cast<float>(to), PlayersCountSeconds,
                                                  [count](float value) {
                                                    if (count) count->SetText(std::to_string(static_cast<int>(std::lround(value))));
                                                  })
                                .OnComplete([this] {
                                  if (effects) effects->Play();
                                }));
          float wait = PlayersCountSeconds;
          // The platform just left sinks: on reaching level 4, platform 3 plays its lose
          // animation. On reaching level 1 the one left is the start, which stays.
          if (current != 1 && static_cast<std::size_t>(current - 1) < platforms.size()) {
            platforms[static_cast<std::size_t>(current - 1)]->Play(LavaQuestAnimationNames::Lose + std::to_string(current - 1));
            // The chain ends after the longer of the count and the sinking, so neither is cut
            // short.
            wait = std::max(wait, j);
          }
          Later(wait, [this] {
            // The data comes first, so HUD listeners told below already find the new level marked
            // as seen.
            BringDataUpToDate();
            if (blocker) blocker->SetActive(false);
            _animating = false;
            _manager->UpdateHud();
          });
        });
      });
    });
  });
}

void LavaQuestPopupController::BringDataUpToDate() {
  storage::LavaQuestData& data = *_manager->Data();
  data.SetLastSeenLevel(data.Level());
  data.SetLastSeenPlayersCount(data.CurrentPlayersCount());
  // The fallen are copied to a list of their own, so the bots are not removed while the loop walks
  // over them. The figures on screen keep their own copies.
  std::vector<LavaQuestBotData> fallen;
  for (const LavaQuestBotData& bot : data.Bots())
    if (bot.hasLost) fallen.push_back(bot);
  _manager->RemoveEliminatedBotsData(fallen);
  if (_manager->IsMatchOver()) Later(ResultDelay, [this] { _manager->ShowResult(); });
}

void LavaQuestPopupController::SetupWin() {
  storage::LavaQuestData& data = *_manager->Data();
  const int prize = _manager->GetPrizeAmount();
  if (sharedPrizeText) sharedPrizeText->SetText(Count(prize));
  // Setup may run again in the same state, so the winners of an earlier run are destroyed before
  // new ones are made.
  for (LavaQuestUserController* winner : _winners) engine::Destroy(winner->gameObject());
  _winners.clear();
  const bool alone = data.CurrentPlayersCount() <= 1;
  if (singleWinMode) singleWinMode->SetActive(alone);
  if (multipleWinMode) multipleWinMode->SetActive(!alone);
  if (alone) return;
  if (multipleWinStateText)
    multipleWinStateText->SetText(text::Format(Text(winStateLocalizedString), data.CurrentPlayersCount() - 1));
  for (const LavaQuestBotData& bot : data.Bots()) {
    if (bot.hasLost) continue;
    if (LavaQuestUserController* figure = MakeFigure(multipleWinnersContainer, std::to_string(bot.avatarId),
                                                     bot.hasGoldFrame ? LavaQuestUserController::Gold : LavaQuestUserController::Red))
      _winners.push_back(figure);
  }
}

void LavaQuestPopupController::OnWinContinueClicked() {
  if (_collected || _manager == nullptr) return;
  // Set before anything is granted, so a second tap cannot collect the prize twice.
  _collected = true;
  const std::vector<app::ShopItem> items{{app::ResourceType::Coin, _manager->GetPrizeAmount()}};
  // The callback may run after this popup has closed, so it holds the managers and the items and
  // not the popup.
  LavaQuestManager* manager = _manager;
  economy::RewardManager* rewards = _rewardManager;
  auto collected = [manager, rewards, items] {
    if (rewards) rewards->GrantRewards(items);
    manager->ResultWinContinueClicked();
  };
  ClosePopup();
  if (_rewardsCanvas && _rewardsCanvas->CanCreate())
    _rewardsCanvas->Create(items, std::move(collected));
  else
    collected();
}

void LavaQuestPopupController::PlayMatchMake() {
  const float step = _manager ? _manager->Config().matchMakeDelay : 0.0f;
  const int total = _manager ? _manager->Config().botsCount + 1 : 1;
  // With 10 figures and a step of 0.2 s the whole run takes 2 s: figure 0 grows at once, the last
  // at 1.8 s, and the count climbs from 1 to the full number over the same time.
  const float seconds = step * static_cast<float>(matchMakeStateUsers.size());
  if (blocker) blocker->SetActive(true);
  gui::Text* count = matchMakePlayersText;
  _tweens.push_back(tween::Virtual<float>(1.0f, static_cast<float>(total), seconds, [count](float value) {
    if (count) count->SetText(std::to_string(static_cast<int>(std::lround(value))));
  }));
  const std::vector<LavaQuestBotData> bots = _manager && _manager->Data() ? _manager->Data()->Bots() : std::vector<LavaQuestBotData>{};
  for (std::size_t i = 0; i < matchMakeStateUsers.size(); ++i) {
    LavaQuestUserController* figure = matchMakeStateUsers[i];
    // With fewer bots than figures, the extra ones keep the template's avatar and skin but still
    // grow with the rest.
    if (i < bots.size()) {
      if (figure->avatarController && _avatars) _avatars->SetupProfileAvatar(*figure->avatarController, std::to_string(bots[i].avatarId));
      figure->SetSkin(bots[i].hasGoldFrame ? LavaQuestUserController::Gold : LavaQuestUserController::Red);
    }
    Later(static_cast<float>(i) * step, [figure] { figure->ScaleUp(); });
  }
  Later(seconds, [this] {
    if (effects) effects->Play();
    // The button that starts the match grows in when the count is done, and the blocker goes at
    // the same moment.
    if (matchMakeButton) _tweens.push_back(gui::DOScale(matchMakeButton->transform(), 1.0f, MatchMakeButtonSeconds));
    if (blocker) blocker->SetActive(false);
  });
}

}  // namespace tilvane::live_events
