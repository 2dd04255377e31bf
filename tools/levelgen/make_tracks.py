#!/usr/bin/env python3
"""Writes the 24 level sources data/levels/<season>/<season>_<n>.json.

Run by hand after changing the track plans below; the sources it writes are committed and
the build turns them into map files with levelgen. The same seed always gives the same files.

A track is a road profile laid from left to right out of features (flats, hills, rises,
bumps, a springboard jump, a ledge with a backward springboard, a parked car on a little
ramp), then cut into ground pieces at flat stretches. Every slope stays below the map's
climbing limit and the road never breaks, so a car with the pedal held reaches the finish.

Each season has a character of its own (STYLES): summer rolls over meadows, winter climbs
long mountain sides and jumps down them, autumn shakes over rough country with dips, ledges
and parked cars. Props are spread over the whole track, one on most level stretches, so no
long stretch carries only coins.
"""
import json
import math
import os
import random
import sys

SEASONS = ["summer", "winter", "autumn"]
MAPS_PER_SEASON = 8
START_X, ROAD_Y = -300, 400
SAMPLE = 40            # spacing of profile points on curved features, px
GROUND_DEPTH = 1400    # how far the ground reaches below the lowest road point
PIECE_LENGTH = 4000    # ground pieces are cut at the first flat past this length

# Springboard tops in their own frame (origin at the picture's centre, y down).
BACKWARD_TOP = [(-172, -56), (-115, -56), (-80, -28), (-44, -6), (-11, 10), (32, 26), (78, 37),
                (114, 43), (149, 45), (172, 55)]
# Parked cars: the wreck's top height over the car's base, the base's offset below the centre,
# and where the wreck starts and ends across the car.
PARKED = {"spr_orange_car_destroy_full": {"rise": 41, "base": 66, "left": -170, "right": 150},
          "spr_purple_car_full": {"rise": 62, "base": 62, "left": -130, "right": 116}}

# Props by the height of their centre over the road.
# (The game skips barrel and box records in a map file, so a track never names them.)
LIFT = {"obj_sp_nitro_can": 45, "obj_sp_water_bottle": 64, "obj_sp_mud": 8}

STYLES = {
    # Rolling meadows: many soft hills, a few bumps, the road wandering gently up and down.
    "summer": {"common": ["hills", "rise_or_fall", "meadow", "hills", "bumps"], "drift": 420, "rise": (110, 200),
               "extra": [], "props": {"obj_sp_water_bottle": 3, "obj_sp_nitro_can": 2, "obj_sp_mud": 1}},
    # Mountains: long climbs to plateaus and long runs down, with more jumps.
    "winter": {"common": ["long_climb", "rise_or_fall", "hills", "long_climb", "rise_or_fall"], "drift": 700,
               "rise": (200, 380), "extra": ["springboard_jump"],
               "props": {"obj_sp_water_bottle": 2, "obj_sp_nitro_can": 2, "obj_sp_mud": 1}},
    # Rough country: bumps and dips, ledges and wrecks, mud everywhere.
    "autumn": {"common": ["bumps", "dip", "hills", "bumps", "rise_or_fall", "dip"], "drift": 360, "rise": (110, 220),
               "extra": ["parked_car", "ledge_with_backward_springboard"],
               "props": {"obj_sp_mud": 3, "obj_sp_water_bottle": 2, "obj_sp_nitro_can": 1}},
}
PROP_SPACING = 700     # least distance between two props, px
# Least distance between two props of a kind, px: splashing props leave the road in sight, and
# nitro stays a treat.
SPACING = {"obj_sp_water_bottle": 4000, "obj_sp_mud": 6000, "obj_sp_nitro_can": 1800}
PROP_GAP = 2000        # a longer stretch without a prop gets one on its slope, px
COIN_CLEARANCE = 320   # coin rows keep this far from other props, px


class Profile:
    """The road's surface line as points, plus the stretches where props may stand."""

    def __init__(self):
        self.points = [(START_X, ROAD_Y)]
        self.flats = []       # (x0, x1, y): level stretches free for props
        self.cuts = []        # x where a ground piece may end
        self.objects = []
        self.max_up = 0.0     # steepest climb laid, degrees

    @property
    def x(self):
        return self.points[-1][0]

    @property
    def y(self):
        return self.points[-1][1]

    def add(self, x, y):
        px, py = self.points[-1]
        if x - px < 1:
            return
        if x - px > 0:
            self.max_up = max(self.max_up, math.degrees(math.atan2(py - y, x - px)))
        self.points.append((x, y))

    def flat(self, length, props=True):
        x0 = self.x
        self.add(x0 + length, self.y)
        if props:
            self.flats.append((x0, x0 + length, self.y))
        self.cuts.append(x0 + length / 2)

    def curve(self, length, shape):
        """shape(t) gives the height change at t in 0..1 (0 at both ends for a hill)."""
        x0, y0 = self.x, self.y
        n = max(2, round(length / SAMPLE))
        for i in range(1, n + 1):
            t = i / n
            self.add(x0 + length * t, y0 + shape(t))

    def rise(self, length, dy):
        self.curve(length, lambda t: dy * (1 - math.cos(math.pi * t)) / 2)

    def hill(self, length, height):
        self.curve(length, lambda t: -height * (1 - math.cos(2 * math.pi * t)) / 2)

    def road_y(self, x):
        pts = self.points
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            if x0 <= x <= x1 and x1 > x0:
                return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
        return pts[-1][1]


def slope_length(height, max_deg, factor):
    """Length of a feature whose steepest slope is factor * height / length."""
    return factor * abs(height) / math.tan(math.radians(max_deg))


class TrackPlan:
    def __init__(self, season, n):
        self.season, self.n = season, n
        self.rng = random.Random(f"{season}-{n}")
        self.max_deg = 14 + 2.2 * n if n > 0 else 12       # climbing limit of this map
        self.length = 23500 + 2600 * n                      # about where the finish line comes
        self.style = STYLES[season]
        self.p = Profile()

    # --- features -------------------------------------------------------------------------
    def hills(self):
        r, p = self.rng, self.p
        for _ in range(r.randint(1, 2 + self.n // 3)):
            h = r.uniform(60, 110 + 28 * self.n)
            p.hill(max(500, slope_length(h, self.max_deg * 0.95, math.pi)), h)
            p.flat(r.choice([0, 0, 160, 260]), props=False)

    def bumps(self):
        r, p = self.rng, self.p
        h = r.uniform(25, 35 + 6 * self.n)
        for _ in range(r.randint(3, 5)):
            p.hill(max(260, slope_length(h, self.max_deg * 0.95, math.pi)), h)

    def rise_or_fall(self):
        r, p = self.rng, self.p
        # The road wanders within the season's band around its starting height.
        low, high = self.style["rise"]
        band = self.style["drift"]
        drift = p.y - ROAD_Y
        dy = r.uniform(low, high + 30 * self.n)
        dy *= 1 if drift < -band / 2 else -1 if drift > band / 2 else r.choice([-1, 1])
        p.rise(max(600, slope_length(dy, self.climb_deg(dy), math.pi / 2)), dy)

    def climb_deg(self, dy):
        """The steepest slope for a rise of dy: a long climb at a short hill's steepness would
        stall the slower cars half-way up."""
        return min(self.max_deg * 0.95, 20) if dy < -250 else self.max_deg * 0.95

    def meadow(self):
        """Two soft hills run together, the second the taller."""
        r, p = self.rng, self.p
        for h in (r.uniform(50, 90 + 15 * self.n), r.uniform(90, 140 + 22 * self.n)):
            p.hill(max(700, slope_length(h, self.max_deg * 0.8, math.pi)), h)

    def dip(self):
        """A hollow to drop into and climb out of."""
        r, p = self.rng, self.p
        depth = r.uniform(70, 120 + 22 * self.n)
        p.hill(max(600, slope_length(depth, self.max_deg * 0.95, math.pi)), -depth)

    def long_climb(self):
        """Up a mountain side to a plateau, or down one when the road is already high."""
        r, p = self.rng, self.p
        band = self.style["drift"]
        up = p.y - ROAD_Y > -band / 2 and r.random() < 0.6
        dy = r.uniform(220, 320 + 30 * self.n) * (-1 if up else 1)
        if p.y + dy < ROAD_Y - band or p.y + dy > ROAD_Y + band:
            dy = -dy
        p.rise(max(900, slope_length(dy, self.climb_deg(dy), math.pi / 2)), dy)
        p.flat(r.choice([450, 600]))

    def springboard_jump(self):
        p = self.p
        p.flat(420)
        sx = p.x + 171
        p.objects.append({"obj_index": "obj_sp_springboard", "position": [sx, p.y - 55], "depth": -20, "angle": 0})
        p.flat(343, props=False)
        # Coins along the flight.
        for i in range(6):
            x = sx + 220 + i * 90
            p.objects.append(coin(x, p.y - 260 + abs(i - 2.5) * 35))
        p.flat(900, props=False)

    def ledge_with_backward_springboard(self):
        p = self.p
        p.rise(max(700, slope_length(111, self.max_deg * 0.9, math.pi / 2)), -111)
        p.flat(360)
        top = p.y
        sx, sy = p.x + 115, top + 56
        for (bx, by) in BACKWARD_TOP[2:]:
            p.add(sx + bx, sy + by)
        p.objects.append({"obj_index": "obj_sp_springboard_backward", "position": [sx, sy], "depth": -20, "angle": 0})
        p.flat(500)

    def parked_car(self):
        r, p = self.rng, self.p
        sprite = r.choice(sorted(PARKED))
        parked = PARKED[sprite]
        p.flat(300)
        base = p.y
        p.rise(max(300, slope_length(parked["rise"], self.max_deg * 0.95, math.pi / 2)), -parked["rise"])
        cx = p.x - parked["left"]
        p.flat(parked["right"] - parked["left"], props=False)
        p.rise(300, parked["rise"])
        p.objects.append({"obj_index": "obj_sp_car", "position": [cx, base - parked["base"]], "depth": -15,
                          "angle": 0, "sprite": sprite})
        p.flat(300)

    # --- the whole track ------------------------------------------------------------------
    def build(self):
        r, p = self.rng, self.p
        p.flat(1400, props=False)                     # the start: the cars drop onto it
        special = ["springboard_jump", "ledge_with_backward_springboard"]
        special += ["parked_car"] * (1 + self.n // 3)
        if self.n >= 2:
            special += ["springboard_jump", "ledge_with_backward_springboard"][: 1 + self.n // 5]
        if self.n >= 1:
            special += self.style["extra"][: 1 + self.n // 4]
        r.shuffle(special)
        common = self.style["common"] if self.n else self.style["common"][:2]
        while p.x < START_X + self.length - 1900 * len(special) - 1100:
            p.flat(r.choice([250, 350, 500]))
            if special and r.random() < 0.45:
                getattr(self, special.pop())()
            else:
                getattr(self, r.choice(common))()
        for name in special:
            p.flat(300)
            getattr(self, name)()
        # Finish on a long flat, room to roll out, then a gentle rise to stop against.
        p.flat(800)
        finish_x = p.x + 300
        p.flat(3200, props=False)
        p.rise(slope_length(300, self.max_deg, math.pi / 2), -300)
        p.flat(300, props=False)
        p.objects.append({"obj_index": "obj_sp_finish", "position": [finish_x, p.road_y(finish_x)], "depth": 0})
        self.place_props()
        return self.source(finish_x)

    def place_props(self):
        """One prop on most level stretches from the start to the finish, never two close together,
        the kinds drawn by the season's weights; then coin rows in the gaps."""
        r, p = self.rng, self.p
        finish = max(o["position"][0] for o in p.objects if o["obj_index"] == "obj_sp_finish")
        flats = sorted(f for f in p.flats if f[1] - f[0] >= 250 and 1000 < f[0] and f[1] < finish - 200)
        kinds = sorted(self.style["props"])
        weights = [self.style["props"][k] for k in kinds]
        taken = [o["position"][0] for o in p.objects]
        last = -1e9
        for (x0, x1, y) in flats:
            x = round((x0 + x1) / 2)
            if x - last < PROP_SPACING or any(abs(x - t) < 250 for t in taken):
                continue
            kind = r.choices(kinds, weights)[0]
            if self.n == 0 and kind == "obj_sp_mud":
                kind = "obj_sp_water_bottle"  # the first map of a season stays easy
            kind = self.free_kind(kind, x)
            if not kind:
                continue
            p.objects.append(self.prop(kind, x, y))
            taken.append(x)
            last = x
        self.fill_gaps(taken, finish)
        # Coin rows over the road every so often, clear of the other props.
        x = 1300
        end = finish - 300
        while x < end:
            if all(abs(x - t) > COIN_CLEARANCE for t in taken):
                for i in range(r.randint(4, 7)):
                    cx = x + i * 70
                    p.objects.append(coin(cx, p.road_y(cx) - 50))
                x += r.randint(900, 1500)
            else:
                x += 200

    def fill_gaps(self, taken, finish):
        """Hills and jumps can run long without a level stretch: a floating prop (a bottle or a
        can, both passed through) goes on the slope, turned with the road."""
        r, p = self.rng, self.p
        marks = sorted([1000] + taken + [finish])
        for a, b in zip(marks, marks[1:]):
            n = int((b - a) // PROP_GAP)
            for i in range(1, n + 1):
                x = a + (b - a) * i / (n + 1)
                kind = self.free_kind(r.choice(["obj_sp_water_bottle", "obj_sp_nitro_can"]), x)
                if not kind:
                    continue
                slope = math.atan2(p.road_y(x - 20) - p.road_y(x + 20), 40)
                lift = LIFT[kind]
                obj = {"obj_index": kind, "position": [x - lift * math.sin(slope), p.road_y(x) - lift * math.cos(slope)],
                       "depth": -10}
                if kind == "obj_sp_water_bottle":
                    obj["angle"] = round(math.degrees(slope), 1)
                p.objects.append(obj)
                taken.append(x)

    def near(self, kind, x):
        return any(o["obj_index"] == kind and abs(o["position"][0] - x) < SPACING[kind] for o in self.p.objects)

    def free_kind(self, kind, x):
        """The kind wanted at x, else another that is not too close to one of its own, else none."""
        for k in [kind] + [k for k in ("obj_sp_nitro_can", "obj_sp_water_bottle") if k != kind]:
            if not self.near(k, x):
                return k
        return None

    def prop(self, kind, x, y):
        obj = {"obj_index": kind, "position": [x, y - LIFT[kind]], "depth": -10}
        if kind != "obj_sp_nitro_can":
            obj["angle"] = 0
        return obj

    def decorations(self, pictures):
        r, p = self.rng, self.p
        names = sorted(pictures)
        out = []
        x = START_X + 200
        end = p.x - 200
        while x < end:
            path = r.choice(names)
            size = pictures[path]
            scale = round(r.uniform(0.85, 1.15), 2)
            # Planted: the foot sits 20 px below the road, hidden by the ground drawn over it.
            y = p.road_y(x) - size["height"] * scale / 2 + 20
            out.append({"picture": path, "position": [round(x), round(y)], "depth": 150, "scale": scale})
            x += r.randint(260, 700)
        return out

    def back_hills(self):
        """Hill ranges behind the road, drawn lighter, with no collision."""
        r, p = self.rng, self.p
        pieces = []
        x = START_X - 400
        while x < p.x:
            width = r.randint(2400, 3600)
            pts = []
            peaks = r.randint(2, 3)
            base = min(p.road_y(x + i * width / 8) for i in range(9)) + 200
            heights = [r.uniform(250, 520) for _ in range(peaks)]
            n = width // 60
            for i in range(n + 1):
                t = i / n
                k = min(int(t * peaks), peaks - 1)
                local = t * peaks - k
                pts.append((round(x + width * t), round(base - heights[k] * math.sin(math.pi * local) ** 2 - 40)))
            bottom = round(base + GROUND_DEPTH)
            outline = [(pts[0][0], bottom)] + pts + [(pts[-1][0], bottom)]
            x0 = pts[0][0]
            pieces.append({"texture": f"spr_hills_{self.season}", "tint": TINTS[self.season]["hills"],
                           "depth": 300, "position": [x0, 0], "collision": "none",
                           "outline": flat_list([(px - x0, py) for px, py in outline])})
            x += width - r.randint(200, 500)
        return pieces

    def ground_pieces(self):
        p = self.p
        lowest = max(y for _, y in p.points)
        bottom = round(lowest + GROUND_DEPTH)
        cuts = []
        last = START_X
        for c in sorted(p.cuts):
            if c - last >= PIECE_LENGTH and p.x - c > 1500:
                cuts.append(round(c))
                last = c
        bounds = [START_X] + cuts + [p.x]
        pieces = []
        for a, b in zip(bounds, bounds[1:]):
            top = [(a, round(p.road_y(a)))] + [(round(x), round(y)) for x, y in p.points if a < x < b]
            top.append((b, round(p.road_y(b))))
            top = [pt for i, pt in enumerate(top) if i == 0 or pt[0] > top[i - 1][0]]
            outline = [(a, bottom)] + top + [(b, bottom)]
            pieces.append({"texture": f"spr_ground_{self.season}", "tint": TINTS[self.season]["ground"],
                           "depth": 100, "position": [a, 0], "collision": "roads",
                           "outline": flat_list([(x - a, y) for x, y in outline]),
                           "roads": [{"texture": f"spr_road_{self.season}",
                                      "points": [[x - a, y] for x, y in top]}]})
        return pieces

    def source(self, finish_x):
        with open(os.path.join(LEVELS, "pictures.json")) as f:
            pictures = json.load(f)["decorations"][self.season]
        objects = sorted(self.p.objects, key=lambda o: (o["position"][0], o["obj_index"]))
        for o in objects:
            o["position"] = [round(o["position"][0]), round(o["position"][1])]
        return {
            "season": self.season,
            "map": self.n,
            "length_px": round(self.p.x - START_X),
            "finish_x": round(finish_x),
            "steepest_climb_deg": round(self.p.max_up, 1),
            # The road comes first: the loader stands the left wall on the first ground.
            "grounds": self.ground_pieces() + self.back_hills(),
            "decorations": self.decorations(pictures),
            "objects": objects,
        }


def coin(x, y):
    return {"obj_index": "obj_sp_coin", "position": [round(x), round(y)], "depth": -10}


def flat_list(points):
    return [v for pt in points for v in pt]


TINTS = {
    "summer": {"ground": [255, 255, 255], "hills": [190, 230, 170]},
    "winter": {"ground": [255, 255, 255], "hills": [210, 225, 245]},
    "autumn": {"ground": [255, 255, 255], "hills": [235, 200, 150]},
}

LEVELS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "levels")


def write_source(path, source):
    """One key per line and one entry per line, so that a change shows as a small diff."""
    lines = ["{"]
    keys = list(source)
    for i, key in enumerate(keys):
        value = source[key]
        end = "," if i + 1 < len(keys) else ""
        if isinstance(value, list):
            lines.append(f'  "{key}": [')
            for j, item in enumerate(value):
                lines.append("    " + json.dumps(item, separators=(", ", ": ")) + ("," if j + 1 < len(value) else ""))
            lines.append("  ]" + end)
        else:
            lines.append(f'  "{key}": {json.dumps(value)}{end}')
    lines.append("}")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    for season in SEASONS:
        os.makedirs(os.path.join(LEVELS, season), exist_ok=True)
        for n in range(MAPS_PER_SEASON):
            source = TrackPlan(season, n).build()
            write_source(os.path.join(LEVELS, season, f"{season}_{n}.json"), source)
            print(f"{season}_{n}: {source['length_px']} px, steepest climb {source['steepest_climb_deg']} deg",
                  file=sys.stderr)


if __name__ == "__main__":
    main()
