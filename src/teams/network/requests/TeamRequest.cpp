/*
 * Shared base code for the team requests: a check for a field in a raw reply, and the callbacks
 * that start and finish the two loading marks.
 */
#include "teams/network/requests/TeamRequest.h"

#include "platform/di/Injector.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "teams/state/TeamLoadingManager.h"

namespace tilvane::teams {

// A null value counts as absent, and so does any field of a reply that is not an object:
// {"Team":{}} has "Team", while {"Team":null} and [] do not.
bool TeamRequest::HasField(std::string_view payload, std::string_view key) {
  const auto reply = json::Parse(payload);
  if (!reply || !reply->is_object()) return false;
  const json::Json* value = json::Find(*reply, key, true);
  return value && !value->is_null();
}

void TeamRequest::InjectBase(di::Injector& in) { in(_nakamaRequestSender)(_teamLoadingManager); }

// Must run before the loading callbacks are built, because each of them copies the manager pointer
// at that moment.
TeamRequest::Loading TeamRequest::ScreenStart() const {
  return Guarded([loading = _teamLoadingManager] { loading->StartScreenLoading(); });
}
TeamRequest::Loading TeamRequest::ScreenFinish() const {
  return Guarded([loading = _teamLoadingManager] { loading->FinishScreenLoading(); });
}
TeamRequest::Loading TeamRequest::PopupStart() const {
  return Guarded([loading = _teamLoadingManager] { loading->StartInPopupLoading(); });
}
TeamRequest::Loading TeamRequest::PopupFinish() const {
  return Guarded([loading = _teamLoadingManager] { loading->FinishInPopupLoading(); });
}

}  // namespace tilvane::teams
