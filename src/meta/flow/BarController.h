// The base of the resource bars that the star bar (and the fashion game's cash bar) derive from. It adds
// nothing: it lets a template or a tutorial hold "a bar" without naming which.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::meta {

class BarController : public engine::Component {};

}  // namespace tilvane::meta
