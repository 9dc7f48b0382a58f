// Shows one map item up close.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::meta {

class MapItemPreviewManager {
 public:
  virtual ~MapItemPreviewManager() = default;
  virtual void Close(bool immediately) { (void)immediately; }
};

}  // namespace tilvane::meta
