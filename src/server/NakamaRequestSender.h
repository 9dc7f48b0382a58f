// The team feature's name for the common RPC sender: the same class and, bound once, the same object.
#pragma once
#include "server/BackendRequestSender.h"

namespace tilvane::server {

using NakamaRequestSender = BackendRequestSender;

}  // namespace tilvane::server
