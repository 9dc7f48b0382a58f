#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenCore.h"

namespace tilvane::tween {

TweenManager& TweenManager::Instance() {
  static TweenManager instance;
  return instance;
}

TweenManager::Scope::Scope() { ++TweenManager::Instance()._busy; }

TweenManager::Scope::~Scope() {
  auto& manager = TweenManager::Instance();
  if (--manager._busy == 0) manager.Prune();
}

void TweenManager::Register(std::shared_ptr<TweenCore> tween) {
  if (!tween) return;
  _pending.push_back(std::move(tween));
  _targetsStale = true;
}

bool TweenManager::MayNameTarget(const void* target) {
  if (_targetsStale) {
    _targets.clear();
    for (const auto* list : {&_active, &_pending})
      for (const auto& tween : *list)
        if (tween->IsActive() && !tween->IsNested()) tween->CollectTargets(_targets);
    std::sort(_targets.begin(), _targets.end());
    _targets.erase(std::unique(_targets.begin(), _targets.end()), _targets.end());
    _targetsStale = false;
  }
  return std::binary_search(_targets.begin(), _targets.end(), target);
}

void TweenManager::UpdateOnFrameTime() { Update(core::Time::DeltaTime(), core::Time::UnscaledDeltaTime()); }

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  if (_updating) return;  // a callback that drives frames itself would run tweens twice
  if (_active.empty() && _pending.empty()) return;  // nothing to run, nothing to prune
  Scope scope;
  _updating = true;
  // Tweens made since the last update join now; those made during this one wait for the next.
  if (!_pending.empty()) {
    _active.insert(_active.end(), std::make_move_iterator(_pending.begin()), std::make_move_iterator(_pending.end()));
    _pending.clear();
  }
  const double scaled = std::max(0.0f, deltaTime);
  const double unscaled = std::max(0.0f, unscaledDeltaTime);
  // Nothing is added to or removed from `_active` until the scope ends.
  const std::size_t count = _active.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenCore& tween = *_active[i];
    if (!tween.IsActive() || tween.IsNested() || !tween.IsPlaying()) continue;
    try {
      tween.Advance(tween.IsUnscaled() ? unscaled : scaled);
    } catch (const std::exception& e) {
      // A getter or setter that throws has lost its target: stop that tween, keep the rest running.
      core::Log::Error(std::string("Tween failed and was killed: ") + e.what());
      tween.KillInternal(true);
    } catch (...) {
      core::Log::Error("Tween failed and was killed");
      tween.KillInternal(true);
    }
  }
  _updating = false;
}

void TweenManager::Reset() {
  Scope scope;
  _targetsStale = true;
  for (auto* list : {&_active, &_pending}) {
    for (auto& tween : *list) tween->KillInternal(false);
  }
}

template <class Match>
int TweenManager::KillWhere(bool complete, Match match) {
  Scope scope;
  int killed = 0;
  for (auto* list : {&_active, &_pending}) {
    // Callbacks may add tweens at the end of either list: those are not part of this kill, and the
    // slots below `count` stay where they are.
    const std::size_t count = list->size();
    for (std::size_t i = 0; i < count; ++i) {
      std::shared_ptr<TweenCore> tween = (*list)[i];
      if (!tween->IsActive() || tween->IsNested()) continue;
      killed += match(*tween, complete);
    }
  }
  return killed;
}

int TweenManager::Kill(std::string_view id, bool complete) {
  if (id.empty()) return 0;
  return KillWhere(complete, [id](TweenCore& tween, bool c) {
    if (tween.Id() != id) return 0;
    tween.Kill(c);
    return 1;
  });
}

int TweenManager::Kill(int id, bool complete) { return Kill(std::to_string(id), complete); }

int TweenManager::KillTarget(const void* target, bool complete) {
  // No tween the walk would look at names it: the walk would kill nothing and run no callback.
  if (!target || !MayNameTarget(target)) return 0;
  return KillWhere(complete, [target](TweenCore& tween, bool c) {
    if (tween.Target() != target) return tween.KillTargetInside(target, c);
    tween.Kill(c);
    return 1;
  });
}

int TweenManager::KillAll(bool complete) {
  return KillWhere(complete, [](TweenCore& tween, bool c) {
    tween.Kill(c);
    return 1;
  });
}

int TweenManager::ActiveCount() const {
  int count = 0;
  for (const auto* list : {&_active, &_pending}) {
    for (const auto& tween : *list) count += tween->IsActive() && !tween->IsNested();
  }
  return count;
}

int TweenManager::ActiveCount(const void* target) const {
  if (!target) return 0;
  int count = 0;
  for (const auto* list : {&_active, &_pending}) {
    for (const auto& tween : *list) count += tween->IsActive() && !tween->IsNested() && tween->Target() == target;
  }
  return count;
}

int TweenManager::PlayingCount() const {
  int count = 0;
  for (const auto* list : {&_active, &_pending}) {
    for (const auto& tween : *list) count += tween->IsActive() && !tween->IsNested() && tween->IsPlaying();
  }
  return count;
}

void TweenManager::Prune() {
  auto gone = [](const std::shared_ptr<TweenCore>& tween) {
    if (tween->IsNested()) return true;  // its sequence owns it now
    if (tween->IsActive()) return false;
    tween->Release();
    return true;
  };
  for (auto* list : {&_active, &_pending})
    if (std::erase_if(*list, gone) != 0) _targetsStale = true;
}

}  // namespace tilvane::tween
