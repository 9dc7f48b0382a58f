/*
 * Records mini-game events, each with its own arguments followed by the level number if there is
 * one. WithLevel takes the list by value, appends to its own copy and returns it for Send.
 */
#include "analytics/RecordedMiniGameEventEmitter.h"

#include <cstdint>
#include <string>

namespace tilvane::analytics {
namespace {

// The level number is reported only when the puzzle has one.
ServiceEventSender::Parameters WithLevel(ServiceEventSender::Parameters parameters, std::optional<int> levelNumber) {
  // Tests for presence and not for the value, so a level number of 0 is still recorded.
  if (levelNumber) parameters.emplace_back("level", std::int64_t{*levelNumber});
  return parameters;
}

}  // namespace

void RecordedMiniGameEventEmitter::OnLoadMatch(int loseCount, std::optional<int> levelNumber) {
  Send("minigame_load", WithLevel({{"loseCount", std::int64_t{loseCount}}}, levelNumber));
}

void RecordedMiniGameEventEmitter::OnWinLevel(bool isSkipped, int retryCount, std::optional<int> levelNumber) {
  Send("minigame_win", WithLevel({{"isSkipped", isSkipped}, {"retryCount", std::int64_t{retryCount}}}, levelNumber));
}

void RecordedMiniGameEventEmitter::OnLoseLevel(int retryCount, std::optional<int> levelNumber) {
  Send("minigame_lose", WithLevel({{"retryCount", std::int64_t{retryCount}}}, levelNumber));
}

// Without a level number this event has no parameters.
void RecordedMiniGameEventEmitter::OnExit(std::optional<int> levelNumber) { Send("minigame_exit", WithLevel({}, levelNumber)); }

}  // namespace tilvane::analytics
