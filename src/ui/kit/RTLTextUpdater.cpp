/*
 * Writes a label's current text back into it, either through the coroutine service's frame delay
 * or at once when there is no service.
 */
#include "ui/kit/RTLTextUpdater.h"

#include <string>

#include "app/services/CoroutineHandler.h"
#include "platform/engine/Object.h"
#include "platform/gui/Text.h"

namespace tilvane::ui {

void RTLTextUpdater::Inject(di::Injector& in) { in.Optional(_coroutineHandler); }

void RTLTextUpdater::Start() {
  if (autoUpdateInStart) UpdateLayoutInFrames(framesAfterStartToAutoUpdate);
}

void RTLTextUpdater::Reshape() {
  if (text == nullptr) return;
  const std::string current = text->GetText();
  // Written back through the setter it came from, so a plain text stays plain.
  if (text->IsPlainText())
    text->SetPlainText(current);
  else
    text->SetText(current);
}

void RTLTextUpdater::UpdateLayoutInFrames(int frames) {
  if (_coroutineHandler == nullptr) {
    Reshape();
    return;
  }
  // The handle is tested in both callbacks because the component may be destroyed while the frames
  // pass.
  _coroutineHandler->ActionAfterDelay([alive = engine::Ref<RTLTextUpdater>(this)] {
    if (!alive) return;
    alive->Reshape();
    alive->_coroutineHandler->ActionAfterDelay([alive] {
      if (alive) alive->Reshape();
    }, 1);
  }, frames);
}

}  // namespace tilvane::ui
