// The popup that asks for the player's (or the cat's) name. It opens on the saved name, takes at most the
// design's name length and shows what is typed as plain text; a confirm stores the name typed (a player's
// name also goes to the backend profile, through the profile manager) and closes, a cancel closes and keeps
// the stored name. `isForce` keeps it open while the name is empty, with the force-name message. Closed is
// raised once when it closes, and the actions given to SubscribeOnClose run then. Opened by a task's step
// for the player's name, the first change of the text reports tutorial step 12 and the confirm step 13.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "ui/settings/NameInputType.h"

namespace tilvane::app {
struct DesignConfigs;
}
namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class InputField;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
class UIMessageManager;
}  // namespace tilvane::ui
namespace tilvane::server {
class ProfileManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

using ui::NameInputType;

class NameInputPopupController final : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<NameInputPopupController*, NameInputType, bool, bool> {};
  void Inject(di::Injector& in);

  // Set by the template.
  gui::InputField* inputField = nullptr;
  gui::Button* confirmButton = nullptr;
  gui::Button* cancelButton = nullptr;
  gui::Text* inputValue = nullptr;
  engine::GameObject* playerTitle = nullptr;
  engine::GameObject* catTitle = nullptr;

  void Start() override;

  NameInputType Type() const { return _type; }
  bool IsInTask() const { return _isInTask; }
  bool IsForce() const { return _isForce; }
  const std::string& Name() const { return _name; }
  bool IsClosed() const { return _closed; }

  void SetName(std::string name);
  // Stores the name, then closes unless a forced popup has an empty name.
  void Confirm();
  // Closes, keeping the stored name, unless a forced popup has an empty name.
  void Cancel();
  void SubscribeOnClose(std::function<void()> action) { _onClose.push_back(std::move(action)); }

  core::Event<> Closed;

 private:
  void Close();
  // The close rule of confirm and cancel: a forced popup with an empty name shows the force-name message.
  void ClosePopup();
  void OnInputValueChanged(const std::string& text);

  NameInputType _type = NameInputType::Player;
  bool _isInTask = false;
  bool _isForce = false;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  server::ProfileManager* _profileManager = nullptr;
  const app::DesignConfigs* _designConfigs = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
  bool _isTypingEventSent = false;
  std::string _name;
  std::vector<std::function<void()>> _onClose;
  bool _started = false;
  bool _closed = false;
};

}  // namespace tilvane::meta
