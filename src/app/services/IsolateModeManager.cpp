/*
 * Combines two tests, the time zone and the country of the IP address; either can switch isolate
 * mode on if the market allows it. Initialize runs the first at once and starts the second, whose
 * answer comes back through OnIpInfoReceived. Both end in ActiveIsolateMode, which sets the public
 * flags and tells the targets when there are any.
 */
#include "app/services/IsolateModeManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "app/config/BuildConfigs.h"
#include "app/services/IIsolateModeTargets.h"
#include "app/services/LocationHelper.h"
#include "app/services/LogHelper.h"
#include "platform/core/Clock.h"

namespace tilvane::app {

void IsolateModeManager::Inject(di::Injector& in) {
  in(_buildConfigs)(_locationHelper);
  in.Optional(_targets);
}
namespace {

// An entry may be just a part of the zone name: "Europe" matches "Europe/Paris".
bool Matches(const std::string& entry, const std::string& standardName, const std::string& identifier) {
  return entry == standardName || standardName.find(entry) != std::string::npos || entry == identifier ||
         identifier.find(entry) != std::string::npos;
}

}  // namespace

void IsolateModeManager::Initialize() {
  if (_isInitialized) return;
  if (IsGeneralIsolateModeConditionsMet(*_buildConfigs)) ActiveIsolateMode();
  // Set before the lookup starts, so a later call, such as the one in IsIOSIsolateModeActive,
  // neither repeats the decision nor sends a second lookup.
  _isInitialized = true;
  GetIpInfo();
}

bool IsolateModeManager::IsIOSIsolateModeActive() {
  if (!_isInitialized) Initialize();
  return _isIOSIsolateModeActive;
}

void IsolateModeManager::ActiveIsolateMode() {
  LogHelper::WriteLog("[IsolateModeManager] Activating isolate mode!");
  IsIsolateModeActive = true;
  if (_buildConfigs->isForeign) {
    if (_targets) _targets->DeActivePrimaryIAP();
    // The foreign edition leaves here, so IsGeneralIsolateModeActive stays false for it and
    // DeactivateShop is not called.
    return;
  }
  IsGeneralIsolateModeActive = true;
  if (_targets) _targets->DeactivateShop();
}

bool IsolateModeManager::IsGeneralIsolateModeConditionsMet(const BuildConfigs& config) {
  return IsIsolatedRegion(config) && IsIsolateModeActiveInMarket(config);
}

bool IsolateModeManager::IsIsolateModeActiveInMarket(const BuildConfigs& config) {
  return config.market == Market::GooglePlay || (config.isForeign && config.market == Market::Dev);
}

bool IsolateModeManager::IsIsolatedRegion(const BuildConfigs& config) {
  // The clock knows one name for the zone; it serves as both its standard name and its identifier.
  const std::string identifier = core::Clock::Current().LocalZoneName();
  std::string standardName = identifier;
  const auto anyMatch = [&config, &identifier](const std::string& name) {
    return std::any_of(config.isolateModeTimeZones.begin(), config.isolateModeTimeZones.end(),
                       [&](const std::string& entry) { return Matches(entry, name, identifier); });
  };
  // The list has opposite senses: the foreign edition is isolated in the listed zones, the
  // domestic one outside them. With only "Europe/Paris" listed, a device in that zone is isolated
  // in the foreign edition and not in the domestic one.
  if (config.isForeign) return anyMatch(standardName);
  std::replace(standardName.begin(), standardName.end(), 'I', 'K');
  return !anyMatch(standardName);
}

bool IsolateModeManager::IsIsolatedIp(const std::optional<IPInfo>& info) const {
  if (!info || !info->countryCode) return false;
  const auto& ips = _buildConfigs->isolateModeIps;
  return std::find(ips.begin(), ips.end(), *info->countryCode) != ips.end();
}

void IsolateModeManager::GetIpInfo() {
  try {
    _locationHelper->GetLocationInfo([this](std::optional<IPInfo> info) { OnIpInfoReceived(info); });
  } catch (const std::exception& e) {
    LogHelper::WriteError(std::string("[IsolateModeManager]: the IP lookup could not start: ") + e.what());
  }
}

void IsolateModeManager::OnIpInfoReceived(const std::optional<IPInfo>& info) {
  // A mode that is already on is left alone, so the targets are not told twice; a failed lookup
  // changes nothing.
  if (IsIsolateModeActive || !IsIsolatedIp(info)) return;
  if (IsIsolateModeActiveInMarket(*_buildConfigs)) ActiveIsolateMode();
}

}  // namespace tilvane::app
