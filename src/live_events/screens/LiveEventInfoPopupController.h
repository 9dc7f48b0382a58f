// The info popup of a second-generation event: when made it takes the event whose info was asked for from
// LiveEventPopupsManager, reports it shown, and fills its texts and picture from the event's info-popup
// module (string-table texts, as the event popup's); the button closes it. With no event, or an event without that module, it closes at once.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}
namespace tilvane::app {
class StringDatabase;
}

namespace tilvane::live_events {

class LiveEvent;
class LiveEventPopupsManager;

class LiveEventInfoPopupController : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<LiveEventInfoPopupController*> {};
  static constexpr const char* OkKey = "liveEvent.ok";

  void Inject(di::Injector& in) override;

  gui::Text* textRTLTMP = nullptr;
  gui::Image* imageSpriteRenderer = nullptr;
  gui::Button* button = nullptr;
  gui::Text* buttonRTLTMP = nullptr;

  LiveEvent* Event() const { return _liveEvent; }

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Awake() override;

 private:
  LiveEventPopupsManager* _popups = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  const app::StringDatabase* _strings = nullptr;
  LiveEvent* _liveEvent = nullptr;
};

}  // namespace tilvane::live_events
