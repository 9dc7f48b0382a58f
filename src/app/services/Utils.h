// Small helpers shared by the whole game: the stored date forms, duration texts, text setting for the
// right-to-left renderer, the typing effect, random choice and shuffling, list helpers and scene-object
// helpers.
#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/config/UIAnimationsConfig.h"  // WritingTextParameters, the typing record
#include "app/services/DateTime.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/core/Random.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/text/Utf8.h"
#include "platform/tween/Tweens.h"

namespace tilvane::engine {
class Transform;
}

namespace tilvane::app {

class CoroutineHandler;

// A text widget as these helpers use it: SetText(value) and, when the widget has it, ForceMeshUpdate().
template <class TText>
concept TextTarget = requires(TText& text, const std::string& value) { text.SetText(value); };

class Utils {
 public:
  // --- Dates and times ---
  static DateTime ToDateTime(std::int64_t binary) { return DateTime::FromBinary(binary); }
  static std::int64_t ToDateTime(const DateTime& date) { return date.ToBinary(); }
  // A Unix time as a date in the local zone.
  static DateTime GetDateTimeFromUtc(int seconds) { return GetDateTimeFromUtc(static_cast<std::int64_t>(seconds)); }
  static DateTime GetDateTimeFromUtc(std::int64_t seconds);
  static DateTime ConvertUtcTimestampToUniversalDateTime(std::int64_t seconds);
  static std::string GetTimeFromUtc(int seconds);
  // The Unix time of a date, fractions dropped; a local or unspecified date is taken as local time.
  static int GetUtcFromDateTime(const DateTime& date);
  static int GetTotalHoursToNow(std::int64_t binaryStart);

  // "{0}h" for whole hours (60, 120...), "{0}m" otherwise.
  static std::string GetInfiniteAmountText(int count);

  // --- Texts ---
  // Sets the text three times over about 20 ms after `delay` milliseconds, so the right-to-left renderer
  // settles its layout. Runs on the main thread, on `handler`, not tied to the text's object: the text must
  // outlive the routine.
  template <TextTarget TText>
  static void SetRTLMPText(CoroutineHandler& handler, TText& text, std::string value, int delay = 10);
  template <TextTarget TText>
  static async::Task<> SetRTLMPTextCoroutine(TText& text, std::string value, int delay);

  // Types `txt` out `parameters.stepSize` characters (code points) at a time.
  template <TextTarget TText>
  static async::Task<> WriteText(TText& text, std::string txt, WritingTextParameters parameters);

  // Counts the shown number from `initialValue` to `finalValue` over `duration` seconds (not the config's
  // duration), after the config's Delay and with its Easing; every step is shown through SetRTLMPText with
  // no delay. `config` is an animation record with Delay and Easing.
  template <TextTarget TText, class TConfig>
  static tween::Tween PlayTextAnimation(CoroutineHandler& handler, TText& text, int initialValue, int finalValue,
                                        const TConfig& config, float duration, std::function<void()> onComplete);

  // --- Lists and random ---
  // A random element; an empty list raises std::out_of_range.
  template <class T>
  static const T& Random(const std::vector<T>& list);
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    core::RandomGenerator generator(core::Random::Shared().NextU64());
    Shuffle(list, generator);
  }
  template <class T>
  static void Shuffle(std::vector<T>& list, core::RandomGenerator& generator) {
    std::size_t n = list.size();
    while (n > 1) {
      const auto k = static_cast<std::size_t>(generator.Range(0, static_cast<int>(n)));
      --n;
      std::swap(list[k], list[n]);
    }
  }
  // 0..x in random order (x + 1 numbers); empty for a negative x.
  static std::vector<int> GenerateRandomList(int x);
  // Removes and returns the last element; an empty list raises std::logic_error.
  template <class T>
  static T Pop(std::vector<T>& list) {
    if (list.empty()) throw std::logic_error("[Utils]: Pop of an empty list");
    T last = std::move(list.back());
    list.pop_back();
    return last;
  }
  // True when at least one element was new.
  template <class TSet, class T>
  static bool AddAll(TSet& set, const std::vector<T>& list) {
    bool added = false;
    for (const auto& element : list) added = set.insert(element).second || added;
    return added;
  }
  // The element with the largest selected value, the earliest on ties; none for an empty list.
  template <class T, class TSelector>
  static std::optional<T> MaxElement(const std::vector<T>& list, TSelector selector) {
    if (list.empty()) return std::nullopt;
    std::size_t best = 0;
    auto bestValue = selector(list[0]);
    for (std::size_t i = 1; i < list.size(); ++i) {
      auto value = selector(list[i]);
      if (bestValue < value) {
        best = i;
        bestValue = std::move(value);
      }
    }
    return list[best];
  }
  template <class T>
  static void SetCapacity(std::unordered_set<T>& set, int capacity) {
    if (capacity > 0) set.reserve(static_cast<std::size_t>(capacity));
  }

  // --- Scene objects ---
  // Moves `child` under `parent`, keeping its world position and its local scale value.
  static void ChangeItemParent(engine::Transform& child, engine::Transform& parent);
  static void ClearAllChildren(engine::Transform& parent);
  static void DestroyAllTheChildren(engine::Transform& parent) { ClearAllChildren(parent); }
  static void ResetLocalValues(engine::Transform& transform);
  static engine::Vector2 GetRewardBoxPosition(int index, int total, engine::Vector3 start, engine::Vector3 end);

 private:
  static void StartRoutine(CoroutineHandler& handler, async::Task<> routine);
};

// --- Templates ---

template <class T>
const T& Utils::Random(const std::vector<T>& list) {
  if (list.empty()) throw std::out_of_range("List needs at least one entry to call Random()");
  if (list.size() == 1) return list.front();
  return list[static_cast<std::size_t>(core::Random::Range(0, static_cast<int>(list.size())))];
}

namespace detail {
template <class TText>
void RebuildText(TText& text, const std::string& value) {
  text.SetText(value);
  if constexpr (requires { text.ForceMeshUpdate(); }) text.ForceMeshUpdate();
}

// Whether a text written later is still there: a scene's text may go with its scene while the writing waits
// on the application's routines.
template <class TText>
class TextHandle {
 public:
  explicit TextHandle(TText& text) : _text(&text) {
    if constexpr (std::is_base_of_v<engine::Object, TText>) _ref = engine::Ref<TText>(&text);
  }
  TText* Get() const {
    if constexpr (std::is_base_of_v<engine::Object, TText>) return _ref.Get();
    return _text;
  }

 private:
  TText* _text;
  engine::Ref<TText> _ref;
};
}  // namespace detail

template <TextTarget TText>
async::Task<> Utils::SetRTLMPTextCoroutine(TText& text, std::string value, int delay) {
  const detail::TextHandle<TText> handle(text);
  co_await async::Delay(delay / 1000.0);
  for (int pass = 0; pass < 3; ++pass) {
    if (pass > 0) co_await async::Delay(0.01);
    TText* target = handle.Get();
    if (target == nullptr) co_return;
    detail::RebuildText(*target, value);
  }
}

template <TextTarget TText>
void Utils::SetRTLMPText(CoroutineHandler& handler, TText& text, std::string value, int delay) {
  StartRoutine(handler, SetRTLMPTextCoroutine(text, std::move(value), delay));
}

template <TextTarget TText>
async::Task<> Utils::WriteText(TText& text, std::string txt, WritingTextParameters parameters) {
  text.SetText(std::string());
  const std::size_t total = text::Utf8::Length(txt);
  const std::size_t step = static_cast<std::size_t>(std::max(parameters.stepSize, 1));
  std::size_t length = 0;
  while (length <= total) {
    text.SetText(text::Utf8::Substring(txt, 0, length));
    co_await async::Delay(parameters.waitTime);
    length += step;
  }
  text.SetText(txt);
}

template <TextTarget TText, class TConfig>
tween::Tween Utils::PlayTextAnimation(CoroutineHandler& handler, TText& text, int initialValue, int finalValue,
                                      const TConfig& config, float duration, std::function<void()> onComplete) {
  auto step = [&handler, &text](float value) {
    SetRTLMPText(handler, text, std::to_string(static_cast<int>(std::lround(value))), 0);
  };
  tween::Tween animation =
      tween::Virtual<float>(static_cast<float>(initialValue), static_cast<float>(finalValue), duration, step);
  animation.SetDelay(config.Delay).SetEase(config.Easing);
  if (onComplete) animation.OnComplete([onComplete = std::move(onComplete)] { onComplete(); });
  return animation;
}

}  // namespace tilvane::app
