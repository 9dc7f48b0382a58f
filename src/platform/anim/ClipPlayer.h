// Plays named animation clips of a view (a stand-in for the engine's clip animation and state machine):
// lengths, loop flags and event times come from the clip catalogue or from AddClip.
//
// One clip plays at a time. The callback given to Play runs exactly once: at the end of a non-looping clip,
// or when the clip is stopped, replaced by another, or its object disabled. A clip the catalogue lacks is logged
// once and plays with length 0, so its callback runs on the next update. Destroying the player drops callbacks
// with it.
//
// State-machine parameters (triggers, bools, integers, floats) are recorded for views that drive states by name:
// a trigger moves the player to the state of that name and plays the clip of that name when there is one.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/ClipCatalogue.h"
#include "platform/anim/GuardedEvent.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {

class ClipPlayer final : public engine::Component {
 public:
  std::string clip;  // the default clip
  bool playAutomatically = true;  // plays the default clip when enabled
  float speed = 1.0f;
  bool unscaledTime = false;

  // A clip of this player only; it hides a catalogue clip of the same name.
  void AddClip(std::string name, float duration, bool loop = false, std::vector<EventData> events = {});
  void RemoveClip(std::string_view name);
  bool HasClip(std::string_view name) const;
  // Seconds, 0 for an unknown clip.
  float GetClipLength(std::string_view name) const;

  // False when the clip is unknown (it still "plays" with length 0 and the callback runs).
  bool Play(std::function<void()> onComplete = {});
  bool Play(std::string_view name, std::function<void()> onComplete = {});
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying() const { return _current.active; }
  bool IsPlaying(std::string_view name) const { return _current.active && _current.name == name; }
  // The clip playing, or empty.
  std::string CurrentClip() const { return _current.active ? _current.name : std::string(); }
  float Time() const { return _current.active ? _current.time : 0.0f; }
  float NormalizedTime() const;

  void SetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value) { _bools[name] = value; }
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value) { _integers[name] = value; }
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { _floats[name] = value; }
  float GetFloat(const std::string& name) const;
  // Every trigger set so far, in order.
  const std::vector<std::string>& Triggers() const { return _triggers; }
  // The last clip played or state triggered.
  const std::string& CurrentStateName() const { return _stateName; }
  bool IsInState(std::string_view name) const { return _stateName == name; }

  // Each loop end of a clip, and each event time it passes.
  GuardedEvent<ClipPlayer&, const std::string&> OnClipComplete;
  GuardedEvent<ClipPlayer&, const EventData&> OnClipEvent;

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct Current {
    bool active = false;
    std::uint64_t id = 0;
    std::string name;
    float duration = 0.0f;
    bool loop = false;
    std::vector<EventData> events;
    float time = 0.0f;
    bool first = true;
    std::function<void()> onComplete;
  };
  const ClipData* Lookup(std::string_view name) const;
  void Interrupt(bool runCallback);

  std::map<std::string, ClipData, std::less<>> _own;
  Current _current;
  std::uint64_t _nextId = 0;
  std::string _stateName;
  std::vector<std::string> _triggers;
  std::map<std::string, bool, std::less<>> _bools;
  std::map<std::string, int, std::less<>> _integers;
  std::map<std::string, float, std::less<>> _floats;
  bool _started = false;
  bool _touched = false;
};

}  // namespace tilvane::anim
