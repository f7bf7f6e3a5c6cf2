#!/usr/bin/env python3
"""Writes the first stage texts of the duck game, assets/prefab/duck/stage/stage1..stage5.txt.
Later stages have no text and come from the game's stage generator.

A stage text is one line per column step (a column every 50 units, 25 frames at run speed 2).
The first line only gives the height of the random columns (its length, 14 rows here). Then:
"R" kind "1-..." a wall of random columns with a gap of 3 or 4 rows ("R" kind: random kinds),
"A" kind row count "-" one block that grows into a column, and any other line one character
per row from row 0, a digit 1 to 9 being a block of that kind. Lines end in CR LF, with none
after the last line.

The stages rise in difficulty: stage 1 has lone soft blocks and two soft walls, stage 2 small
growing columns, stage 3 harder kinds and random walls, stage 4 dense stairs and pillars,
stage 5 walls of mixed kinds in quick succession.
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "prefab", "duck", "stage")
ROWS = 14
HEAD = "0" * ROWS
EMPTY = "0" * ROWS


def rows(cells):
    """A row-by-row line: {row: kind}."""
    line = ["0"] * ROWS
    for r, k in cells.items():
        line[r] = str(k)
    return "".join(line)


def single(row, kind):
    return rows({row: kind})


def wall(kind):
    return "R%s1-0000000000" % kind


def grow(kind, row, count):
    """Row "R" draws a row; count "R" draws a growth."""
    where = "R0" if row == "R" else "%02d" % row
    return ("A%s%s%s-" % (kind, where, count)).ljust(ROWS, "0")


def stairs(kind, start, rising, n):
    out = []
    for i in range(n):
        r = start + i if rising else start - i
        out.append(rows({r: kind, r + 1: kind}) if 0 <= r < ROWS - 1 else EMPTY)
    return out


def gap(n):
    return [EMPTY] * n


STAGES = {
    1: gap(8) + [single(3, 1)] + gap(5) + [single(8, 1)] + gap(5) + [single(5, 1)] + gap(4)
       + [single(2, 1), single(2, 1)] + gap(6) + [rows({9: 1, 10: 1})] + gap(6) + [wall(1)] + gap(8)
       + [single(6, 1)] + gap(4) + [single(11, 1)] + gap(6) + [wall(1)] + gap(8),
    2: gap(6) + [grow(1, 6, 2)] + gap(7) + [single(3, 2)] + gap(4) + [grow(1, 10, 3)] + gap(7)
       + [wall(1)] + gap(6) + [rows({1: 1, 2: 2, 3: 1})] + gap(5) + [grow(2, 4, 3)] + gap(8)
       + [wall(2)] + gap(6) + [single(12, 2), single(12, 2)] + gap(5) + [wall(1)] + gap(8),
    3: gap(5) + [wall("R")] + gap(6) + [grow(3, 7, 3)] + gap(6) + [rows({0: 3, 1: 3, 12: 3, 13: 3})] + gap(5)
       + stairs(2, 2, True, 6) + gap(5) + [wall(2)] + gap(5) + [grow("R", 11, 4)] + gap(6) + [wall("R")]
       + gap(5) + [single(6, 6), single(7, 6)] + gap(5) + [wall(3)] + gap(8),
    4: gap(4) + stairs(3, 10, False, 8) + gap(4) + [wall("R")] + gap(4) + [grow(4, 3, 4)] + gap(3)
       + [grow(4, 11, 4)] + gap(6) + [rows({k: 7 for k in range(0, 13, 2)})] + gap(4) + [wall(4)] + gap(4)
       + stairs(2, 1, True, 8) + gap(4) + [wall("R"), EMPTY, EMPTY, wall("R")] + gap(6) + [grow("R", "R", "R")]
       + gap(8),
    5: gap(3) + [wall(5)] + gap(4) + [wall("R")] + gap(4) + [grow(5, 6, 5)] + gap(5) + [wall(8), EMPTY, wall(9)]
       + gap(4) + stairs(5, 11, False, 9) + gap(3) + [grow("R", 2, 6), EMPTY, grow("R", 11, 6)] + gap(5)
       + [wall("R"), EMPTY, wall("R"), EMPTY, wall("R")] + gap(5) + [rows({k: 9 for k in range(ROWS)})]
       + gap(4) + [wall(5)] + gap(8),
}


def main():
    os.makedirs(ROOT, exist_ok=True)
    for n, lines in STAGES.items():
        text = "\r\n".join([HEAD] + lines)
        with open(os.path.join(ROOT, "stage%d.txt" % n), "w", newline="") as f:
            f.write(text)


if __name__ == "__main__":
    main()
