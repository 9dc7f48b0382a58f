/*
 * Brings the row of buttons into line with the manager's list. Start subscribes to the list's
 * changes and runs the first Refresh, which drops entries that no longer match, has Make build the
 * missing buttons, then orders them and sets them up again. _shown ties an event and a template
 * path to an alive-checked button, and _missing remembers the paths already warned about.
 */
#include "meta/flow/LiveEventHudButtonsHost.h"

#include <algorithm>

#include "live_events/LiveEventHudButtonsManager.h"
#include "live_events/LiveEventPopupsManager.h"
#include "live_events/screens/LiveEventHudButtonController.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

namespace tilvane::meta {

using live_events::LiveEvent;
using live_events::LiveEventHudButtonController;

void LiveEventHudButtonsHost::Inject(di::Injector& in) {
  _container = &in.Container();
  in.Optional(_buttons).Optional(_popups);
}

void LiveEventHudButtonsHost::Start() {
  // A zero id means not subscribed, so the listener is added once and OnDestroy knows whether
  // there is one to remove.
  if (_buttons && !_subscription) _subscription = _buttons->OnButtonsChanged.Add([this] { Refresh(); });
  Refresh();
}

void LiveEventHudButtonsHost::OnDestroy() {
  if (_buttons && _subscription) _buttons->OnButtonsChanged.Remove(_subscription);
  _subscription = 0;
}

LiveEventHudButtonController* LiveEventHudButtonsHost::ButtonOf(const LiveEvent& liveEvent) const {
  // Events are matched by address. An entry whose button has been destroyed gives null, the same
  // as no entry.
  for (const Shown& shown : _shown)
    if (shown.liveEvent == &liveEvent) return shown.button.Get();
  return nullptr;
}

LiveEventHudButtonController* LiveEventHudButtonsHost::Make(LiveEvent& liveEvent, const std::string& prefab) {
  // Lives to the end of the function, so the naming, the injection and the click action below all
  // happen while the batch is open.
  engine::Engine::ActivationBatch batch(engine::Engine::Current());
  engine::GameObject* made = engine::Resources::TryInstantiate(prefab, &transform());
  auto* button = made ? made->GetComponent<LiveEventHudButtonController>() : nullptr;
  if (button == nullptr) {
    if (made) engine::Destroy(*made);
    // Refresh tries a missing template again on each run, so the path is remembered to keep the
    // log to one warning.
    if (std::find(_missing.begin(), _missing.end(), prefab) == _missing.end()) {
      _missing.push_back(prefab);
      core::Log::Warning("[LiveEventHudButtonsHost]: no event button template at " + prefab);
    }
    return nullptr;
  }
  // Named after the event's folder of templates: "UI/LiveEvents/LavaQuest/hudButton" is "LavaQuestHudButton".
  const std::size_t end = prefab.rfind('/');
  // Finds the slash before the last one; the test for 0 keeps end - 1 from wrapping round. A path
  // with a single slash, such as "LavaQuest/hudButton", has no second one and the object keeps its
  // name.
  const std::size_t begin = end == std::string::npos || end == 0 ? std::string::npos : prefab.rfind('/', end - 1);
  if (begin != std::string::npos) made->SetName(prefab.substr(begin + 1, end - begin - 1) + "HudButton");
  if (_container)
    for (di::IInjectable* component : made->GetComponentsInChildren<di::IInjectable>(true)) {
      di::Injector in(*_container, typeid(*component));
      component->Inject(in);
    }
  // The event is captured by reference, so it must outlive the button; the host itself is not
  // captured.
  if (_popups) button->SetClickAction([popups = _popups, &liveEvent] { popups->ShowPopup(liveEvent); });
  return button;
}

void LiveEventHudButtonsHost::Refresh() {
  // Gives the reference below something to bind to when there is no manager; the row is then
  // simply emptied.
  static const std::vector<live_events::LiveEventHudButtonsManager::Button> none;
  const auto& wanted = _buttons ? _buttons->GetButtons() : none;
  // Gone from the list, or asking for another template: the old button goes.
  std::erase_if(_shown, [&](Shown& shown) {
    const auto still = std::find_if(wanted.begin(), wanted.end(), [&](const auto& b) {
      return b.liveEvent == shown.liveEvent && b.data.prefab == shown.prefab;
    });
    // An entry whose button was destroyed elsewhere is dropped too, so the loop below makes a new
    // one.
    if (still != wanted.end() && shown.button) return false;
    if (auto* button = shown.button.Get()) {
      button->gameObject().SetActive(false);
      engine::Destroy(button->gameObject());
    }
    return true;
  });
  int index = 0;
  for (const auto& wantedButton : wanted) {
    if (!wantedButton.liveEvent) continue;
    LiveEventHudButtonController* button = ButtonOf(*wantedButton.liveEvent);
    if (!button) {
      button = Make(*wantedButton.liveEvent, wantedButton.data.prefab);
      if (!button) continue;
      _shown.push_back({wantedButton.liveEvent, wantedButton.data.prefab, engine::Ref<LiveEventHudButtonController>(button)});
    }
    // The index moves on only for buttons that exist, so an event skipped above leaves no gap in
    // the order.
    button->transform().SetSiblingIndex(index++);
    button->Setup(*wantedButton.liveEvent, wantedButton.data);
  }
}

}  // namespace tilvane::meta
