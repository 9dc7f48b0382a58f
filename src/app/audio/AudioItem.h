// One entry of the sound catalogue: what an audio player is asked to play. Its fields arrive with the
// sound catalogues.
#pragma once
#include <string>

namespace tilvane::app {

struct AudioItem {
  std::string name;
};

}  // namespace tilvane::app
