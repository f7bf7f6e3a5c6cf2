#!/usr/bin/env bash
# Takes the Rozev Azodaver screenshots under docs/screens/ with the headless driver: one player
# mid-stage (and at the start in Korean), the boss, and the two-player match with the players
# facing each other. Run from the repository root after a build.
set -euo pipefail
bin=${1:-build/parvello}
for s in scripts/ninja_screens/*.jsonl; do
  dir=$(mktemp -d)
  "$bin" --headless --data-dir "$dir" --script "$s" > /dev/null
  rm -rf "$dir"
done
