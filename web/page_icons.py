"""Draws the page's icons (icon-192.png, icon-512.png) into a folder: the
orbit as an ellipse round the earth, the satellite on it, in the screen's
light grey on black. Drawn here, with antialiased edges, so that no picture
has to come from elsewhere.

Usage: page_icons.py OUT_DIR"""

import math
import os
import struct
import sys
import zlib

GREY = (0xAA, 0xAA, 0xAA)
BLUE = (0x55, 0x55, 0xFF)
WHITE = (0xFF, 0xFF, 0xFF)
BLACK = (0x00, 0x00, 0x00)


def png(width, height, rows):
    """An RGB PNG of `rows` (each a bytes of width*3)."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def coverage(distance):
    """How much of a pixel lies inside an edge `distance` pixels away (negative inside)."""
    return min(1.0, max(0.0, 0.5 - distance))


def icon(size):
    # Everything inside the middle 80%, so that a round mask keeps it whole.
    c = size / 2
    a, b = 0.38 * size, 0.26 * size           # the orbit's half axes
    focus = math.sqrt(a * a - b * b)
    line = max(1.5, size / 64)                 # the orbit's line width
    earth = 0.07 * size
    angle = math.radians(-50)
    sat = (c + a * math.cos(angle), c + b * math.sin(angle))
    sat_r = 0.05 * size
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            colour = BLACK
            dx, dy = (px - c) / a, (py - c) / b
            f = dx * dx + dy * dy - 1
            grad = 2 * math.hypot(dx / a, dy / b) or 1e-9
            colour = mix(colour, GREY, coverage(abs(f / grad) - line / 2))
            colour = mix(colour, BLUE, coverage(math.hypot(px - (c - focus), py - c) - earth))
            colour = mix(colour, WHITE, coverage(math.hypot(px - sat[0], py - sat[1]) - sat_r))
            row += bytes(colour)
        rows.append(bytes(row))
    return png(size, size, rows)


def mix(under, over, amount):
    return tuple(round(u + (o - u) * amount) for u, o in zip(under, over))


def main():
    out = sys.argv[1]
    for size in (192, 512):
        with open(os.path.join(out, "icon-%d.png" % size), "wb") as f:
            f.write(icon(size))


if __name__ == "__main__":
    main()
