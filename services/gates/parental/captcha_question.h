#pragma once
#include <array>
#include <string>

namespace rt {
class Random;
}

namespace services {

// One question of the parental gate: a sum of two small numbers and four different answers
// from 0 to 10, one of them the sum, in random order.
struct CaptchaQuestion {
  int num1 = 0, num2 = 0, num3 = 0;
  std::array<int, 4> answers{};

  std::string task_string() const;  // "3 + 4 = ?"
};

CaptchaQuestion draw_captcha_question(rt::Random& random);

}  // namespace services
