#pragma once

namespace rt {

// Key codes. Letters and digits are their upper-case ASCII codes ('A', '7').
namespace key {
inline constexpr int backspace = 8;  // also the phone's back key
inline constexpr int back = backspace;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int shift = 16;
inline constexpr int control = 17;
inline constexpr int alt = 18;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int page_up = 33;
inline constexpr int page_down = 34;
inline constexpr int end = 35;
inline constexpr int home = 36;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
inline constexpr int del = 46;
inline constexpr int numpad0 = 96;  // numpad n is numpad0 + n
inline constexpr int f1 = 112;      // Fn is f1 + n - 1
inline constexpr int count = 256;

constexpr int numpad(int n) { return numpad0 + n; }
}  // namespace key

}  // namespace rt
