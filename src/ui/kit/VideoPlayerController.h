// Plays one video full screen; it can be closed after `closeDelayTime` seconds. Either action may be empty.
// Its behaviour arrives with its feature.
#pragma once
#include <functional>
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::ui {

class VideoPlayerController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<VideoPlayerController*, std::string, int, std::function<void()>, std::function<void()>> {};

  void Inject(di::Injector& in) override { in.Arg(_url).Arg(_closeDelayTime).Arg(_onCloseVideo).Arg(_onFinishWatching); }

  const std::string& Url() const { return _url; }
  int CloseDelayTime() const { return _closeDelayTime; }
  const std::function<void()>& OnCloseVideo() const { return _onCloseVideo; }
  const std::function<void()>& OnFinishWatching() const { return _onFinishWatching; }

 private:
  std::string _url;
  int _closeDelayTime = 0;
  std::function<void()> _onCloseVideo;
  std::function<void()> _onFinishWatching;
};

}  // namespace tilvane::ui
