// GoogleTest fixture around the Harness.
#pragma once
#include <gtest/gtest.h>

#include "support/Harness.h"

namespace tilvane::testing {

class HarnessTest : public ::testing::Test {
 protected:
  Harness harness;
};

}  // namespace tilvane::testing
