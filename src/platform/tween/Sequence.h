// A handle to a sequence of tweens, intervals and callbacks; see SequenceCore.h for the rules.
//   tween::NewSequence().Append(move).AppendInterval(0.5f).AppendCallback(done);
// A sequence runs its timeline at an even pace: an ease set on it is not used, its tweens keep their own.
#pragma once
#include <memory>

#include "platform/tween/SequenceCore.h"
#include "platform/tween/Tween.h"

namespace tilvane::tween {

class Sequence final : public BasicTween<Sequence> {
 public:
  Sequence() = default;  // an empty handle: dead from the start
  explicit Sequence(std::shared_ptr<SequenceCore> core) : BasicTween(std::move(core)) {}

  // At the end of the sequence.
  Sequence& Append(const Tween& tween) { return Add([&](SequenceCore& s) { s.Append(tween.Core()); }); }
  // At the start of the last tween or interval added.
  Sequence& Join(const Tween& tween) { return Add([&](SequenceCore& s) { s.Join(tween.Core()); }); }
  Sequence& Insert(float atPosition, const Tween& tween) {
    return Add([&](SequenceCore& s) { s.Insert(atPosition, tween.Core()); });
  }
  Sequence& AppendInterval(float seconds) { return Add([&](SequenceCore& s) { s.AppendInterval(seconds); }); }
  // Moves everything added so far later by the interval.
  Sequence& PrependInterval(float seconds) { return Add([&](SequenceCore& s) { s.PrependInterval(seconds); }); }
  Sequence& AppendCallback(TweenCallback callback) {
    return Add([&](SequenceCore& s) { s.AppendCallback(std::move(callback)); });
  }
  Sequence& InsertCallback(float atPosition, TweenCallback callback) {
    return Add([&](SequenceCore& s) { s.InsertCallback(atPosition, std::move(callback)); });
  }

  // A sequence is a tween: it can be kept in a Tween handle or added to another sequence.
  operator Tween() const { return Tween(Core()); }

 private:
  template <class F>
  Sequence& Add(F&& f) {
    // The core was made as a SequenceCore by the constructor.
    if (Core()) f(static_cast<SequenceCore&>(*Core()));
    return *this;
  }
};

}  // namespace tilvane::tween
