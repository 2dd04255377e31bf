#pragma once

namespace menus::claw {

// The room's depths, back to front (lower depth is in front). `Claw` holds the carriage and
// the arms, `Machine_front` the machine's front, its lights, the controls and the back button;
// the controller stands in front of them all, so the win screen's veil covers the machine.
inline constexpr double kDepthBackground = 1000;
inline constexpr double kDepthToys = 300;
inline constexpr double kDepthWalls = 290;
inline constexpr double kDepthSensor = 280;
inline constexpr double kDepthClaw = 200;  // layer Claw
inline constexpr double kDepthMachineFront = 100;  // layer Machine_front
inline constexpr double kDepthLights = 99;
inline constexpr double kDepthControls = 98;
inline constexpr double kDepthController = 90;

}  // namespace menus::claw
