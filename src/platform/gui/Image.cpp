/*
 * Limits the fill share when it is read, leaving fillAmount as set: 1.3 gives 1.
 */
#include "platform/gui/Image.h"

#include <algorithm>

namespace tilvane::gui {

float Image::ClampedFillAmount() const { return std::clamp(fillAmount, 0.0f, 1.0f); }

}  // namespace tilvane::gui
