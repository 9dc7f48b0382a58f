/*
 * Rebuilds the layout of the root canvas above a chosen object. The start, delayed and timed paths
 * all end in UpdateLayout, which also sets the next due time, so a rebuild on request pushes the
 * periodic one back.
 */
#include "ui/kit/ContentSizeFitterUpdater.h"

#include "app/services/CoroutineHandler.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRebuilder.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::ui {

void ContentSizeFitterUpdater::Inject(di::Injector& in) { in.Optional(_coroutineHandler); }

void ContentSizeFitterUpdater::Start() {
  _nextUpdateTime = core::Time::CurrentTime() + updateInterval;
  if (autoUpdateInStart) UpdateLayoutInFrames(framesAfterStartToAutoUpdate);
}

void ContentSizeFitterUpdater::Update() {
  if (autoUpdateInIntervals && core::Time::CurrentTime() >= _nextUpdateTime) UpdateLayout();
}

void ContentSizeFitterUpdater::UpdateLayoutInFrames(int frames) {
  // Without a coroutine handler there is nothing to wait with, so the update happens at once.
  if (frames <= 0 || _coroutineHandler == nullptr) {
    UpdateLayout();
    return;
  }
  _coroutineHandler->ActionAfterDelay([alive = engine::Ref<ContentSizeFitterUpdater>(this)] {
    if (alive) alive->UpdateLayout();
  }, frames);
}

void ContentSizeFitterUpdater::UpdateLayout() {
  // Counted from now, not from the old due time: an update at 3.4 s with an interval of 1 s makes
  // the next one due at 4.4 s.
  _nextUpdateTime = core::Time::CurrentTime() + updateInterval;
  gui::RectTransform* root = rootRectTransform;
  // With no root set, the search for a canvas starts at the component's own object.
  engine::GameObject& from = root != nullptr ? root->gameObject() : gameObject();
  gui::Canvas* canvas = from.GetComponentInParent<gui::Canvas>();
  ++_rebuilds;
  if (canvas == nullptr) return;
  gui::LayoutRebuilder::Rebuild(canvas->RootCanvas());
  gui::LayoutRebuilder::Rebuild(canvas->RootCanvas());
}

}  // namespace tilvane::ui
