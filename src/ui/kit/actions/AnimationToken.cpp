/*
 * Ties a token's validity to three things: its number still being its source's latest, an engine
 * running, and the same scene being active.
 */
#include "ui/kit/actions/AnimationToken.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace tilvane::ui::GameActions::Utilities {

namespace {

const engine::Scene* ActiveScene() {
  // Null outside play, which makes IsValid false for tokens made or checked then.
  if (!engine::Engine::HasCurrent()) return nullptr;
  return &engine::Engine::Current().Scenes().ActiveScene();
}

}  // namespace

AnimationToken::Token::Token(std::shared_ptr<AnimationToken> tokenPtr) : _tokenPtr(std::move(tokenPtr)) {
  // Incremented before reading: the first token gets 1, the second 2, and then 1 no longer
  // matches.
  if (_tokenPtr) _tokenNumber = ++_tokenPtr->_currentValue;
  _scene = ActiveScene();
  if (_scene) _sceneName = _scene->Name();
}

bool AnimationToken::Token::IsValid() const {
  if (_tokenPtr && _tokenNumber != _tokenPtr->_currentValue) return false;
  return IsSceneUnchangedAndPlaying();
}

bool AnimationToken::Token::IsSceneUnchangedAndPlaying() const {
  const engine::Scene* scene = ActiveScene();
  return scene && scene == _scene && scene->Name() == _sceneName;
}

}  // namespace tilvane::ui::GameActions::Utilities
