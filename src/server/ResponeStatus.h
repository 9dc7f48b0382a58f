// The status envelope every game RPC reply carries, and the failure record features receive.
#pragma once
#include <string>

namespace tilvane::server {

struct ResponeStatus {
  bool success = false;
  std::string code;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("success", self.success);
    field("code", self.code);
  }
};

// "0" when no reply came; otherwise the envelope's code.
struct ErrorCode {
  std::string Content;
};

}  // namespace tilvane::server
