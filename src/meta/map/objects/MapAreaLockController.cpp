/*
 * Stands over a locked map area, answers taps with a tip and removes itself once its area is
 * announced as unlocked. Pointer events are split in two: a press and release without a drag
 * becomes OnTap, while drags go on to the input handler. Unlock and OnTap are coroutines that wait
 * for actions, so after a wait they look the lock up again through a Ref before using it. One
 * static flag keeps taps on all locks from overlapping.
 */
#include "meta/map/objects/MapAreaLockController.h"

#include <exception>

#include "app/services/InputHandler.h"
#include "app/text/StringDatabase.h"
#include "meta/map/objects/MapAreaEvents.h"
#include "platform/di/Injector.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Text.h"
#include "ui/kit/actions/GameAction.h"

namespace tilvane::meta {

bool MapAreaLockController::inOnTap = false;

namespace {

// Areas match when these six values agree, so the two configs need not be the same object.
bool SameArea(const app::MapAreaConfig& a, const app::MapAreaConfig& b) {
  return a.name.localizationId == b.name.localizationId && a.name.tableEntryReference.key == b.name.tableEntryReference.key &&
         a.unlockTaskNumber == b.unlockTaskNumber && a.completionTaskNumber == b.completionTaskNumber &&
         a.mapIndex == b.mapIndex && a.lockPrefab == b.lockPrefab;
}

// {0} in `format` replaced by `argument`, every time it stands there.
std::string FormatWith(std::string format, const std::string& argument) {
  // The search resumes after the inserted text, so an argument that itself holds {0} cannot loop
  // forever. In "Finish {0}!" with "Park" the mark is found at 7 and the search goes on from 11.
  for (std::size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + argument.size()))
    format.replace(at, 3, argument);
  return format;
}

}  // namespace

void MapAreaLockController::Inject(di::Injector& in) {
  in.Arg(_mapAreaConfig);
  in.Optional(_mapAreaManager).Optional(_inputHandler).Optional(_stringDatabase);
}

// The flag is static and outlives the locks, so a new lock lowers it and does not inherit a raised
// one.
void MapAreaLockController::Awake() { inOnTap = false; }

void MapAreaLockController::OnEnable() {
  // A nonzero id means already subscribed; OnDisable sets it back to 0 so that the next enable can
  // subscribe again.
  if (!_mapAreaManager || _unlockListener != 0) return;
  const engine::Ref<MapAreaLockController> self(this);
  _unlockListener = _mapAreaManager->MapAreaUnlocked.Add([self](const app::MapAreaConfig& area) {
    if (MapAreaLockController* lock = self.Get()) lock->OnAreaUnlocked(area);
  });
}

void MapAreaLockController::OnDisable() {
  if (_mapAreaManager && _unlockListener != 0) _mapAreaManager->MapAreaUnlocked.Remove(_unlockListener);
  _unlockListener = 0;
}

void MapAreaLockController::OnAreaUnlocked(const app::MapAreaConfig& area) {
  if (_unlocking || !SameArea(area, _mapAreaConfig)) return;
  // Raised before the coroutine starts, so a repeated announcement cannot run the unlock action
  // twice.
  _unlocking = true;
  async::Forget(Unlock());
}

async::Task<> MapAreaLockController::Unlock() {
  const engine::Ref<MapAreaLockController> self(this);
  if (unlockAction) co_await unlockAction->Act();
  MapAreaLockController* lock = self.Get();
  // While the action ran, the lock or the whole engine may have gone, or the object may already be
  // on its way out.
  if (lock == nullptr || !engine::Engine::HasCurrent() || lock->gameObject().IsDestroying()) co_return;
  engine::Engine::Current().Destroy(lock->gameObject());
}

void MapAreaLockController::OnPointerDown(const engine::PointerEventData&) { _clicking = true; }

void MapAreaLockController::OnPointerUp(const engine::PointerEventData& data) {
  // A drag since the press has lowered the flag, so its release is not taken for a tap.
  if (!_clicking) return;
  _clicking = false;
  engine::Vector3 world{data.pressPosition.x, data.pressPosition.y, 0};
  if (engine::Camera* camera = engine::Camera::Main()) world = camera->ScreenToWorldPoint(world);
  async::Forget(OnTap({world.x, world.y}));
}

void MapAreaLockController::OnBeginDrag(const engine::PointerEventData& data) {
  _clicking = false;
  if (_inputHandler) _inputHandler->OnBeginDrag(data);
}

void MapAreaLockController::OnDrag(const engine::PointerEventData& data) {
  _clicking = false;
  if (_inputHandler) _inputHandler->OnDrag(data);
}

void MapAreaLockController::OnEndDrag(const engine::PointerEventData& data) {
  if (_inputHandler) _inputHandler->OnEndDrag(data);
}

engine::Vector2 MapAreaLockController::TipPosition(engine::Vector2 hit, engine::Vector2 camera, float strictness) {
  // A weighted mean: strictness 1 gives the tapped point and 0 the camera's centre. With hit.x 10,
  // camera.x 4 and strictness 0.25, x is 2.5 + 3 = 5.5.
  return {strictness * hit.x + (1.0f - strictness) * camera.x, strictness * hit.y + (1.0f - strictness) * camera.y};
}

std::string MapAreaLockController::Localize(const app::LocalizationEntry& entry) const {
  // An entry without a table key goes straight to its default text; a failed lookup ends there
  // too.
  if (entry.tableEntryReference.IsEmpty()) return entry.defaultValue;
  if (_stringDatabase)
    if (std::optional<std::string> text = _stringDatabase->GetLocalizedString(StringTable, entry.tableEntryReference))
      return *text;
  return entry.defaultValue;
}

async::Task<> MapAreaLockController::OnTap(engine::Vector2 hit) {
  if (inOnTap) co_return;
  const engine::Ref<MapAreaLockController> self(this);
  try {
    engine::Vector2 cameraPosition;
    if (engine::Camera* camera = engine::Camera::Main()) {
      const engine::Vector3 at = camera->transform().Position();
      cameraPosition = {at.x, at.y};
    }
    // Worked out before the first wait, so a camera that moves while the old tip is being stopped
    // does not shift the new one.
    const engine::Vector2 tip = TipPosition(hit, cameraPosition, tipPositionStrictness);

    inOnTap = true;
    if (stopPreviousTipAction) co_await stopPreviousTipAction->Act();
    // Lowered before the lock is tested: the flag is shared, and leaving with it raised would
    // block taps on the other locks.
    inOnTap = false;
    MapAreaLockController* lock = self.Get();
    if (lock == nullptr) co_return;

    if (lock->tipTMP) {
      const std::string format = lock->Localize(lock->tipTextWithNameParameter);
      const std::string name = lock->Localize(lock->_mapAreaConfig.name);
      const std::string plain = lock->Localize(lock->tipTextWithoutParameter);
      // The text with the name needs both the format and the name; otherwise the plain text is
      // used, and if that is empty too the old text stays.
      if (!format.empty() && !name.empty()) lock->tipTMP->SetText(FormatWith(format, name));
      else if (!plain.empty()) lock->tipTMP->SetText(plain);
    }
    if (lock->tipTransform) {
      const engine::Vector3 at = lock->tipTransform->Position();
      lock->tipTransform->SetPosition({tip.x, tip.y, at.z});
    }
    // Without a stop action a running tip cannot be cut short, so it is awaited with the flag
    // raised and taps are ignored until it ends. With one, the tip is only started, and the next
    // tap may stop it.
    if (!lock->stopPreviousTipAction) {
      if (lock->showTipAction) {
        inOnTap = true;
        co_await lock->showTipAction->Act();
        inOnTap = false;
      }
    } else if (lock->showTipAction) {
      lock->showTipAction->StartActing();
    }
  } catch (const std::exception&) {
    // A tip that cannot show is only a tip: the map goes on.
    inOnTap = false;
  }
}

void MapAreaLockController::Update() {
  if (!scaleTipTransformWithCameraSize || !tipTransform) return;
  if (engine::Camera* camera = engine::Camera::Main()) {
    const float size = camera->orthographicSize;
    // The visible part of the world grows with the orthographic size, so scaling by the same
    // number keeps the tip equally large on screen at any zoom.
    tipTransform->SetLocalScale({size, size, size});
  }
}

}  // namespace tilvane::meta
