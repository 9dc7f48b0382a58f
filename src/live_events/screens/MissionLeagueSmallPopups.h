// The small popups of the mission leagues, twins for both generations:
//  - pre-activation (SquidGamePreActivationPopupController, NewSquidGamePreActivationPopupController): the
//    title; below `activeMinLevel` the level text with {0} the title and {1} the level, else the time text
//    with {0} the title and {1} the time left (whole days from one day on, else "05:07:09"), not refreshed
//    while open; the continue button closes it.
//  - activation / start (SquidGameActivationPopupController, NewSquidGameActivationPopupController): timer,
//    start prize pictures (title and description in the second generation); start marks the run's popup as
//    accepted, and the close then enters the league's map state; any other close returns the map to Default
//    and leaves it unaccepted, so it shows again next time. In the second generation a due icon tutorial
//    runs instead of opening the league.
//  - info (SquidGameInfoPopupController, NewSquidGameInfoPopupController): texts, the first generation's
//    prize pictures, and a video button that opens the run's VideoUrl only when it is an absolute http or
//    https address (the address comes from the server). The opener's close action runs when it closes.
// Main thread only.
#pragma once
#include <functional>
#include <memory>

#include "app/config/LocalizationEntry.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/rx/CompositeDisposable.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class TimerController;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::live_events {

class IMissionLeagueMapFlow;
class MissionLeagueScreenData;

class MissionLeaguePreActivationPopupController : public ui::PopupController, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  gui::Text* titleText = nullptr;
  gui::Text* descriptionText = nullptr;
  gui::Button* continueButton = nullptr;
  app::LocalizationEntry levelRemainingLocalizedString;
  app::LocalizationEntry timeRemainingLocalizedString;

  void SetData(MissionLeagueScreenData* data) { _data = data; }
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Start() override;
  MissionLeagueScreenData* _data = nullptr;

 private:
  ui::UIEventManager* _uiEventManager = nullptr;
};

class SquidGamePreActivationPopupController final : public MissionLeaguePreActivationPopupController {
 public:
  class Factory : public di::PlaceholderFactory<SquidGamePreActivationPopupController*> {};
  void Inject(di::Injector& in) override;
};

class NewSquidGamePreActivationPopupController final : public MissionLeaguePreActivationPopupController {
 public:
  class Factory : public di::PlaceholderFactory<NewSquidGamePreActivationPopupController*> {};
  void Inject(di::Injector& in) override;
};

class MissionLeagueActivationPopupController : public ui::PopupController, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  ui::TimerController* timerController = nullptr;
  gui::Text* titleText = nullptr;
  gui::Text* descriptionText = nullptr;
  app::LocalizationEntry descriptionLocalizedString;
  gui::Image* firstPrizeImage = nullptr;
  gui::Image* secondPrizeImage = nullptr;
  gui::Image* thirdPrizeImage = nullptr;
  gui::Button* startButton = nullptr;

  void SetData(MissionLeagueScreenData* data) { _data = data; }
  void SetFlow(IMissionLeagueMapFlow* flow) { _flow = flow; }
  void OnStartButtonClicked();
  void OnEnterComplete() override {}
  void OnClose() override;
  void OnCloseComplete() override {}

 protected:
  void Start() override;
  void OnDestroy() override { _subscriptions.Dispose(); }
  MissionLeagueScreenData* _data = nullptr;

 private:
  IMissionLeagueMapFlow* _flow = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  rx::CompositeDisposable _subscriptions;
  bool _openEvent = false;
};

class SquidGameActivationPopupController final : public MissionLeagueActivationPopupController {
 public:
  class Factory : public di::PlaceholderFactory<SquidGameActivationPopupController*> {};
  void Inject(di::Injector& in) override;
};

class NewSquidGameActivationPopupController final : public MissionLeagueActivationPopupController {
 public:
  class Factory : public di::PlaceholderFactory<NewSquidGameActivationPopupController*> {};
  void Inject(di::Injector& in) override;
};

class MissionLeagueInfoPopupController : public ui::PopupController, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  gui::Text* titleText = nullptr;
  gui::Text* subtitleText = nullptr;
  gui::Text* listTitleText = nullptr;
  app::LocalizationEntry subtitleString;
  app::LocalizationEntry listTitleString;
  gui::Button* videoButton = nullptr;
  gui::Image* firstRewardImage = nullptr;
  gui::Image* secondRewardImage = nullptr;
  gui::Image* thirdRewardImage = nullptr;

  // Runs once when the popup closes.
  void SetOnClose(std::function<void()> onClose) { _onClose = std::move(onClose); }
  void SetData(MissionLeagueScreenData* data) { _data = data; }
  void OnVideoButtonClicked();
  void OnEnterComplete() override {}
  void OnClose() override;
  void OnCloseComplete() override {}

 protected:
  void Start() override;
  MissionLeagueScreenData* _data = nullptr;

 private:
  ui::UIEventManager* _uiEventManager = nullptr;
  std::function<void()> _onClose;
};

class SquidGameInfoPopupController final : public MissionLeagueInfoPopupController {
 public:
  class Factory : public di::PlaceholderFactory<SquidGameInfoPopupController*> {};
  void Inject(di::Injector& in) override;
};

class NewSquidGameInfoPopupController final : public MissionLeagueInfoPopupController {
 public:
  class Factory : public di::PlaceholderFactory<NewSquidGameInfoPopupController*> {};
  void Inject(di::Injector& in) override;
};

// Sets the three images to the start-popup (or info-popup) pictures of the run's first three prizes; a prize
// id no reward row has shows the pictures of `defaultRewardId`.
void SetPrizeImages(const MissionLeagueScreenData& data, bool forInfoPopup, gui::Image* first, gui::Image* second,
                    gui::Image* third);

}  // namespace tilvane::live_events
