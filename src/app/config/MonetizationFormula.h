// The formula that places a player in a price segment from their purchases.
#pragma once
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct MonetizationFormula {
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;
  float d = 0.0f;
  float e = 0.0f;
  float f = 0.0f;
  float g = 0.0f;

  // (a·max + b·avg + c·max + d·min + e·sum) / (f·sum + 1 + g·avg), truncated toward zero. The largest
  // purchase enters the numerator twice, once with a and once with c, as the shipped formulas expect.
  int GetFormulaResult(int min, int max, int sum, int avg) const {
    const double numerator = double(a) * max + double(b) * avg + double(c) * max + double(d) * min + double(e) * sum;
    const double denominator = double(f) * sum + 1.0 + double(g) * avg;
    return static_cast<int>(numerator / denominator);
  }
};

TILVANE_JSON_RECORD(MonetizationFormula) {
  f("a", r.a);
  f("b", r.b);
  f("c", r.c);
  f("d", r.d);
  f("e", r.e);
  f("f", r.f);
  f("g", r.g);
}

}  // namespace tilvane::app
