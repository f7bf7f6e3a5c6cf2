#!/usr/bin/env python3
"""Draws the program's icon as a PNG of SIZE pixels: the same shapes as parvello.svg
(a rounded blue tile, the two players' discs and the ring between them)."""
import struct
import sys
import zlib

# (kind, centre x, centre y, radius, inner radius, colour) in a 256-unit square, drawn in order
SHAPES = [
    ("disc", 88, 168, 56, 0, (232, 72, 64)),
    ("disc", 168, 88, 56, 0, (250, 196, 48)),
    ("ring", 128, 128, 30, 18, (255, 255, 255)),
]
TILE = (38, 70, 160)
CORNER = 48


def inside_tile(x, y):
    cx = min(max(x, CORNER), 256 - CORNER)
    cy = min(max(y, CORNER), 256 - CORNER)
    return (x - cx) ** 2 + (y - cy) ** 2 <= CORNER ** 2


def colour_at(x, y):
    if not inside_tile(x, y):
        return None
    c = TILE
    for kind, sx, sy, r, inner, col in SHAPES:
        d = (x - sx) ** 2 + (y - sy) ** 2
        if d <= r * r and (kind == "disc" or d >= inner * inner):
            c = col
    return c


def render(size, samples=4):
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) * 256 / size
                    y = (py + (sy + 0.5) / samples) * 256 / size
                    c = colour_at(x, y)
                    if c:
                        acc[0] += c[0]; acc[1] += c[1]; acc[2] += c[2]; acc[3] += 255
            n = samples * samples
            a = acc[3] // n
            if a:
                row += bytes([acc[0] * 255 // acc[3], acc[1] * 255 // acc[3], acc[2] * 255 // acc[3], a])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def main():
    size, out = int(sys.argv[1]), sys.argv[2]
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(render(size), 9)) + chunk(b"IEND", b"")
    with open(out, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
