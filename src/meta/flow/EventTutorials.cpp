#include "meta/flow/EventTutorials.h"

#include <utility>

#include "live_events/screens/LuckyWheelPopUpController.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardData.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::meta::flow::tutorials {

void LuckyWheelTutorial::Inject(di::Injector& in) { InjectCommon(in); }

bool LuckyWheelTutorial::HasCondition() { return !_playerPrefsManager->RewardData->IsLuckyWheelTutorialDone(); }

void LuckyWheelTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  core::Log::Warning("[LuckyWheelTutorial]: ends early, started without the popup");
  EndEarly();
}

void LuckyWheelTutorial::StartTutorial(live_events::LuckyWheelPopUpController& popup) {
  _script.Stop();
  Unlisten();
  _onComplete = nullptr;
  _popup = engine::Ref<live_events::LuckyWheelPopUpController>(popup);
  TutorialCanvasController& canvas = CreateCanvas();
  if (ui::PopupUIController* frame = popup.GetPopupUIController())
    _closed = frame->Closed.Add(WhileAlive([this] { OnPopupClosed(); }));
  const meta::tutorials::LuckyWheelTutorialConfig& config = _tutorialConfigs->luckyWheelTutorialConfig;
  const auto wheel = [this]() { return _popup.Get(); };
  const auto hideStop = [wheel] {
    if (live_events::LuckyWheelPopUpController* popup = wheel(); popup != nullptr && popup->stopButton != nullptr)
      popup->stopButton->transform().SetLocalScale({0, 0, 0});
  };
  _script.Run(
      {{[this, wheel, hideStop, &config] {
          Canvas()->ShowBlurOverlay();
          if (live_events::LuckyWheelPopUpController* popup = wheel()) {
            if (popup->closeBlocker != nullptr) popup->closeBlocker->gameObject().SetActive(true);
            popup->EnableBackKey();
            popup->PlayCharactersIdle();
          }
          hideStop();
          ShowText(config.step1Text, config.step1TextPosition);
        },
        TutorialStepScript::Tap(canvas)},
       {[this, &config] { ShowText(config.step2Text, config.step2TextPosition); }, TutorialStepScript::Tap(canvas)},
       {[this, &config] { ShowText(config.step3Text, config.step3TextPosition); }, TutorialStepScript::Tap(canvas)},
       // The demonstration spin: the wheel refreshes without new fields and turns slowly; the player stops it
       // and collects its prize.
       {[this, wheel] {
          Canvas()->HideTextPanel();
          Canvas()->HideBlurOverlay();
          if (live_events::LuckyWheelPopUpController* popup = wheel()) {
            popup->SetUi(false);
            popup->SpinTheWheel(true);
          }
        },
        [this, wheel](std::function<void()> next) -> std::function<void()> {
          live_events::LuckyWheelPopUpController* popup = wheel();
          if (popup == nullptr) return nullptr;
          _prize = popup->OnTutorialPrizeCollected.Add(std::move(next));
          return [this, wheel] {
            if (live_events::LuckyWheelPopUpController* popup = wheel(); popup != nullptr && _prize != 0)
              popup->OnTutorialPrizeCollected.Remove(_prize);
            _prize = 0;
          };
        }},
       {[this, wheel, hideStop, &config] {
          hideStop();
          if (live_events::LuckyWheelPopUpController* popup = wheel()) {
            popup->PlayCharactersIdle();
            popup->SpinTheWheel(false);
          }
          Canvas()->ShowBlurOverlay();
          ShowText(config.step5Text, config.step5TextPosition);
        },
        TutorialStepScript::Tap(canvas)}},
      [this] { FinishTutorial(); });
}

void LuckyWheelTutorial::Unlisten() {
  live_events::LuckyWheelPopUpController* popup = _popup.Get();
  if (popup != nullptr && _closed != 0)
    if (ui::PopupUIController* frame = popup->GetPopupUIController()) frame->Closed.Remove(_closed);
  _closed = 0;
}

void LuckyWheelTutorial::OnPopupClosed() {
  _closed = 0;
  if (Canvas() == nullptr) return;
  _script.Stop();
  EndEarly();
}

void LuckyWheelTutorial::FinishTutorial() {
  _script.Stop();
  Unlisten();
  _playerPrefsManager->RewardData->SetIsLuckyWheelTutorialDone(true);
  if (live_events::LuckyWheelPopUpController* popup = _popup.Get()) {
    popup->EndTutorial();
    popup->EnableBackKey();
    if (popup->closeBlocker != nullptr) popup->closeBlocker->gameObject().SetActive(false);
  }
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideTextPanel();
    canvas->HideBlurOverlay();
  }
  DestroyCanvas();
  EndThroughManager();
}

}  // namespace tilvane::meta::flow::tutorials
