// The popup that asks for the player's (or the cat's) name. `isForce` hides its close button; Closed is
// raised once when it closes, whether a name was given or not.
// Its behaviour arrives with its feature.
#pragma once
#include <cstdint>

#include "platform/core/Event.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::meta {

enum class NameInputType : std::int32_t { Player = 0, Cat = 1 };

class NameInputPopupController final : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<NameInputPopupController*, NameInputType, bool, bool> {};
  void Inject(di::Injector& in) { in.Arg(_type).Arg(_isInTask).Arg(_isForce); }

  NameInputType Type() const { return _type; }
  bool IsInTask() const { return _isInTask; }
  bool IsForce() const { return _isForce; }

  core::Event<> Closed;

 private:
  NameInputType _type = NameInputType::Player;
  bool _isInTask = false;
  bool _isForce = false;
};

}  // namespace tilvane::meta
