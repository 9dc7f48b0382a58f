/*
 * Finds a hub by counting how often each x and y occurs, then taking the first coordinate that
 * passes on both axes.
 */
#include "board/model/data/MechanicRecords.h"

#include <algorithm>
#include <map>

namespace tilvane::board {

int KeyHubIndex(const std::vector<Int2>& coords) {
  const auto shared = [&](auto axis) {
    std::map<int, int> counts;
    for (Int2 c : coords) ++counts[axis(c)];
    std::vector<int> common;
    for (auto [value, count] : counts)
      if (count >= 2) common.push_back(value);
    // Without a repeated value the whole axis passes: (0,0), (1,0), (2,0) gives index 0.
    if (common.empty())
      for (auto [value, count] : counts) common.push_back(value);
    return common;
  };
  const std::vector<int> xs = shared([](Int2 c) { return c.x; });
  const std::vector<int> ys = shared([](Int2 c) { return c.y; });
  for (std::size_t i = 0; i < coords.size(); ++i)
    if (std::find(xs.begin(), xs.end(), coords[i].x) != xs.end() &&
        std::find(ys.begin(), ys.end(), coords[i].y) != ys.end())
      return static_cast<int>(i);
  // Reached for an empty list too.
  return -1;
}

}  // namespace tilvane::board
