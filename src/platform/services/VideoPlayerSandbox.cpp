#include "platform/services/VideoPlayerSandbox.h"

#include <system_error>
#include <utility>

#include "platform/core/Time.h"

namespace tilvane::services {

void VideoPlayerSandbox::SetAutomatic(std::optional<Outcome> outcome, float playSeconds) {
  _automatic = outcome;
  _playSeconds = playSeconds;
}

void VideoPlayerSandbox::Play(const std::filesystem::path& file, Callback onEnd, std::function<void()> onStarted) {
  std::error_code error;
  if (IsPlaying() || !std::filesystem::is_regular_file(file, error)) {
    if (onEnd) onEnd(Outcome::Failed);
    return;
  }
  _played.push_back(file);
  _elapsed = 0.0f;
  // An empty callback still marks the video as playing until it ends.
  _onEnd = onEnd ? std::move(onEnd) : [](Outcome) {};
  if (onStarted) onStarted();
}

void VideoPlayerSandbox::Finish(Outcome outcome) {
  if (!IsPlaying()) return;
  // Cleared before the call, so the callback may play the next video.
  Callback onEnd = std::exchange(_onEnd, nullptr);
  onEnd(outcome);
}

void VideoPlayerSandbox::Update() {
  if (!IsPlaying() || !_automatic) return;
  _elapsed += core::Time::UnscaledDeltaTime();
  if (_elapsed >= _playSeconds) Finish(*_automatic);
}

}  // namespace tilvane::services
