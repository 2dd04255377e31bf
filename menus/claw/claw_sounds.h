#pragma once

namespace menus::claw {

// The sounds of the claw room, by number.
inline constexpr int kSndRoomEntered = 3;  // snd_turning_slot_machine
inline constexpr int kSndToyInChute = 5;
inline constexpr int kSndClawClose = 7;
inline constexpr int kSndToyDance = 11;  // snd_prize_dance_toy
inline constexpr int kSndCraneMovement = 17;
inline constexpr int kSndLoweringCrane = 20;
inline constexpr int kSndClawOpen = 21;
inline constexpr int kSndToyGrabbed = 25;
inline constexpr int kSndSalute = 27;  // snd_congratulatory_salute

}  // namespace menus::claw
