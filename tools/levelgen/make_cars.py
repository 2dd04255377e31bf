#!/usr/bin/env python3
"""Writes the 14 car records data/cars/<i>.json (the record on the first line).

Run by hand after changing the table below; the records it writes are committed.

Units are the physics world's: 60 px to the metre, densities in kg/m^2, torques in N m, wheel
motor speeds in radians per second, spring frequencies in hertz. Each car's motor torque is
worked out from its own mass so that it climbs the steepest road of any track (about 30
degrees) with a good margin even under strong gravity; its character comes from speed, grip,
weight, springs and air control.
"""
import json
import math
import os

PX_PER_M = 60.0
STEEPEST_CLIMB_DEG = 35        # a margin over the steepest road laid
GRAVITY = 20                   # m/s^2, a margin over the race room's gravity

# name, body width and height (px), wheel radius front and rear, wheelbase, body density,
# wheel density, top linear speed (px per frame), torque margin, drive ("both" or "rear"),
# spring (Hz, damping ratio), wheel restitution, wheel friction, air control (N m).
CARS = [
    ("starter buggy",   230, 80, 34, 34, 150, 1.0, 0.8, 10.0, 2.2, "both", (4.5, 0.7), 0.1, 2.0, 12),
    ("light racer",     190, 62, 28, 28, 130, 0.7, 0.6, 12.5, 2.0, "both", (5.5, 0.7), 0.1, 1.8, 8),
    ("heavy truck",     290, 110, 42, 42, 190, 1.5, 1.2, 8.5, 2.6, "both", (4.0, 0.8), 0.05, 2.4, 30),
    ("bouncy jelly car", 220, 90, 36, 36, 140, 0.9, 0.7, 10.0, 2.2, "both", (2.2, 0.15), 0.5, 2.0, 12),
    ("monster wheels",  250, 90, 50, 50, 170, 1.0, 0.6, 10.5, 2.4, "both", (3.5, 0.5), 0.2, 2.2, 18),
    ("low speedster",   260, 60, 30, 30, 180, 1.0, 0.8, 13.5, 2.0, "rear", (6.0, 0.8), 0.05, 7.0, 10),
    ("farm tractor",    230, 100, 28, 46, 150, 1.2, 1.0, 8.0, 2.8, "rear", (4.0, 0.8), 0.05, 2.6, 16),
    ("mountain jeep",   250, 95, 40, 40, 165, 1.1, 0.9, 10.0, 2.8, "both", (4.0, 0.6), 0.1, 2.4, 16),
    ("school bus",      320, 115, 38, 38, 230, 1.1, 0.9, 9.0, 2.4, "both", (4.0, 0.7), 0.05, 2.2, 34),
    ("round beetle",    210, 95, 32, 32, 135, 0.9, 0.7, 10.5, 2.2, "both", (4.5, 0.5), 0.2, 2.0, 12),
    ("ice-cream van",   270, 120, 36, 36, 180, 1.0, 0.9, 9.5, 2.4, "both", (3.5, 0.6), 0.1, 2.2, 26),
    ("fire engine",     300, 105, 40, 40, 200, 1.3, 1.0, 9.5, 2.6, "both", (4.0, 0.8), 0.05, 2.4, 30),
    ("rocket car",      250, 70, 32, 32, 170, 0.9, 0.7, 14.0, 2.2, "rear", (5.5, 0.8), 0.05, 7.0, 22),
    ("golden champion", 240, 80, 36, 36, 160, 1.0, 0.8, 12.5, 2.8, "both", (5.0, 0.7), 0.1, 2.6, 20),
]


def body_shape(w, h):
    """A rounded box, corners clockwise on screen from the rear top, nose to the right."""
    return [[-w / 2, -0.1 * h], [-0.4 * w, -h / 2], [0.15 * w, -h / 2], [w / 2, -0.05 * h],
            [w / 2, 0.3 * h], [0.42 * w, h / 2], [-0.42 * w, h / 2], [-w / 2, 0.3 * h]]


def polygon_area(points):
    a = 0
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        a += x0 * y1 - x1 * y0
    return abs(a) / 2


def stat(value, level, step):
    """A stat that reaches value at its level."""
    return {"base": round(value - level * step, 3), "level": level, "level_step": step}


def car_record(index, row):
    (_, w, h, r_front, r_rear, base, density, wheel_density, top_speed, margin, drive, spring,
     wheel_restitution, wheel_friction, air) = row
    shape = body_shape(w, h)
    wheel_y = 0.38 * h
    wheels = [(-base / 2, r_rear, True), (base / 2, r_front, drive == "both")]
    mass = polygon_area(shape) / PX_PER_M ** 2 * density
    mass += sum(math.pi * (r / PX_PER_M) ** 2 * wheel_density for _, r, _ in wheels)
    driven = [r for _, r, active in wheels if active]
    # Torque per driven wheel for the climb, times the car's margin.
    climb = mass * GRAVITY * math.sin(math.radians(STEEPEST_CLIMB_DEG))
    torque = margin * climb * (max(driven) / PX_PER_M) / len(driven)
    # Speed: the driven wheel's spin for the car's top speed (px per frame at 60 frames a second).
    speed = top_speed * 60 / max(driven)
    level = index % 3
    seat_x, seat_y = -0.08 * w, -0.55 * h
    seat = {"len": round(math.hypot(seat_x, seat_y), 1), "dir": round(math.degrees(math.atan2(-seat_y, seat_x)), 1)}
    return {
        "skins": [{"body": f"sprites/cars/{index}/body.png", "wheels": f"sprites/cars/{index}/wheel.png"}],
        "driver_pos": [seat, dict(seat), dict(seat)],
        "fixture": {"density": density, "restitution": 0.1, "collision_group": 0, "linear_damping": 0.1,
                    "angular_damping": 3.0, "_friction": 0.4,
                    "shape": [[round(x, 1), round(y, 1)] for x, y in shape]},
        "motor_torque": stat(round(torque, 2), level, round(torque * 0.05, 3)),
        "motor_speed_forward": stat(round(speed, 2), level, 0.5),
        "motor_speed_backwards": stat(round(-speed * 0.5, 2), level, -0.25),
        "air_control_force": stat(air, 0, 1),
        "whell_frict": stat(wheel_friction, 0, 0.1),
        "whells": [{"pos": [round(x, 1), round(wheel_y, 1)], "radius": r, "density": wheel_density,
                    "linear_damp": 0.1, "angular_damp": 0.2, "restitution": wheel_restitution,
                    "active": 1 if active else 0, "frequency": spring[0], "damping_ratio": spring[1]}
                   for x, r, active in wheels],
    }


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "cars")
    os.makedirs(out, exist_ok=True)
    for i, row in enumerate(CARS):
        with open(os.path.join(out, f"{i}.json"), "w") as f:
            f.write(json.dumps(car_record(i, row), separators=(",", ":")) + "\n")
            f.write(f"car {i}: {row[0]}\n")


if __name__ == "__main__":
    main()
