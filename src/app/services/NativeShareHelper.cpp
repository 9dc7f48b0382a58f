/*
 * Puts a share request off by one frame: ShareMessage moves its arguments into a routine, the
 * coroutine handler runs it, and the routine calls the share sheet after the wait.
 */
#include "app/services/NativeShareHelper.h"

#include <utility>

#include "app/services/CoroutineHandler.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/di/Injector.h"

namespace tilvane::app {
namespace {

// The strings and the callback are taken by value because the routine must own them across the
// wait, when ShareMessage has already returned. The sheet is a bare pointer and must still exist
// then.
async::Task<> ShareRoutine(IShareSheet* sheet, std::string subject, std::string text, std::string url,
                           std::function<void(ShareResult, std::string)> onShared) {
  co_await async::NextFrame();  // the sheet opens over a finished frame
  sheet->Share(subject, text, url, [onShared = std::move(onShared)](ShareResult result, const std::string& app) {
    if (onShared) onShared(result, app);
  });
}

}  // namespace

void NativeShareHelper::Inject(di::Injector& in) { in(_coroutineHandler)(_shareSheet); }

void NativeShareHelper::ShareMessage(std::string subject, std::string text, std::string url,
                                     std::function<void(ShareResult, std::string)> onShared) {
  _coroutineHandler->FireCoroutine(
      ShareRoutine(_shareSheet, std::move(subject), std::move(text), std::move(url), std::move(onShared)));
}

}  // namespace tilvane::app
