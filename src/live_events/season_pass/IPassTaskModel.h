// A map task of a pass's scenario as the passes carry it: they hand it on (to the map's item preview) and
// never read its script, which belongs to the map above them. The map scene makes the handles and owns them;
// one stays valid while that map scene lives.
#pragma once

namespace tilvane::live_events {

class IPassTaskModel {
 public:
  virtual ~IPassTaskModel() = default;
  virtual int TaskNumber() const = 0;
};

}  // namespace tilvane::live_events
