#!/usr/bin/env python3
"""Draws the interface's small sprites (panels, buttons, close button, spinner, switch knob) as PNG files.

Run by hand when a shape changes; the PNGs and their nine-slice borders are committed under
data/Resources/Sprites/Gui/. Standard library only: shapes are signed-distance functions, supersampled
for smooth edges, written as 8-bit RGBA.
"""
import json
import math
import os
import struct
import sys
import zlib

SAMPLES = 4


def png(path, width, height, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    rows = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def rounded_box(px, py, cx, cy, hw, hh, r):
    qx, qy = abs(px - cx) - hw + r, abs(py - cy) - hh + r
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def render(width, height, shade):
    """shade(x, y) gives (r, g, b, a) in 0..1 at a point (y down) or None for nothing."""
    out = []
    for y in range(height):
        for x in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = shade(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES)
                    if c:
                        a = c[3]
                        acc[0] += c[0] * a
                        acc[1] += c[1] * a
                        acc[2] += c[2] * a
                        acc[3] += a
            n = SAMPLES * SAMPLES
            a = acc[3] / n
            rgb = [acc[i] / acc[3] if acc[3] > 0 else 0 for i in range(3)]
            out += [round(v * 255) for v in rgb] + [round(a * 255)]
    return out


def panel(x, y):
    d = rounded_box(x, y, 32, 32, 31, 31, 20)
    if d > 0:
        return None
    edge = 0.78 if d > -3 else 1.0
    return (edge, edge, edge, 1)


def button(x, y):
    body = rounded_box(x, y, 32, 30, 31, 29, 18)
    lip = rounded_box(x, y, 32, 34, 31, 29, 18)
    if body <= 0:
        # Lighter at the top, with a thin highlight under the top edge.
        t = y / 60
        v = 1.0 - 0.18 * t
        if -4 < body <= -2 and y < 20:
            v = 1.0
        if body > -1.5:
            v *= 0.8
        return (v, v, v, 1)
    if lip <= 0:
        return (0.62, 0.62, 0.62, 1)
    return None


def close_button(x, y):
    d = math.hypot(x - 32, y - 32) - 30
    if d > 0:
        return None
    # A white cross on a red disc with a darker rim.
    u, v = x - 32, y - 32
    arm = min(abs(u - v), abs(u + v)) / math.sqrt(2)
    if arm < 3.5 and abs(u) < 13 and abs(v) < 13:
        return (1, 1, 1, 1)
    rim = 0.75 if d > -3 else 1.0
    return (0.86 * rim, 0.27 * rim, 0.25 * rim, 1)


def spinner(x, y):
    r = math.hypot(x - 64, y - 64)
    if abs(r - 48) > 8:
        return None
    # A ring that fades out along three quarters of a turn: it reads as motion once it spins.
    angle = (math.atan2(y - 64, x - 64) + math.pi) / (2 * math.pi)
    a = max(0.0, 1 - angle / 0.75)
    return (1, 1, 1, a) if a > 0 else None


def knob(x, y):
    d = math.hypot(x - 32, y - 32) - 29
    if d > 0:
        return None
    # A white disc with a soft grey rim and a faint shade at the bottom, for switches and sliders.
    v = 1.0 - 0.1 * max(0.0, (y - 32) / 29)
    if d > -3:
        v *= 0.8
    return (v, v, v, 1)


def dot(x, y):
    d = math.hypot(x - 32, y - 32) - 28
    if d > 0.5:
        return None
    return (1, 1, 1, max(0.0, min(1.0, 0.5 - d)))


SPRITES = {
    "Panel": (64, 64, panel, [24, 24, 24, 24]),
    "Button": (64, 64, button, [24, 26, 24, 22]),
    "ButtonClose": (64, 64, close_button, None),
    "Spinner": (128, 128, spinner, None),
    "Knob": (64, 64, knob, None),
    # The rings that turn behind the board are beads of this: only the drawn parts cost pixels.
    "Dot": (64, 64, dot, None),
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "data/Resources/Sprites/Gui"
    os.makedirs(folder, exist_ok=True)
    for name, (w, h, shade, border) in SPRITES.items():
        png(os.path.join(folder, name + ".png"), w, h, render(w, h, shade))
        if border:
            with open(os.path.join(folder, name + ".sprite.json"), "w") as f:
                json.dump({"border": border}, f)
                f.write("\n")


if __name__ == "__main__":
    main()
