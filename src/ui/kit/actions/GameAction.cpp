/*
 * Turns a subclass's protected Act into a run that can be cancelled. The public Act hands a handle
 * to Run, which takes a token from the counter kept for the concrete type and target object, then
 * passes the subclass Yield and Await steps bound to that token. Those steps throw once the token
 * is outdated, and Run absorbs that exception, so a caller awaiting the run sees an ordinary
 * completion. StartActing wraps the same run, while StopActing only advances the counter.
 */
#include "ui/kit/actions/GameAction.h"

#include <string>

#include "platform/async/Waits.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::ui::GameActions {

using Utilities::AnimationToken;

namespace {

// Free coroutines, so that nothing they use lives in a lambda's captures.
async::Task<> YieldStep(AnimationToken::Token token, engine::Ref<GameAction> action) {
  co_await async::NextFrame();
  // Checked after the wait, so code following a Yield does not run for a destroyed action or an
  // outdated token.
  if (!action || !token.IsValid()) throw GameAction::ActionTerminationException();
}

async::Task<> AwaitStep(async::Task<> task, AnimationToken::Token token, engine::Ref<GameAction> action) {
  // A failure of the awaited task leaves from here, before the token is looked at.
  co_await std::move(task);
  if (!action || !token.IsValid()) throw GameAction::ActionTerminationException();
}

}  // namespace

GameAction::~GameAction() = default;

std::map<std::type_index, std::vector<std::uint64_t>>& GameAction::GameActionObjects() {
  static std::map<std::type_index, std::vector<std::uint64_t>> objects;
  return objects;
}

std::map<GameAction::Key, std::shared_ptr<Utilities::AnimationToken>>& GameAction::AnimationTokens() {
  static std::map<Key, std::shared_ptr<Utilities::AnimationToken>> tokens;
  return tokens;
}

std::size_t GameAction::RegisteredTokenCount() { return AnimationTokens().size(); }

engine::GameObject* GameAction::GetObject() { return &gameObject(); }

std::shared_ptr<Utilities::AnimationToken> GameAction::AnimationToken() {
  engine::GameObject* object = GetObject();
  if (!object || object->IsDestroying()) {
    // An object being destroyed gets no new registry entry: the last token used is returned, or a
    // private one that the maps do not know.
    if (!_animationToken) _animationToken = std::make_shared<Utilities::AnimationToken>();
    return _animationToken;
  }
  // The dynamic type, so two different subclasses on one object count separately and do not
  // outdate each other.
  const std::type_index type(typeid(*this));
  const Key key{type, object->InstanceId()};
  auto& tokens = AnimationTokens();
  auto found = tokens.find(key);
  if (found == tokens.end()) {
    found = tokens.emplace(key, std::make_shared<Utilities::AnimationToken>()).first;
    GameActionObjects()[type].push_back(object->InstanceId());
  }
  _animationToken = found->second;
  return _animationToken;
}

void GameAction::OnDestroy() {
  auto& objects = GameActionObjects();
  const auto list = objects.find(std::type_index(typeid(*this)));
  if (list == objects.end()) return;
  for (std::uint64_t id : list->second) AnimationTokens().erase(Key{list->first, id});
  objects.erase(list);
}

std::vector<GameAction*> GameAction::Actions(engine::GameObject& object) {
  std::vector<GameAction*> out;
  for (engine::Transform* child : object.transform().Children())
    for (GameAction* action : child->gameObject().GetComponents<GameAction>()) out.push_back(action);
  return out;
}

async::Task<> GameAction::Act() { return Run(engine::Ref<GameAction>(this)); }

async::Task<> GameAction::Run(engine::Ref<GameAction> self) {
  // Tested before a token is taken, so calling Act on a disabled action does not outdate a run
  // already in progress.
  if (!self->IsActiveAndEnabled()) co_return;
  Utilities::AnimationToken::Token token = self->AnimationToken()->GetToken();
  ActParameters parameters;
  parameters.Object = self->GetObject();
  parameters.Yield = [token, self]() { return YieldStep(token, self); };
  parameters.Await = [token, self](async::Task<> task) { return AwaitStep(std::move(task), token, self); };
  try {
    co_await self->Act(std::move(parameters));
  } catch (const ActionTerminationException&) {
    // Outdated: the run ends quietly.
  }
}

void GameAction::StartActing() {
  [](async::Task<> run) -> async::Task<> {
    try {
      co_await std::move(run);
    } catch (const std::exception& error) {
      if (Utilities::AnimationToken::Token::Default().IsValid()) core::Log::Error(std::string("Game action failed: ") + error.what());
    } catch (...) {
      if (Utilities::AnimationToken::Token::Default().IsValid()) core::Log::Error("Game action failed.");
    }
  }(Act()).Forget();
}

// Making the token advances the counter and dropping it does not turn it back: a run holding 3
// finds 4 at its next step and ends.
void GameAction::StopActing() { (void)AnimationToken()->GetToken(); }

}  // namespace tilvane::ui::GameActions
