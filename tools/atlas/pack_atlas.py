#!/usr/bin/env python3
"""Packs the board and HUD art into one texture atlas.

Reads a manifest (assets/art/atlas.json) that names each sprite, its SVG source and the pixel size it is
drawn at; rasterises every distinct (source, size) once with librsvg's rsvg-convert into a single PNG, and
writes the sprite catalogue the game's sprite loader reads:

  {"sprites": {"Board/Slot": {"file": "sprites.png", "rect": [x, y, w, h], "border": 14}, ...}}

Several names may share one source and size: they share one place in the atlas. The sources are laid out as
nested SVG documents in one page (their ids prefixed so gradients never clash) and rendered in one call, so the
build needs no image library. A transparent gutter around each sprite keeps filtered edges from bleeding.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

GUTTER = 2
# Wide enough that the page stays under the 4096 pixels a side the game reads.
ATLAS_WIDTH = 2048


def fail(message):
    print("pack_atlas: " + message, file=sys.stderr)
    sys.exit(1)


def load_manifest(path):
    try:
        with open(path, encoding="utf-8") as f:
            manifest = json.load(f)
    except (OSError, ValueError) as e:
        fail(f"cannot read {path}: {e}")
    sprites = manifest.get("sprites")
    if not isinstance(sprites, list) or not sprites:
        fail(f"{path}: \"sprites\" must be a non-empty list")
    names = set()
    for i, s in enumerate(sprites):
        where = f"{path}: sprite {i}"
        if not isinstance(s, dict) or not isinstance(s.get("name"), str) or not s["name"]:
            fail(where + " has no name")
        if s["name"] in names:
            fail(where + f" repeats the name \"{s['name']}\"")
        names.add(s["name"])
        svg = s.get("svg")
        if not isinstance(svg, str) or os.path.isabs(svg) or ".." in svg.replace("\\", "/").split("/"):
            fail(where + " (\"%s\") needs an \"svg\" file inside the art folder" % s["name"])
        size = s.get("size")
        if not (isinstance(size, list) and len(size) == 2 and all(isinstance(v, int) and 1 <= v <= 1024 for v in size)):
            fail(where + " (\"%s\") needs a \"size\" of two whole numbers from 1 to 1024" % s["name"])
    return sprites


def shelf_pack(boxes):
    """Places (w, h) boxes in rows of a fixed-width page, tallest first. Returns positions and the height."""
    order = sorted(range(len(boxes)), key=lambda i: (-boxes[i][1], -boxes[i][0]))
    places = [None] * len(boxes)
    x = y = row = 0
    for i in order:
        w, h = boxes[i][0] + 2 * GUTTER, boxes[i][1] + 2 * GUTTER
        if x + w > ATLAS_WIDTH:
            x, y, row = 0, y + row, 0
        places[i] = (x + GUTTER, y + GUTTER)
        x += w
        row = max(row, h)
    return places, y + row


def nested(source_text, prefix, x, y, w, h):
    """One source SVG as a nested document placed at (x, y) and scaled to w x h."""
    text = re.sub(r"<\?xml[^>]*\?>", "", source_text)
    text = re.sub(r"<!DOCTYPE[^>]*>", "", text)
    text = re.sub(r'\bid="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', text)
    text = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", text)
    text = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', text)
    match = re.search(r"<svg\b([^>]*)>", text)
    if not match:
        return None
    attrs = match.group(1)
    view_box = re.search(r'viewBox="([^"]+)"', attrs)
    if not view_box:
        sw = re.search(r'\bwidth="([\d.]+)', attrs)
        sh = re.search(r'\bheight="([\d.]+)', attrs)
        if not (sw and sh):
            return None
        view_box_text = f"0 0 {sw.group(1)} {sh.group(1)}"
    else:
        view_box_text = view_box.group(1)
    head = (f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{view_box_text}" '
            f'preserveAspectRatio="xMidYMid meet" overflow="hidden">')
    return text[: match.start()] + head + text[match.end():]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--manifest", required=True)
    parser.add_argument("--png", required=True, help="the atlas image to write")
    parser.add_argument("--catalogue", required=True, help="the sprite catalogue to write, next to the image")
    parser.add_argument("--rsvg", default="rsvg-convert")
    args = parser.parse_args()

    art = os.path.dirname(os.path.abspath(args.manifest))
    sprites = load_manifest(args.manifest)
    keys = []
    slot_of = {}
    for s in sprites:
        key = (s["svg"], tuple(s["size"]))
        if key not in slot_of:
            slot_of[key] = len(keys)
            keys.append(key)
    places, height = shelf_pack([k[1] for k in keys])

    parts = []
    for i, (svg, (w, h)) in enumerate(keys):
        path = os.path.join(art, svg)
        try:
            with open(path, encoding="utf-8") as f:
                source = f.read()
        except OSError as e:
            fail(f"cannot read {path}: {e}")
        piece = nested(source, f"s{i}-", places[i][0], places[i][1], w, h)
        if piece is None:
            fail(f"{path} is not an SVG document with a size or viewBox")
        parts.append(piece)
    page = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{ATLAS_WIDTH}" height="{height}" viewBox="0 0 {ATLAS_WIDTH} {height}">\n'
            + "\n".join(parts) + "\n</svg>\n")

    os.makedirs(os.path.dirname(os.path.abspath(args.png)), exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write(page)
        page_path = f.name
    try:
        result = subprocess.run([args.rsvg, "--format=png", "-o", args.png, page_path], capture_output=True, text=True)
    except OSError as e:
        fail(f"cannot run {args.rsvg} (librsvg2-bin): {e}")
    finally:
        os.unlink(page_path)
    if result.returncode != 0:
        fail(f"{args.rsvg} failed: {result.stderr.strip()}")

    image = os.path.relpath(os.path.abspath(args.png), os.path.dirname(os.path.abspath(args.catalogue)))
    catalogue = {}
    for s in sprites:
        i = slot_of[(s["svg"], tuple(s["size"]))]
        entry = {"file": image.replace(os.sep, "/"), "rect": [places[i][0], places[i][1], s["size"][0], s["size"][1]]}
        if "border" in s:
            entry["border"] = s["border"]
        catalogue[s["name"]] = entry
    with open(args.catalogue, "w", encoding="utf-8") as f:
        json.dump({"sprites": catalogue}, f, indent=1, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main()
