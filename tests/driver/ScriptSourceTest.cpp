#include "driver/ScriptSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <streambuf>
#include <string>
#include <thread>

namespace tilvane::driver {
namespace {

// Standard input that gives its first line at once and the rest only when released, like a bot that
// keeps its pipe open after the game has quit.
class HeldInput : public std::streambuf {
 public:
  void Release() {
    std::lock_guard lock(_mutex);
    _released = true;
    _changed.notify_all();
  }
  bool WaitUntilRead() {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, std::chrono::seconds(5), [this] { return _ended; });
  }

 protected:
  int_type underflow() override {
    std::unique_lock lock(_mutex);
    if (_part == 1) _changed.wait(lock, [this] { return _released; });
    if (_part == 2) {
      _ended = true;
      _changed.notify_all();
      return traits_type::eof();
    }
    _text = _part == 0 ? "{\"cmd\":\"quit\"}\n" : "{\"cmd\":\"state\"}\n";
    ++_part;
    setg(_text.data(), _text.data(), _text.data() + _text.size());
    return traits_type::to_int_type(_text[0]);
  }

 private:
  std::mutex _mutex;
  std::condition_variable _changed;
  std::string _text;
  int _part = 0;
  bool _released = false;
  bool _ended = false;
};

TEST(ScriptSourceTest, StandardInputArrivingAfterTheSourceIsGoneIsReadSafely) {
  HeldInput input;
  std::streambuf* previous = std::cin.rdbuf(&input);
  {
    ScriptSource source("-");
    EXPECT_EQ(source.Next(true), "{\"cmd\":\"quit\"}");
    EXPECT_FALSE(source.Ended());
  }
  input.Release();  // more input after the game has ended
  EXPECT_TRUE(input.WaitUntilRead());
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the reader notes the end and stops
  std::cin.rdbuf(previous);
}

}  // namespace
}  // namespace tilvane::driver
