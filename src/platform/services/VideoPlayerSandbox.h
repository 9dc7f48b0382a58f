// Stand-in for the device's video player, for downloaded videos the game plays full screen (a sponsor's
// videos offered as adverts). A video "plays" from its file: a path that is not a readable file fails at once;
// otherwise the video ends completed after `playSeconds` of real time (one second by default), or waits for
// Finish when a test or a script turns the automatic end off. One video plays at a time: a request while one
// plays fails at once. A component: it counts playing time in its Update. Main thread only; the end callback
// runs exactly once.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace tilvane::services {

class VideoPlayerSandbox : public engine::Component {
 public:
  enum class Outcome { Completed, Skipped, Failed };
  using Callback = std::function<void(Outcome)>;

  // Automatic videos end with `outcome` after `playSeconds`; none: videos wait for Finish.
  void SetAutomatic(std::optional<Outcome> outcome, float playSeconds = 1.0f);

  // Plays the video file: onStarted as it starts, onEnd when it ends.
  void Play(const std::filesystem::path& file, Callback onEnd, std::function<void()> onStarted = {});
  bool IsPlaying() const { return static_cast<bool>(_onEnd); }
  // Ends the video being played; does nothing when none is.
  void Finish(Outcome outcome);
  // Every file a video was played from, in order.
  const std::vector<std::filesystem::path>& PlayedFiles() const { return _played; }

  void Update() override;

 private:
  std::optional<Outcome> _automatic = Outcome::Completed;
  float _playSeconds = 1.0f;
  float _elapsed = 0.0f;
  Callback _onEnd;
  std::vector<std::filesystem::path> _played;
};

}  // namespace tilvane::services
