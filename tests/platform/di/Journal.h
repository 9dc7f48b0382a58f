// A shared record of what test objects did, in order.
#pragma once
#include <string>
#include <vector>

namespace tilvane::di::test {

struct Journal {
  std::vector<std::string> entries;
  void Write(std::string entry) { entries.push_back(std::move(entry)); }
};

}  // namespace tilvane::di::test
