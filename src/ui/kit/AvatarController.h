// One avatar of the player's profile; a tap runs the action with the avatar's id and this view.
// Its behaviour arrives with its feature.
#pragma once
#include <functional>

#include "app/config/ProfileAvatarsConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "ui/kit/AvatarControlData.h"

namespace tilvane::ui {

class AvatarController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<AvatarController*, AvatarControlData, std::function<void(int, AvatarController*)>, app::Avatar> {};

  void Inject(di::Injector& in) override { in.Arg(_controlData).Arg(_onClick).Arg(_avatar); }

  const AvatarControlData& ControlData() const { return _controlData; }
  const std::function<void(int, AvatarController*)>& OnClick() const { return _onClick; }
  const app::Avatar& Avatar() const { return _avatar; }

 private:
  AvatarControlData _controlData;
  std::function<void(int, AvatarController*)> _onClick;
  app::Avatar _avatar;
};

}  // namespace tilvane::ui
