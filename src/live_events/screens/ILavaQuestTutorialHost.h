// What the lava quest's popup asks of the map about the quest's tutorial: whether it is due, and starting it
// on the popup's info button, whose information popup opens at its end. The popup is made by the application,
// so it is given the relay below, to which the map scene attaches its host while it lives; without one the
// popup runs on its own. Main thread only.
#pragma once
#include <functional>
#include <utility>

namespace tilvane::gui {
class RectTransform;
}

namespace tilvane::live_events {

class ILavaQuestTutorialHost {
 public:
  virtual ~ILavaQuestTutorialHost() = default;
  virtual bool HasLavaQuestTutorial() = 0;
  virtual void StartLavaQuestTutorial(gui::RectTransform& infoButton, std::function<void()> openInfoPopup) = 0;
};

// Application-wide: forwards to the attached map's host, and answers "not due" while none is attached.
class LavaQuestTutorialRelay final : public ILavaQuestTutorialHost {
 public:
  // The map scene attaches its host while it lives; it must detach it before it goes.
  void Attach(ILavaQuestTutorialHost* host) { _host = host; }
  void Detach(const ILavaQuestTutorialHost* host) {
    if (_host == host) _host = nullptr;
  }

  bool HasLavaQuestTutorial() override { return _host != nullptr && _host->HasLavaQuestTutorial(); }
  void StartLavaQuestTutorial(gui::RectTransform& infoButton, std::function<void()> openInfoPopup) override {
    if (_host != nullptr) _host->StartLavaQuestTutorial(infoButton, std::move(openInfoPopup));
  }

 private:
  ILavaQuestTutorialHost* _host = nullptr;
};

}  // namespace tilvane::live_events
