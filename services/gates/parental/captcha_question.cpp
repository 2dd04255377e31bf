/*
 * Draws two numbers, fills the other three answers with distinct wrong ones, and mixes the order
 * so that the sum's place is not fixed.
 */
#include "services/gates/parental/captcha_question.h"

#include <algorithm>
#include <utility>

#include "runtime/core/Random.h"

namespace services {

namespace {

constexpr int kLargest = 10;

void shuffle(std::array<int, 4>& list, rt::Random& random) {
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[random.integer(i)]);
}

}  // namespace

std::string CaptchaQuestion::task_string() const {
  return std::to_string(num1) + " + " + std::to_string(num2) + " = ?";
}

CaptchaQuestion draw_captcha_question(rt::Random& random) {
  CaptchaQuestion q;
  q.num1 = static_cast<int>(random.integer(kLargest));
  // The second number is limited to what the first leaves: after 7 it is at most 3, so the sum
  // stays within 10.
  q.num2 = static_cast<int>(random.integer(kLargest - q.num1));
  q.num3 = q.num1 + q.num2;
  q.answers[0] = q.num3;
  for (std::size_t n = 1; n < q.answers.size(); ++n) {
    int pick = 0;
    // Draws again until the number differs from those already placed, the sum included.
    do pick = static_cast<int>(random.integer(kLargest));
    while (std::find(q.answers.begin(), q.answers.begin() + n, pick) != q.answers.begin() + n);
    q.answers[n] = pick;
  }
  shuffle(q.answers, random);
  shuffle(q.answers, random);
  return q;
}

}  // namespace services
