/*
 * Returns the first segment whose range holds the value, lower bound excluded and upper included:
 * with ranges 0 to 5 and 5 to 10, the value 5 picks the first. A value outside every range gets
 * the last segment.
 */
#include <stdexcept>

#include "level_scene/DDAConfigs.h"

namespace tilvane::level {

const DDASegment& DDAModel::GetSegment(float value) const {
  if (segments.empty()) throw std::out_of_range("DDAModel: no segment");
  for (const DDASegment& segment : segments)
    if (segment.minPoint < value && value <= segment.maxPoint) return segment;
  return segments.back();
}

}  // namespace tilvane::level
