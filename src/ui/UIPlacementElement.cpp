/*
 * Defines the element's virtual destructor out of line, with the default body.
 */
#include "ui/UIPlacementElement.h"

namespace tilvane::ui {

UIPlacementElement::~UIPlacementElement() = default;

}  // namespace tilvane::ui
