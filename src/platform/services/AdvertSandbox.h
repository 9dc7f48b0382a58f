// Stand-in for the ad-mediation SDK: rewarded adverts that "play" and then end rewarded, skipped or failed.
// By default an advert ends rewarded after a second of real time; a test or a script can make adverts wait
// for its command instead (SetAutomatic(std::nullopt), then Finish), or have no advert to fill the request.
// Native banners: a scripted banner (title, text, call to action, icon; any may be empty) is ready at once
// for a request while one is set; without one a request never becomes ready.
// A component: it counts playing time in its Update. Main thread only; the end callback runs exactly once.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace tilvane::services {

class AdvertSandbox : public engine::Component {
 public:
  enum class Outcome { Rewarded, Skipped, Failed };
  using Callback = std::function<void(Outcome)>;

  // Automatic adverts end with `outcome` after `playSeconds`; none: adverts wait for Finish.
  void SetAutomatic(std::optional<Outcome> outcome, float playSeconds = 1.0f);
  // Without fill, every request fails at once.
  void SetFill(bool hasFill) { _hasFill = hasFill; }
  bool HasFill() const { return _hasFill; }

  // Plays a rewarded advert of the placement. A request while another plays fails at once.
  void ShowRewarded(std::string placement, Callback onEnd);
  bool IsShowing() const { return static_cast<bool>(_onEnd); }
  const std::string& ShowingPlacement() const { return _placement; }
  // Ends the advert being shown; does nothing when none is.
  void Finish(Outcome outcome);
  // Every placement an advert was shown for, in order.
  const std::vector<std::string>& ShownPlacements() const { return _shown; }

  struct NativeBanner {
    std::string title;
    std::string description;
    std::string callToAction;
    std::string icon;  // a sprite name
  };
  void SetNativeBanner(std::optional<NativeBanner> banner) { _nativeBanner = std::move(banner); }
  // onReady(responseId) runs at once when a banner is set; the id names the banner that was given.
  void RequestNativeBanner(std::string placement, std::function<void(std::string responseId)> onReady);
  // The banner a response id names; none for an id the sandbox did not give.
  std::optional<NativeBanner> GetNativeBanner(const std::string& responseId) const;

  void Update() override;

 private:
  std::optional<Outcome> _automatic = Outcome::Rewarded;
  float _playSeconds = 1.0f;
  bool _hasFill = true;
  float _elapsed = 0.0f;
  std::string _placement;
  Callback _onEnd;
  std::vector<std::string> _shown;
  std::optional<NativeBanner> _nativeBanner;
  std::vector<NativeBanner> _givenBanners;
};

}  // namespace tilvane::services
