// The composition root's name for the asset-bundle content adapter: one object under both names.
#pragma once
#include "server/BundleContentAdapter.h"

namespace tilvane::server {

using AddressablesAdapter = BundleContentAdapter;

}  // namespace tilvane::server
