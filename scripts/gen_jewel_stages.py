#!/usr/bin/env python3
"""Writes the 36 stage texts of the jewel game, assets/prefab/jewel/stage/stage0..stage35.txt.

A stage text is four number lines (size factor, jewel kinds, hidden jewels, disrupter type)
and the grid lines, one character per cell: "1" a plain cell, "0" a cell under a block.
Lines end in CR LF, with none after the last line.

Stages 1 and 2 use two kinds on an even number of columns: the first deal then lines every
column up, and the refills keep the board cascading, so they clear with no move at all.
Stages 19 to 31 lay blocks, 32 to 36 send disrupters.
"""
import os

# Block layouts: (columns, rows) -> set of blocked cells (x, z).
def corners(c, r):
    return {(0, 0), (c - 1, 0), (0, r - 1), (c - 1, r - 1)}

def centre(c, r):
    x, z = c // 2, r // 2
    return {(x, z), (x - 1, z), (x, z - 1), (x - 1, z - 1)}

def middle_row(c, r):
    return {(x, r // 2) for x in range(1, c - 1)}

def middle_column(c, r):
    return {(c // 2, z) for z in range(1, r - 1)}

def cross(c, r):
    return middle_row(c, r) | middle_column(c, r)

def diagonal(c, r):
    return {(i, i) for i in range(min(c, r))}

def frame(c, r):
    return {(x, z) for x in range(c) for z in range(r) if x in (0, c - 1) or z in (0, r - 1)}

def islands(c, r):
    return {(x, z) for x in range(1, c - 1, 3) for z in range(1, r - 1, 3)}

def bottom_rows(c, r):
    return {(x, z) for x in range(c) for z in range(r - 2, r)}

def two_columns(c, r):
    return {(x, z) for x in (1, c - 2) for z in range(r)}

def checker(c, r):
    return {(x, z) for x in range(c) for z in range(r) if (x + z) % 4 == 0}

def none(c, r):
    return set()

# (size factor, kinds, hidden jewels, disrupter type, columns, rows, blocks), stage 1 first.
STAGES = [
    (5, 2, 0, 0, 8, 9, none),
    (5, 2, 0, 0, 8, 10, none),
    (5, 4, 0, 0, 7, 9, none),
    (5, 4, 0, 0, 8, 9, none),
    (5, 4, 0, 0, 9, 9, none),
    (5, 4, 0, 0, 9, 10, none),
    (5, 5, 0, 0, 7, 8, none),
    (5, 5, 0, 0, 7, 9, none),
    (5, 5, 0, 0, 8, 9, none),
    (5, 5, 0, 0, 9, 9, none),
    (5, 5, 0, 0, 9, 10, none),
    (4, 5, 0, 0, 10, 11, none),
    (5, 6, 0, 0, 7, 9, none),
    (5, 6, 0, 0, 8, 9, none),
    (5, 6, 0, 0, 9, 9, none),
    (5, 6, 0, 0, 9, 10, none),
    (4, 6, 0, 0, 10, 11, none),
    (4, 6, 0, 0, 11, 12, none),
    (5, 5, 0, 0, 7, 9, corners),
    (5, 5, 0, 0, 8, 9, centre),
    (5, 5, 0, 0, 9, 9, middle_row),
    (5, 5, 0, 0, 9, 9, middle_column),
    (5, 5, 0, 0, 9, 10, diagonal),
    (5, 6, 0, 0, 7, 9, islands),
    (5, 6, 3, 0, 8, 9, cross),
    (5, 6, 4, 0, 9, 9, bottom_rows),
    (5, 6, 5, 0, 9, 10, two_columns),
    (5, 6, 6, 0, 9, 9, frame),
    (4, 6, 6, 0, 10, 11, checker),
    (4, 6, 8, 0, 10, 11, cross),
    (4, 6, 8, 0, 11, 12, islands),
    (5, 5, 0, 1, 9, 9, none),
    (5, 6, 0, 1, 9, 10, corners),
    (5, 6, 4, 2, 9, 9, centre),
    (4, 6, 6, 12, 10, 11, middle_row),
    (4, 6, 8, 12, 11, 12, checker),
]


def stage_text(scale, kinds, hidden, disrupter, columns, rows, blocks):
    blocked = blocks(columns, rows)
    grid = ["".join("0" if (x, z) in blocked else "1" for x in range(columns)) for z in range(rows)]
    return "\r\n".join([str(scale), str(kinds), str(hidden), str(disrupter)] + grid)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "prefab", "jewel", "stage")
    os.makedirs(root, exist_ok=True)
    assert len(STAGES) == 36
    for n, s in enumerate(STAGES):
        assert 2 <= s[1] <= 10 and s[2] <= s[4] * s[5]
        with open(os.path.join(root, "stage%d.txt" % n), "wb") as f:
            f.write(stage_text(*s).encode("ascii"))


if __name__ == "__main__":
    main()
