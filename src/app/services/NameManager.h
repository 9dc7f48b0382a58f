// The player's and the cat's names as the interface shows them: cut to the design's name length. The
// saved names are read from the player data store's settings once it is in place.
#pragma once
#include <string>
#include <string_view>

namespace tilvane::app {

class NameManager {
 public:
  // The first `nameLength` letters (code points, so Persian names are cut between letters) of a longer
  // name; a shorter one whole.
  static std::string Shorten(std::string_view name, int nameLength);
};

}  // namespace tilvane::app
