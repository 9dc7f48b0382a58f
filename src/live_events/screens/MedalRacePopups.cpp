/*
 * Runs the medal race's small popups: joining for free or for coins, restarting, and showing the
 * rules or what is still needed before the race starts. Start fills in texts and pictures once and
 * binds the buttons; a click then asks the manager to join or restart, and the rest of the work
 * happens in the callback it is given. Those success callbacks go through WhileAlive, which
 * depends on the shared token that OnDestroy switches off. The injected services are optional, so
 * they are tested for null before use.
 */
#include "live_events/screens/MedalRacePopups.h"

#include "app/config/MedalRaceConfig.h"
#include "app/text/StringDatabase.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/ShopOpenSource.h"
#include "economy/shop/ShopStateManager.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/screens/IMedalRaceMapFlow.h"
#include "live_events/screens/MissionLeagueScreenText.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/text/Format.h"
#include "storage/CoreGameData.h"
#include "storage/MedalRaceData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::live_events {

// ---- shared

void MedalRacePopupBase::Inject(di::Injector& in) {
  in.Optional(_medalRaceManager)
      .Optional(_config)
      .Optional(_playerPrefsManager)
      .Optional(_strings)
      .Optional(_uiEventManager)
      .Optional(_flow);
}

// Pending answers hold only a weak reference to this token, so they see false even while the
// object itself still exists. An override must call this one, or late answers would run on a
// destroyed popup.
void MedalRacePopupBase::OnDestroy() { *_alive = false; }

std::string MedalRacePopupBase::Text(const app::LocalizationEntry& entry) const { return MissionLeagueText(_strings, entry); }

std::string MedalRacePopupBase::Title() const { return _medalRaceManager ? _medalRaceManager->GetTitle() : std::string{}; }

// Takes a missing button quietly, so a template may leave one out.
void MedalRacePopupBase::Bind(gui::Button* button, std::function<void()> action) {
  if (button == nullptr) return;
  if (_uiEventManager != nullptr)
    _uiEventManager->SetButtonListener(button, std::move(action));
  else
    button->onClick.Add(std::move(action));
}

std::function<void()> MedalRacePopupBase::WhileAlive(std::function<void()> action) {
  // Two checks are needed: lock fails once the popup's memory is gone, and a false token means it
  // was destroyed but not yet freed. The lambda must not hold a shared_ptr, which would keep the
  // token alive after the popup.
  return [alive = std::weak_ptr<bool>(_alive), action = std::move(action)] {
    if (auto token = alive.lock(); token && *token) action();
  };
}

// `startPopup` picks which pair of fields is read from the row, the start popup's or the info
// popup's. An empty sprite name or caption leaves what the template shows, and image and text are
// handled independently.
void MedalRacePopupBase::SetPrize(const app::MedalRaceLeaderboardReward* row, gui::Image* image, gui::Text* text,
                                  bool startPopup) {
  if (row == nullptr) return;
  const std::string& sprite = startPopup ? row->startPopupPrizeImage : row->infoPopupPrizeImage;
  if (image != nullptr && !sprite.empty()) image->sprite = sprite;
  if (text == nullptr) return;
  const std::string caption = Text(startPopup ? row->startPopupPrizeText : row->infoPopupPrizeText);
  if (!caption.empty()) text->SetText(caption);
}

// ---- pre-activation

void MedalRacePreActivationPopupController::Start() {
  Bind(continueButton, [this] { ClosePopup(); });
  const std::string title = Title();
  if (titleText != nullptr) titleText->SetPlainText(title);
  if (descriptionText == nullptr || _config == nullptr) return;
  // Without a saved record the level counts as 0, so any positive minimum level leads to the level
  // text.
  const int level = _playerPrefsManager && _playerPrefsManager->CoreGameData ? _playerPrefsManager->CoreGameData->CurrentLevel() : 0;
  // With a minimum of 30, level 29 gets the level text naming 30, while level 30 gets the time
  // text.
  if (level < _config->activationMinLevel) {
    descriptionText->SetText(text::Format(Text(levelRemainingLocalizedString), title, _config->activationMinLevel));
  } else {
    // Read once, so the text does not count down while the popup is open.
    const auto remaining = _medalRaceManager ? _medalRaceManager->RemainingTime.Value() : std::chrono::seconds::zero();
    descriptionText->SetText(text::Format(Text(timeRemainingLocalizedString), title, PreActivationRemainingText(remaining)));
  }
}

// ---- activation (the free start)

void MedalRaceActivationPopupController::Start() {
  Bind(startButton, [this] { OnStartButtonClicked(); });
  if (_medalRaceManager == nullptr) return;
  // The handler captures this popup, so the subscription must end with it; OnDestroy disposes of
  // it.
  _subscriptions.Add(_medalRaceManager->RemainingTime.Subscribe([this](const std::chrono::seconds& remaining) {
    if (timerController) timerController->Setup(remaining);
  }));
  SetPrize(_medalRaceManager->GetLotteryReward(), lotteryPrizeImage, lotteryPrizeText, true);
  // Places count from 1 and the arrays from 0: place 3 fills slot 2.
  for (int place = 1; place <= 3; ++place)
    SetPrize(_medalRaceManager->GetRankingRewards(place), placePrizeImages[place - 1], placePrizeTexts[place - 1], true);
}

void MedalRaceActivationPopupController::OnDestroy() {
  _subscriptions.Dispose();
  // Still needed after the disposal, because the base switches off the token that guards a pending
  // join answer.
  MedalRacePopupBase::OnDestroy();
}

void MedalRaceActivationPopupController::OnStartButtonClicked() {
  if (_medalRaceManager == nullptr) return;
  if (_uiEventManager) _uiEventManager->StartLoading();
  // The success answer uses members and so needs the guard; the failure answer captures nothing
  // and can run at any time.
  _medalRaceManager->OnPaidCompetitionPrice(
      WhileAlive([this] {
        if (_uiEventManager) _uiEventManager->FinishLoading();
        if (_playerPrefsManager && _playerPrefsManager->MedalRaceData)
          _playerPrefsManager->MedalRaceData->SetPaidCompetitionCoin(true);
        // The kind is asked for after the joined flag is stored, so the manager answers for a
        // player who has joined.
        if (_flow) _flow->ShowPopup(_medalRaceManager->GetCurrentPopupKind());
        ClosePopup();
        core::Log::Info(JoinedLog);
      }),
      [] { core::Log::Info(JoinFailedLog); });
}

// ---- paid start

void MedalRaceStartPopupController::Inject(di::Injector& in) {
  MedalRacePopupBase::Inject(in);
  // The callback is the argument passed to the factory, so its type must match the one in the
  // Factory declaration.
  in.Arg(_onSuccess).Optional(_resourceManager).Optional(_shopStateManager);
}

void MedalRaceStartPopupController::Start() {
  Bind(payButton, [this] { OnPayButtonClicked(); });
  // Kept in a member so that the price shown, the balance check and the coins taken all use the
  // same number.
  _price = _medalRaceManager ? _medalRaceManager->GetMedalRaceLeagueRequiredCoinNumber() : 0;
  if (priceText != nullptr) priceText->SetText(std::to_string(_price));
  if (mainText != nullptr) mainText->SetText(text::Format(Text(mainTextLocalizedString), _price, Title()));
}

void MedalRaceStartPopupController::OnPayButtonClicked() {
  if (_medalRaceManager == nullptr) return;
  // A balance equal to the price is enough: at a price of 100, 99 coins open the shop and 100
  // join. Without a resource manager the player is treated as short of coins.
  if (_resourceManager == nullptr || _resourceManager->CurrentPlayerCoin() < _price) {
    if (_shopStateManager) _shopStateManager->OpenShopOnDemand(economy::ShopOpenSource::MedalRaceActivation);
    ClosePopup();
    return;
  }
  if (_uiEventManager) _uiEventManager->StartLoading();
  _medalRaceManager->OnPaidCompetitionPrice(
      WhileAlive([this] {
        if (_uiEventManager) _uiEventManager->FinishLoading();
        // Coins are taken in the success answer, so a failed join costs nothing.
        if (_resourceManager) _resourceManager->Buy(_price, economy::ShopOpenSource::MedalRaceActivation);
        if (_playerPrefsManager && _playerPrefsManager->MedalRaceData)
          _playerPrefsManager->MedalRaceData->SetPaidCompetitionCoin(true);
        // Copied to a local because closing may end this popup and its members; after ClosePopup
        // only the copy is used.
        auto onSuccess = _onSuccess;
        ClosePopup();
        if (onSuccess) onSuccess();
        core::Log::Info(JoinedLog);
      }),
      [] { core::Log::Info(JoinFailedLog); });
}

// ---- info

void MedalRaceInfoPopupController::Start() {
  if (_config == nullptr) return;
  const std::string title = Title();
  const std::string lotteryDate =
      _playerPrefsManager && _playerPrefsManager->MedalRaceData ? _playerPrefsManager->MedalRaceData->LotteryDate() : std::string{};
  if (titleText) titleText->SetText(text::Format(Text(titleLocalizedString), title));
  if (firstLineText) firstLineText->SetText(text::Format(Text(firstLineLocalizedString), _config->medalRaceTotalLevels));
  if (restartText) restartText->SetText(text::Format(Text(restartLocalizedString), _config->restartMinLevel));
  if (lotteryDateText) lotteryDateText->SetText(text::Format(Text(lotteryDateLocalizedString), lotteryDate, title));
  const app::MedalRaceRewardWinLevel& normal = _config->normalLevelReward;
  // The order must match the slots of `ticketTexts`, and there must be at least as many entries,
  // since the loop below runs to that array's size.
  const int tickets[] = {normal.firstTryTickets, normal.secondTryTickets, normal.thirdTryTickets, normal.forthOrSoTryTickets};
  for (std::size_t i = 0; i < ticketTexts.size(); ++i)
    if (ticketTexts[i]) ticketTexts[i]->SetText(std::to_string(tickets[i]));
  if (_medalRaceManager == nullptr) return;
  SetPrize(_medalRaceManager->GetLotteryReward(), lotteryPrizeImage, lotteryPrizeText, false);
  // First place has a picture but no caption here, hence the null text.
  SetPrize(_medalRaceManager->GetRankingRewards(1), firstPrizeImage, nullptr, false);
}

// ---- restart

void MedalRaceRestartPopupController::Inject(di::Injector& in) {
  MedalRacePopupBase::Inject(in);
  in.Arg(_onSuccess).Optional(_messages);
}

void MedalRaceRestartPopupController::Start() {
  Bind(restartButton, [this] { OnRestartButtonClicked(); });
  // The price is only displayed by this class; the click handlers neither check nor take coins.
  const int price = _config ? _config->restartPrice : 0;
  if (priceText) priceText->SetText(std::to_string(price));
  if (mainText) mainText->SetText(text::Format(Text(mainTextLocalizedString), Title(), price));
}

void MedalRaceRestartPopupController::OnRestartButtonClicked() {
  // With no message manager there is nobody to ask, so the restart goes ahead unconfirmed.
  if (_messages == nullptr) {
    Restart();
    return;
  }
  // The message's main button keeps the race (cancel), its second restarts.
  _messages->Show(ui::UIMessage::ShowMedalRaceRestartConfirmation, std::function<void()>(WhileAlive([this] { Restart(); })),
                  std::function<void()>(WhileAlive([this] { ClosePopup(); })));
}

void MedalRaceRestartPopupController::Restart() {
  if (_medalRaceManager == nullptr) return;
  _medalRaceManager->RestartMedalRace(WhileAlive([this] {
    auto onSuccess = _onSuccess;
    // Unlike the paid start, the opener's callback runs while this popup is still open, and the
    // close follows it.
    if (onSuccess) onSuccess();
    ClosePopup();
  }));
}

}  // namespace tilvane::live_events
