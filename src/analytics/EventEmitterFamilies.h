// The two emitter families the game's analytics speak through: the general emitter with its ten kinds of
// events, and the live-operations emitter with one emitter per live event. Each member is visible only to
// its family's emitter. The services behind them (the per-service emitters) are bound by whoever composes
// the analytics.
#pragma once

namespace tilvane::di {
class DiContainer;
}

namespace tilvane::analytics {

void BindEventEmitterFamilies(di::DiContainer& container);

}  // namespace tilvane::analytics
