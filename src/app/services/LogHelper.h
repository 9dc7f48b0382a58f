// The game's logging front. Messages begin with the class name in square brackets and a colon:
// "[AccountManager]: Guest account created successfully." In this build nothing is written anywhere;
// a sink can be installed (by tests and tools) to see the messages.
#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Log.h"

namespace tilvane::app {

class LogHelper {
 public:
  using Sink = std::function<void(core::LogLevel, std::string_view)>;

  static void WriteLog(std::string_view message) { Write(core::LogLevel::Info, message); }
  static void WriteWarning(std::string_view message) { Write(core::LogLevel::Warning, message); }
  static void WriteError(std::string_view message) { Write(core::LogLevel::Error, message); }

  // Any value that can be written to a stream.
  template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>)
  static void WriteLog(const T& value) {
    WriteObject(core::LogLevel::Info, value);
  }
  template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>)
  static void WriteWarning(const T& value) {
    WriteObject(core::LogLevel::Warning, value);
  }
  template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>)
  static void WriteError(const T& value) {
    WriteObject(core::LogLevel::Error, value);
  }

  // Installs a sink (an empty one removes it); returns the previous one.
  static Sink SetSink(Sink sink);
  static bool HasSink();

 private:
  static void Write(core::LogLevel level, std::string_view message);
  template <class T>
  static void WriteObject(core::LogLevel level, const T& value) {
    if (!HasSink()) return;  // the text is not even built without a sink
    std::ostringstream text;
    text << value;
    Write(level, text.str());
  }
};

}  // namespace tilvane::app
