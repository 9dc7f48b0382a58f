// A counter that outdates the runs of one action type on one view object.
//
// Each run takes a Token; making a new token of the same AnimationToken invalidates every older one, so the
// newest run (or a stop request, which makes and drops a token) wins. A token also ends with the scene it was
// made in and with the end of play. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace tilvane::engine {
class Scene;
}

namespace tilvane::ui::GameActions::Utilities {

class AnimationToken : public std::enable_shared_from_this<AnimationToken> {
 public:
  class Token {
   public:
    // With a source: takes the source's next number, outdating its earlier tokens. Without one: number 0,
    // bound only to the scene and to play.
    explicit Token(std::shared_ptr<AnimationToken> tokenPtr);

    static Token Default() { return Token(nullptr); }

    std::int32_t TokenNumber() const { return _tokenNumber; }
    const std::shared_ptr<AnimationToken>& TokenPtr() const { return _tokenPtr; }
    // The newest of its source, the engine still running and the scene it was made in still active.
    bool IsValid() const;
    bool IsSceneUnchangedAndPlaying() const;

   private:
    std::int32_t _tokenNumber = 0;
    std::shared_ptr<AnimationToken> _tokenPtr;
    // The scene is told apart by its address and name; the address alone may be reused by a later load.
    const engine::Scene* _scene = nullptr;
    std::string _sceneName;
  };

  std::int32_t CurrentValue() const { return _currentValue; }
  Token GetToken() { return Token(shared_from_this()); }
  static Token DefaultToken() { return Token::Default(); }

 private:
  friend class Token;
  std::int32_t _currentValue = 0;
};

}  // namespace tilvane::ui::GameActions::Utilities
