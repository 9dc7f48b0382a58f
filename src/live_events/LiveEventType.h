// The kinds of live event live with the framework; this header is kept for the screens that include it here.
#pragma once
#include "live_events/framework/LiveEventType.h"
