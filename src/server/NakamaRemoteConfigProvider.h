// The composition root's name for the backend's remote configuration provider: the same object.
#pragma once
#include "server/BackendRemoteConfigProvider.h"

namespace tilvane::server {

using NakamaRemoteConfigProvider = BackendRemoteConfigProvider;

}  // namespace tilvane::server
