#!/usr/bin/env bash
# What a still window costs: starts Parvello under a virtual display (xvfb-run), lets it
# reach the main menu, then two large Ru-Dide-Daze boards and a Zeriv Ivavavur board left
# alone, and for each reports the CPU it used over a quiet spell (% of one core, from
# /proc/PID/stat) and its peak resident memory (VmHWM from /proc/PID/status). Each command
# given after `--` (several are parted by further `--`) is measured the same way under its own
# virtual display, so other games can be compared side by side on the same machine.
#
#   bench/window_idle.sh [--build DIR] [--seconds N] [--settle N] [-- COMMAND ARGS... [-- COMMAND ARGS...]]
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"
seconds=10
settle=6

# Inside the virtual display: run one command, let it settle, sample /proc, stop it.
if [[ "${1:-}" == --measure ]]; then
  label=$2 seconds=$3 settle=$4
  shift 4
  "$@" >/dev/null 2>&1 &
  pid=$!
  sleep "$settle"
  # utime + stime of the process and its children that are still running, in clock ticks.
  ticks() {
    local total=0 p
    for p in $pid $(pgrep -P "$pid" 2>/dev/null || true); do
      [[ -r /proc/$p/stat ]] || continue
      # Fields after the command's closing parenthesis: utime and stime are the 12th and 13th.
      local rest
      rest=$(sed 's/^.*) //' "/proc/$p/stat")
      set -- $rest
      total=$((total + ${12} + ${13}))
    done
    echo "$total"
  }
  if ! kill -0 "$pid" 2>/dev/null; then
    printf '%-34s %s\n' "$label" "exited before it could be measured"
    exit 1
  fi
  t0=$(ticks)
  start=$(date +%s.%N)
  sleep "$seconds"
  t1=$(ticks)
  end=$(date +%s.%N)
  hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  # Some games ignore a plain kill: they get two seconds, then the hard one.
  kill "$pid" 2>/dev/null || true
  for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  hz=$(getconf CLK_TCK)
  awk -v l="$label" -v d=$((t1 - t0)) -v hz="$hz" -v s="$start" -v e="$end" -v m="$hwm" \
    'BEGIN { printf "%-34s %7.2f %% CPU   %7.1f MB peak\n", l, 100 * d / hz / (e - s), m / 1024 }'
  exit 0
fi

while [[ $# -gt 0 ]]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "usage: $0 [--build DIR] [--seconds N] [--settle N] [-- COMMAND ARGS...]" >&2; exit 2 ;;
  esac
done

game="$build/parvello"
[[ -x "$game" ]] || { echo "no $game: build first (make build)" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb)" >&2; exit 2; }

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
measure() {
  local label=$1 wait=$2
  shift 2
  xvfb-run -a -s "-screen 0 1280x1400x24" "$0" --measure "$label" "$seconds" "$wait" "$@"
}

echo "still window, ${seconds} s after ${settle} s to settle (the board: $((settle + 14)) s), on $(nproc) cores"
measure "Parvello main menu" "$settle" "$game" --data-dir "$data/menu"

# Card boards, picked as the mission screen would pick them: single-player stage 27, the
# largest where only the clock moves once the cards are dealt (108 cards), and stage 36, the
# largest of all, where disrupters keep arriving over the cards.
board() {
  local label=$1 stage=$2
  mkdir -p "$data/$stage"
  "$game" --headless --data-dir "$data/$stage" >/dev/null <<EOF2
{"cmd": "pref_set", "key": "gametype", "int": 0}
{"cmd": "pref_set", "key": "sachunsung_single_stage", "int": $((stage - 1))}
{"cmd": "pref_set", "key": "nametogo", "text": "sachunsung"}
{"cmd": "pref_set", "key": "lang", "text": "eng"}
EOF2
  # The cards are dealt one by one for about 17 s; measured after that.
  measure "$label" $((settle + 14)) "$game" --data-dir "$data/$stage" --screen sachunsung_game
}
board "Parvello card board (stage 27)" 27
board "Parvello card board (stage 36)" 36

# The jewel board left alone after its opening: single player, stage 3 (stage 1's opening
# cascade reaches its goal by itself, and the result would be measured instead).
mkdir -p "$data/jewel"
"$game" --headless --data-dir "$data/jewel" >/dev/null <<EOF2
{"cmd": "pref_set", "key": "gametype", "int": 0}
{"cmd": "pref_set", "key": "jewel_single_stage", "int": 2}
{"cmd": "pref_set", "key": "nametogo", "text": "jewel"}
{"cmd": "pref_set", "key": "lang", "text": "eng"}
EOF2
measure "Parvello jewel board (stage 3)" $((settle + 12)) "$game" --data-dir "$data/jewel" --screen jewel_game

# The other games, one after another.
while [[ $# -gt 0 ]]; do
  peer=()
  while [[ $# -gt 0 && "$1" != -- ]]; do peer+=("$1"); shift; done
  [[ $# -gt 0 ]] && shift
  [[ ${#peer[@]} -gt 0 ]] || continue
  name=${peer[0]}
  [[ "$name" == env ]] && for word in "${peer[@]:1}"; do [[ "$word" == *=* ]] || { name=$word; break; }; done
  measure "$(basename "$name")" "$settle" "${peer[@]}" || true
done
