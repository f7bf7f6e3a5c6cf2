#!/usr/bin/env python3
"""Writes the 36 stage texts of Ru-Dide-Daze, assets/prefab/sachunsung/stage/stage0..stage35.txt.

A stage text is four number lines (size factor, cards dealt in pairs, hidden cards, disrupter
type) and the grid lines, one character per cell: "1" a card, "0" an empty cell. Lines end in
CR LF, with none after the last line; each grid line holds exactly the cells, so the carriage
return (on the last line, nothing) is the character after the last cell.

The boards grow and fill up, and fewer cards come in fours (more kinds to tell apart):
stages 1-9 are gentle, 10-18 a little harder, 19-27 hide some cards behind their backs and
28-36 send disrupters (type 1 only takes taps, type 2 also burns time, 12 either).
Every board keeps one to three single cards for the heart letters.

The size factor keeps in sight the ring of positions just outside the grid, where lines run
around it: with the pitch P = 10 * scale, (rows + 1) * P stays within 425 world units (clear
of the band along the player's edge in the mission modes) and (columns // 2 + 1) * P within
325 (the two-board view is the narrowest).
"""
import os
import random

# (columns, rows, scale, fill, share in fours, hidden, disrupter), stage 1 first.
STAGES = [
    (5, 4, 7, 0.80, 0.6, 0, 0),
    (7, 4, 7, 0.80, 0.6, 0, 0),
    (7, 5, 7, 0.80, 0.5, 0, 0),
    (9, 5, 6, 0.80, 0.5, 0, 0),
    (9, 5, 6, 0.85, 0.5, 0, 0),
    (9, 6, 6, 0.80, 0.5, 0, 0),
    (9, 6, 6, 0.85, 0.4, 0, 0),
    (11, 6, 5, 0.80, 0.4, 0, 0),
    (11, 6, 5, 0.85, 0.4, 0, 0),
    (11, 7, 5, 0.85, 0.3, 0, 0),
    (11, 7, 5, 0.88, 0.3, 0, 0),
    (11, 8, 4, 0.85, 0.3, 0, 0),
    (13, 7, 4, 0.88, 0.3, 0, 0),
    (13, 8, 4, 0.85, 0.25, 0, 0),
    (13, 8, 4, 0.88, 0.25, 0, 0),
    (13, 8, 4, 0.92, 0.2, 0, 0),
    (13, 9, 4, 0.88, 0.2, 0, 0),
    (13, 9, 4, 0.92, 0.2, 0, 0),
    (11, 7, 5, 0.88, 0.3, 4, 0),
    (11, 8, 4, 0.88, 0.3, 6, 0),
    (13, 8, 4, 0.88, 0.25, 8, 0),
    (13, 8, 4, 0.90, 0.25, 10, 0),
    (13, 9, 4, 0.90, 0.2, 12, 0),
    (13, 9, 4, 0.92, 0.2, 14, 0),
    (15, 9, 4, 0.90, 0.2, 16, 0),
    (15, 9, 4, 0.92, 0.15, 18, 0),
    (15, 9, 4, 0.94, 0.15, 20, 0),
    (13, 8, 4, 0.88, 0.25, 0, 1),
    (13, 9, 4, 0.88, 0.2, 0, 1),
    (13, 9, 4, 0.92, 0.2, 0, 1),
    (15, 9, 4, 0.88, 0.2, 0, 2),
    (15, 9, 4, 0.92, 0.15, 0, 2),
    (15, 9, 4, 0.94, 0.15, 0, 2),
    (15, 9, 4, 0.94, 0.1, 0, 12),
    (15, 9, 4, 0.96, 0.1, 0, 12),
    (15, 9, 4, 0.98, 0.1, 0, 12),
]

PAIR_KINDS = 83


def empty_cells(n, columns, rows, holes):
    """Cells left empty, mirrored left to right so every board looks balanced."""
    pick = random.Random(1000 + n)
    half = [(x, z) for z in range(rows) for x in range(columns // 2)]
    pick.shuffle(half)
    empty = set()
    if holes % 2 and columns % 2:
        empty.add((columns // 2, pick.randrange(rows)))
    for x, z in half[: holes // 2]:
        empty |= {(x, z), (columns - 1 - x, z)}
    return empty


def deal_counts(cards, fours_share):
    """Singles (1 to 3, matching the parity of the card count), then fours and pairs."""
    singles = 2 if cards % 2 == 0 else 1 + 2 * (cards % 4 == 3)
    fours = round(fours_share * (cards - singles) / 4)
    pairs = cards - singles - 4 * fours
    return pairs, fours, singles


def stage(n, columns, rows, scale, fill, fours_share, hidden, disrupter):
    pitch = 10 * scale
    assert (rows + 1) * pitch <= 425 and (columns // 2 + 1) * pitch <= 325, n
    holes = columns * rows - round(columns * rows * fill)
    empty = empty_cells(n, columns, rows, holes)
    cards = columns * rows - len(empty)
    pairs, fours, singles = deal_counts(cards, fours_share)
    assert pairs % 2 == 0 and pairs >= 0 and 1 <= singles <= 3, n
    assert (cards - pairs) % 4 == singles and (cards - pairs) // 4 + pairs // 2 <= PAIR_KINDS, n
    assert hidden <= cards, n
    grid = ["".join("0" if (x, z) in empty else "1" for x in range(columns)) for z in range(rows)]
    return "\r\n".join([str(scale), str(pairs), str(hidden), str(disrupter)] + grid)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "prefab", "sachunsung", "stage")
    os.makedirs(root, exist_ok=True)
    assert len(STAGES) == 36
    for n, s in enumerate(STAGES):
        with open(os.path.join(root, "stage%d.txt" % n), "wb") as f:
            f.write(stage(n, *s).encode("ascii"))


if __name__ == "__main__":
    main()
