#!/usr/bin/env python3
"""Writes main levels 14 to 45 and their entries in the level container.

The JSON it writes is the shipped asset; run it again after changing a level below:
    tools/levels/make_levels.py [assets/CoreGame/Levels]
Levels 1 to 13 and 46 upward are authored elsewhere and left as they are.

Cells without items are filled with random beads of the level's colours when the level starts. Pieces are
placed as they appear in the mechanic levels: one piece a cell, cherries on jelly.
"""
import json
import os
import sys

# Goal kinds, as the level format numbers them.
BLUE, RED, PINK, CYAN, GREEN, YELLOW = 1, 2, 3, 4, 5, 6
BOX, CHERRY, COOKIE = 9, 10, 12
BOMB_BOMB = 31
CAT, JAM_JAR, COMPASS, CROWN_BOX, CLOWN, STEAM_POT = 45, 46, 48, 50, 52, 53

# Bead colours a level generates, as the level format numbers them (blue, red, green, yellow, cyan, pink): the
# colours count apart from the goal kinds.
FOUR_COLOURS = [1, 2, 3, 4]
FIVE_COLOURS = [1, 2, 3, 4, 5]
# The colour each bead goal gathers; a level asking for beads of a colour it never drops could not be won.
GOAL_COLOUR = {BLUE: 1, RED: 2, GREEN: 3, YELLOW: 4, CYAN: 5, PINK: 6}

# What each placed piece counts toward.
PIECE_GOAL = {
    "Box1": BOX, "Box2": BOX, "Cherry": CHERRY, "CookieBox": COOKIE, "CatHouseFull": CAT,
    "JamJar": JAM_JAR, "Compass1Top": COMPASS, "Compass1Bottom": COMPASS, "CrownBox": CROWN_BOX,
    "ClownHat": CLOWN, "SteamPot2": STEAM_POT,
}
# How many of a goal one piece gives (a cookie box holds two cookies). The cat goal counts the full house of a
# row of three; a pair of bombs placed side by side is asked for as one bomb-and-bomb combination, by hand.
PIECE_AMOUNT = {"CookieBox": 2}

BACKGROUNDS = ["Backgrounds/Garden"]


def level(number, moves, size, pieces=(), beads=(), colours=FIVE_COLOURS, holes=(), regions=None, difficulty=0):
    """One level. pieces: (x, y, [items]); beads: (goal kind, amount); regions: None for one region, or a
    list of (first row, last row, pieces, beads) from the bottom region up (rows overlap by one)."""
    width, height = size
    asked = list(beads) + [b for region in (regions or []) for b in region[3]]
    for kind, _ in asked:
        if kind in GOAL_COLOUR and GOAL_COLOUR[kind] not in colours:
            raise ValueError(f"level {number} asks for beads of colour {GOAL_COLOUR[kind]}, not among {colours}")
    return dict(number=number, moves=moves, width=width, height=height, pieces=list(pieces), beads=list(beads),
                colours=colours, holes=set(holes), regions=regions, difficulty=difficulty)


def goals_of(pieces, beads):
    amounts = {}
    for kind, amount in beads:
        amounts[kind] = amounts.get(kind, 0) + amount
    for _, _, items in pieces:
        for item in items:
            if item in PIECE_GOAL:
                kind = PIECE_GOAL[item]
                amounts[kind] = amounts.get(kind, 0) + PIECE_AMOUNT.get(item, 1)
    return [{"type": kind, "amount": amount, "implicitAmount": 0} for kind, amount in amounts.items()]


def merged(target_lists):
    total = {}
    for targets in target_lists:
        for t in targets:
            total[t["type"]] = total.get(t["type"], 0) + t["amount"]
    return [{"type": kind, "amount": amount, "implicitAmount": 0} for kind, amount in total.items()]


def crown_box(x, y, i, region_cells, placed, colours):
    """A crown box's record: the two free cells of its region its crowns land on, near it, and its colour."""
    free = [c for c in region_cells if c not in placed and c != (x, y)]
    free.sort(key=lambda c: (abs(abs(c[0] - x) - 2) + abs(c[1] - y - 3), c))
    return {"coord": {"x": x, "y": y}, "spawnCoords": [{"x": c[0], "y": c[1]} for c in free[:2]],
            "color": colours[i % len(colours)]}


def build(plan):
    width, height, number = plan["width"], plan["height"], plan["number"]
    cells = [(x, y) for y in range(height) for x in range(width) if (x, y) not in plan["holes"]]
    if plan["regions"]:
        parts = plan["regions"]
    else:
        parts = [(0, height - 1, plan["pieces"], plan["beads"])]
    placed = {}
    for _, _, pieces, _ in parts:
        for x, y, items in pieces:
            placed[(x, y)] = items
    regions = []
    for index, (low, high, pieces, beads) in enumerate(parts):
        region_cells = [(x, y) for (x, y) in cells if low <= y <= high]
        region = {"index": index, "slotsCoord": [{"x": x, "y": y} for (x, y) in region_cells],
                  "targets": goals_of(pieces, beads)}
        crowns = [crown_box(x, y, i, region_cells, placed, plan["colours"])
                  for i, (x, y, items) in enumerate(p for p in pieces if "CrownBox" in p[2])]
        if crowns:
            region["crownBoxData"] = crowns
        regions.append(region)
    # Every region drops its own pieces in: a generator on the top cell of each of its columns.
    generators = []
    attachments = {}
    for low, high, _, _ in parts:
        top = {}
        for x, y in cells:
            if low <= y <= high:
                top[x] = max(top.get(x, -1), y)
        for x in sorted(top):
            gid = number * 100 + len(generators)
            coord = {"x": x, "y": top[x]}
            generators.append({"id": gid, "type": 4, "placementSide": 2, "coord": coord, "layer": 1,
                               "generatorItems": [{"itemType": -1, "count": 1, "layer": -1}], "initialItems": [],
                               "itemsToIgnoreImplicitItemGeneration": [], "hasVisual": False, "visualType": 0})
            attachments[(x, top[x])] = [{"id": gid, "type": 4, "placementSide": 2, "coord": coord, "layer": 1}]
    slots = []
    for x, y in cells:
        slot = {"coord": {"x": x, "y": y}}
        if (x, y) in placed:
            slot["items"] = placed[(x, y)]
        if (x, y) in attachments:
            slot["attachments"] = attachments[(x, y)]
        slots.append(slot)
    targets = merged(r["targets"] for r in regions)
    asset = {"levelNumber": number, "LevelNumber": number, "moves": plan["moves"], "baseReward": 10,
             "difficulty": plan["difficulty"], "backgroundPicture": BACKGROUNDS[0], "boardSizeX": width,
             "boardSizeY": height, "slots": slots, "regions": regions, "hasFullBoardGravity": False,
             "generators": generators, "walls": [], "targets": targets, "nonRegionSpecificTargets": [],
             "itemsGenerationInfo": [], "beadColors": plan["colours"], "hasTutorial": False, "tutorialSteps": [],
             "paperPlaneTargets": [], "minimumRequiredLevelForEvents": 0}
    entry = {"levelNumber": number,
             "versions": [{"cohort": "Default", "difficulty": plan["difficulty"], "targets": targets,
                           "number": number, "minimumRequiredLevelForEvents": 0, "hasTutorial": False}]}
    return asset, entry


def row(y, xs, items):
    return [(x, y, list(items)) for x in xs]


HARD = 1
SUPER_HARD = 2

LEVELS = [
    # Beads and boxes, four colours, roomy boards: the player learns lines, fours and fives.
    level(14, 25, (8, 8), beads=[(RED, 18), (GREEN, 18)], colours=FOUR_COLOURS),
    level(15, 25, (8, 8), pieces=row(3, range(2, 6), ["Box1"]) + row(4, range(2, 6), ["Box1"])),
    level(16, 25, (8, 9), pieces=row(0, range(8), ["Box1"]), beads=[(BLUE, 15)]),
    level(17, 25, (8, 8), pieces=[(1, 1, ["Cherry", "Jelly1"]), (6, 1, ["Cherry", "Jelly1"]),
                                  (3, 2, ["Cherry", "Jelly1"])]),
    level(18, 28, (9, 9), pieces=row(4, range(1, 8), ["Box2"]), beads=[(YELLOW, 12)], colours=FIVE_COLOURS),
    level(19, 22, (7, 8), pieces=[(1, 2, ["JamJar"]), (5, 2, ["JamJar"])]),
    level(20, 25, (8, 8), pieces=[(3, 3, ["Bomb"]), (4, 3, ["Bomb"])], beads=[(RED, 15), (BOMB_BOMB, 1)], colours=FOUR_COLOURS,
          difficulty=HARD),
    # The board's pieces one by one, each beside what the player already knows.
    level(21, 25, (7, 7), pieces=[(2, 2, ["CookieBox"]), (4, 4, ["CookieBox"])], beads=[(GREEN, 12)]),
    level(22, 22, (7, 7), pieces=[(2, 1, ["CrownBox"])] + row(4, range(1, 6), ["Box1"])),
    level(23, 24, (7, 8), pieces=[(2, 1, ["ClownHat"]), (4, 1, ["ClownHat"])], beads=[(BLUE, 12)]),
    level(24, 22, (7, 7), pieces=[(2, 1, ["SteamPot2"]), (1, 4, ["Cherry", "Jelly1"]), (5, 4, ["Cherry", "Jelly1"])]),
    level(25, 16, (6, 6), pieces=[(1, 1, ["Compass1Top"]), (3, 3, ["Compass1Bottom"])], colours=FIVE_COLOURS),
    level(26, 25, (7, 7), pieces=[(2, 2, ["CatHouse"]), (3, 2, ["CatHouseFull"]), (4, 2, ["CatHouse"])]),
    # Two boards in one: the second opens when the first is cleared.
    level(27, 30, (8, 10), regions=[(0, 4, row(2, range(2, 6), ["Box1"]), [(RED, 10)]),
                                    (4, 9, [(3, 7, ["Cherry", "Jelly1"]), (5, 7, ["Cherry", "Jelly1"])], [])]),
    level(28, 26, (8, 9), holes=[(0, 0), (7, 0), (0, 8), (7, 8)],
          pieces=row(3, range(1, 7), ["Box2"]), beads=[(CYAN, 14)]),
    level(29, 24, (7, 8), pieces=[(1, 2, ["JamJar"]), (5, 2, ["JamJar"]), (3, 5, ["CookieBox"])]),
    level(30, 25, (8, 8), pieces=[(2, 1, ["ClownHat"]), (5, 1, ["ClownHat"]), (3, 4, ["CrownBox"])],
          beads=[(YELLOW, 15)], difficulty=HARD),
    # Mixed boards: two or three goal kinds, fewer spare moves.
    level(31, 24, (8, 8), pieces=[(1, 1, ["Cherry", "Jelly1"]), (6, 1, ["Cherry", "Jelly1"])] + row(5, range(2, 6), ["Box2"])),
    level(32, 22, (7, 8), pieces=[(2, 1, ["SteamPot2"]), (2, 3, ["CatHouse"]), (3, 3, ["CatHouseFull"]), (4, 3, ["CatHouse"])]),
    level(33, 30, (8, 10), regions=[(0, 4, [(2, 1, ["CookieBox"]), (5, 1, ["CookieBox"])], []),
                                    (4, 9, [(2, 6, ["JamJar"]), (5, 6, ["JamJar"])], [(GREEN, 10)])]),
    level(34, 18, (6, 7), pieces=[(1, 1, ["Compass1Top"]), (3, 3, ["Compass1Bottom"])], beads=[(BLUE, 10)]),
    level(35, 24, (7, 7), pieces=[(3, 3, ["Bomb"]), (4, 3, ["Bomb"])] + row(1, range(1, 6), ["Box1"]),
          beads=[(BOMB_BOMB, 1)], colours=FOUR_COLOURS),
    level(36, 26, (8, 9), holes=[(3, 0), (4, 0)], pieces=[(2, 2, ["CrownBox"]), (5, 2, ["CrownBox"])],
          beads=[(RED, 16), (CYAN, 16)]),
    level(37, 24, (7, 8), pieces=[(2, 1, ["ClownHat"]), (4, 1, ["ClownHat"]), (1, 4, ["Cherry", "Jelly1"]),
                                  (5, 4, ["Cherry", "Jelly1"])]),
    level(38, 22, (7, 7), pieces=[(2, 1, ["SteamPot2"]), (4, 4, ["SteamPot2"])], beads=[(CYAN, 12)]),
    level(39, 32, (8, 10), regions=[(0, 4, [(2, 2, ["CatHouse"]), (3, 2, ["CatHouseFull"]), (4, 2, ["CatHouse"])], []),
                                    (4, 9, row(7, range(1, 7), ["Box2"]), [(YELLOW, 10)])]),
    level(40, 25, (8, 8), pieces=[(1, 2, ["JamJar"]), (6, 2, ["JamJar"]), (2, 5, ["ClownHat"]), (5, 5, ["ClownHat"])],
          beads=[(BLUE, 12)], difficulty=SUPER_HARD),
    # The chapter's close: every piece it taught, side by side.
    level(41, 24, (7, 8), pieces=[(1, 1, ["Compass1Top"]), (4, 4, ["Compass1Bottom"]), (3, 6, ["CrownBox"])]),
    level(42, 25, (8, 8), pieces=[(2, 2, ["CookieBox"]), (5, 2, ["CookieBox"])] + row(5, range(1, 7), ["Box1"]),
          beads=[(GREEN, 12)]),
    level(43, 24, (7, 8), pieces=[(3, 3, ["Bomb"]), (4, 3, ["Bomb"]), (1, 5, ["Cherry", "Jelly1"]),
                                  (5, 5, ["Cherry", "Jelly1"])], beads=[(BOMB_BOMB, 1)], colours=FOUR_COLOURS),
    level(44, 34, (8, 11), regions=[(0, 5, [(2, 1, ["SteamPot2"]), (1, 4, ["JamJar"]), (6, 4, ["JamJar"])], []),
                                    (5, 10, [(2, 7, ["CrownBox"]), (5, 8, ["CookieBox"])], [(RED, 10)])]),
    level(45, 26, (8, 9), holes=[(0, 8), (7, 8)],
          pieces=[(2, 1, ["ClownHat"]), (5, 1, ["ClownHat"]), (2, 4, ["CatHouse"]), (3, 4, ["CatHouseFull"]),
                  (4, 4, ["CatHouse"])] + row(6, range(1, 7), ["Box1"]), difficulty=HARD),
]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets",
                                                               "CoreGame", "Levels")
    container_path = os.path.join(root, "LevelDataContainer.json")
    with open(container_path) as f:
        container = json.load(f)
    entries = {e["levelNumber"]: e for e in container["levelData"]}
    for plan in LEVELS:
        asset, entry = build(plan)
        with open(os.path.join(root, "Default", f"Level{plan['number']}.json"), "w") as f:
            json.dump(asset, f, indent=1)
            f.write("\n")
        entries[plan["number"]] = entry
    container["levelData"] = [entries[n] for n in sorted(entries)]
    with open(container_path, "w") as f:
        json.dump(container, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
