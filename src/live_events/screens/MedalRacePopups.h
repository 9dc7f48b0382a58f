// The medal race's small popups, each made by its factory from its template, every button bound with the
// 0.5 s re-press guard:
//  - pre-activation: the title; below `activationMinLevel` the level text with {0} the title and {1} the
//    level, else the time text with {0} the title and {1} the time left at opening (whole days from one day
//    on, else "05:07:09"); continue closes it.
//  - activation (the free start): the remaining time while it lives, the lottery's and places 1 to 3's
//    start pictures and texts; start joins under the loading overlay: on success the overlay ends, the
//    player has joined (paidCompetitionCoin), the map shows the popup the manager now names and this one
//    closes; on failure the overlay stays until its own time-out.
//  - paid start: the price P (GetMedalRaceLeagueRequiredCoinNumber) and the text with {0} P and {1} the
//    title. Too few coins opens the shop (source MedalRaceActivation) and closes without joining; else it
//    joins under the overlay, and only on success takes P coins, closes and runs the opener's callback.
//  - info: the rules with the number of levels, the restart level, the lottery's date and the title, the
//    four tickets of a normal level, and the lottery's and first place's info pictures.
//  - restart: the price and its text with {0} the title and {1} the price; restart asks for confirmation
//    (its main button keeps the race, its second restarts); the restart runs RestartMedalRace, whose success
//    runs the opener's callback and closes the popup.
// A picture or text whose prize row is missing is left as the template has it. Every join and restart
// answer that arrives after the popup went is dropped. Main thread only.
#pragma once
#include <array>
#include <functional>
#include <memory>

#include "app/config/LocalizationEntry.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/rx/CompositeDisposable.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
class StringDatabase;
struct MedalRaceConfig;
struct MedalRaceLeaderboardReward;
}  // namespace tilvane::app
namespace tilvane::economy {
class ResourceManager;
class ShopStateManager;
}  // namespace tilvane::economy
namespace tilvane::gui {
class Button;
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class TimerController;
class UIEventManager;
class UIMessageManager;
}  // namespace tilvane::ui

namespace tilvane::live_events {

class IMedalRaceMapFlow;
class MedalRaceManager;

// What every medal race popup holds: the manager, its configuration, the saved record and the texts.
class MedalRacePopupBase : public ui::PopupController, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

  static constexpr const char* JoinedLog = "MedalRace: Just joined the competition";
  static constexpr const char* JoinFailedLog = "MedalRace: Failed to join the competition";

 protected:
  void OnDestroy() override;
  std::string Text(const app::LocalizationEntry& entry) const;
  std::string Title() const;
  // Binds `button` to `action` with the re-press guard (a plain listener without the UI event manager).
  void Bind(gui::Button* button, std::function<void()> action);
  // `action` only while this popup lives.
  std::function<void()> WhileAlive(std::function<void()> action);
  void SetPrize(const app::MedalRaceLeaderboardReward* row, gui::Image* image, gui::Text* text, bool startPopup);

  MedalRaceManager* _medalRaceManager = nullptr;
  const app::MedalRaceConfig* _config = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::StringDatabase* _strings = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  IMedalRaceMapFlow* _flow = nullptr;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class MedalRacePreActivationPopupController final : public MedalRacePopupBase {
 public:
  class Factory : public di::PlaceholderFactory<MedalRacePreActivationPopupController*> {};
  gui::Text* titleText = nullptr;
  gui::Text* descriptionText = nullptr;
  gui::Button* continueButton = nullptr;
  app::LocalizationEntry levelRemainingLocalizedString;
  app::LocalizationEntry timeRemainingLocalizedString;

 protected:
  void Start() override;
};

class MedalRaceActivationPopupController final : public MedalRacePopupBase {
 public:
  class Factory : public di::PlaceholderFactory<MedalRaceActivationPopupController*> {};
  ui::TimerController* timerController = nullptr;
  gui::Button* startButton = nullptr;
  gui::Image* lotteryPrizeImage = nullptr;
  gui::Text* lotteryPrizeText = nullptr;
  std::array<gui::Image*, 3> placePrizeImages{};
  std::array<gui::Text*, 3> placePrizeTexts{};

  void OnStartButtonClicked();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  rx::CompositeDisposable _subscriptions;
};

class MedalRaceStartPopupController final : public MedalRacePopupBase {
 public:
  class Factory : public di::PlaceholderFactory<MedalRaceStartPopupController*, std::function<void()>> {};
  void Inject(di::Injector& in) override;
  gui::Text* priceText = nullptr;
  gui::Text* mainText = nullptr;
  gui::Button* payButton = nullptr;
  app::LocalizationEntry mainTextLocalizedString;

  void OnPayButtonClicked();
  int Price() const { return _price; }

 protected:
  void Start() override;

 private:
  std::function<void()> _onSuccess;
  economy::ResourceManager* _resourceManager = nullptr;
  economy::ShopStateManager* _shopStateManager = nullptr;
  int _price = 0;
};

class MedalRaceInfoPopupController final : public MedalRacePopupBase {
 public:
  class Factory : public di::PlaceholderFactory<MedalRaceInfoPopupController*> {};
  gui::Text* titleText = nullptr;
  gui::Text* firstLineText = nullptr;
  gui::Text* restartText = nullptr;
  gui::Text* lotteryDateText = nullptr;
  // Gold, silver, bronze and the fourth medal's tickets.
  std::array<gui::Text*, 4> ticketTexts{};
  gui::Image* lotteryPrizeImage = nullptr;
  gui::Text* lotteryPrizeText = nullptr;
  gui::Image* firstPrizeImage = nullptr;
  app::LocalizationEntry titleLocalizedString;
  app::LocalizationEntry firstLineLocalizedString;
  app::LocalizationEntry restartLocalizedString;
  app::LocalizationEntry lotteryDateLocalizedString;

 protected:
  void Start() override;
};

class MedalRaceRestartPopupController final : public MedalRacePopupBase {
 public:
  class Factory : public di::PlaceholderFactory<MedalRaceRestartPopupController*, std::function<void()>> {};
  void Inject(di::Injector& in) override;
  gui::Text* priceText = nullptr;
  gui::Text* mainText = nullptr;
  gui::Button* restartButton = nullptr;
  app::LocalizationEntry mainTextLocalizedString;

  void OnRestartButtonClicked();
  // The confirmation's restart answer.
  void Restart();

 protected:
  void Start() override;

 private:
  std::function<void()> _onSuccess;
  ui::UIMessageManager* _messages = nullptr;
};

}  // namespace tilvane::live_events
