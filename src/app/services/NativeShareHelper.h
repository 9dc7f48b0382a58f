// Opens the device's share sheet with a subject, a text and a link at the end of the current frame, and
// reports how the player left it and which application was chosen.
#pragma once
#include <functional>
#include <string>

#include "app/services/IShareSheet.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::app {

class CoroutineHandler;

class NativeShareHelper {
 public:
  NativeShareHelper() = default;
  NativeShareHelper(CoroutineHandler& coroutineHandler, IShareSheet& shareSheet)
      : _coroutineHandler(&coroutineHandler), _shareSheet(&shareSheet) {}
  void Inject(di::Injector& in);

  // `onShared` may be empty.
  void ShareMessage(std::string subject, std::string text, std::string url,
                    std::function<void(ShareResult, std::string)> onShared);

 private:
  CoroutineHandler* _coroutineHandler = nullptr;
  IShareSheet* _shareSheet = nullptr;
};

}  // namespace tilvane::app
