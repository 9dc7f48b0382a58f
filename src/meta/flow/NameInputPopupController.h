// The popup that asks for the player's (or the cat's) name. It opens on the saved name, takes at most the
// design's name length; a confirm stores the name typed (a player's name also goes to the backend profile,
// through the profile manager) and closes. `isForce` keeps it open while the name is empty. Closed is raised
// once when it closes, and the actions given to SubscribeOnClose run then.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
struct DesignConfigs;
}
namespace tilvane::gui {
class Button;
class InputField;
}  // namespace tilvane::gui
namespace tilvane::server {
class ProfileManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

enum class NameInputType : std::int32_t { Player = 0, Cat = 1 };

class NameInputPopupController final : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<NameInputPopupController*, NameInputType, bool, bool> {};
  void Inject(di::Injector& in);

  // Set by the template.
  gui::InputField* inputField = nullptr;
  gui::Button* confirmButton = nullptr;

  void Start() override;

  NameInputType Type() const { return _type; }
  bool IsInTask() const { return _isInTask; }
  bool IsForce() const { return _isForce; }
  const std::string& Name() const { return _name; }
  bool IsClosed() const { return _closed; }

  void SetName(std::string name);
  // Stores the name, then closes unless a forced popup has an empty name.
  void Confirm();
  void SubscribeOnClose(std::function<void()> action) { _onClose.push_back(std::move(action)); }

  core::Event<> Closed;

 private:
  void Close();

  NameInputType _type = NameInputType::Player;
  bool _isInTask = false;
  bool _isForce = false;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  server::ProfileManager* _profileManager = nullptr;
  const app::DesignConfigs* _designConfigs = nullptr;
  std::string _name;
  std::vector<std::function<void()>> _onClose;
  bool _started = false;
  bool _closed = false;
};

}  // namespace tilvane::meta
