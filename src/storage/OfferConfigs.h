// The configuration of an active offer as the offer data keeps it: the local record from the game's
// assets, or the record that came from the server. The offers read them; the saved data keeps each one
// exactly as it was given.
#pragma once
#include "storage/StoredJsonValue.h"

namespace tilvane::storage {

struct LocalOfferConfig : StoredJsonValue {};
struct RemoteOfferConfig : StoredJsonValue {};

}  // namespace tilvane::storage
