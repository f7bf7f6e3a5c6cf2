#!/usr/bin/env bash
# What a game in play costs: opens Parvello's window on a virtual display straight on a game,
# plays it with xdotool while sampling the CPU the process uses (% of one core, from
# /proc/PID/stat) and its peak memory, and for each build given takes turns so that builds
# are compared side by side at the same moment of the machine's load. Two games:
#   duck   Zevudo Dera, single player, stage 1, player 1's half tapped every quarter second
#   tanks  Zeza Duduvo, four players each for themselves, player 1 driving with the arrow keys
# (the others stand). With --shots DIR a screenshot of each game, frame readout on, is kept.
#
#   bench/window_play.sh [--build DIR]... [--display :N] [--seconds N] [--settle N]
#                        [--rounds N] [--shots DIR] [duck|tanks]...
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
builds=()
display=""
seconds=10
settle=4
rounds=1
shots=""
games=()

while [[ $# -gt 0 ]]; do
  case "$1" in
    --build) builds+=("$2"); shift 2 ;;
    --display) display=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --shots) shots=$2; shift 2 ;;
    duck|tanks) games+=("$1"); shift ;;
    *) echo "usage: $0 [--build DIR]... [--display :N] [--seconds N] [--settle N] [--rounds N] [--shots DIR] [duck|tanks]..." >&2; exit 2 ;;
  esac
done
[[ ${#builds[@]} -gt 0 ]] || builds=("$here/build")
[[ ${#games[@]} -gt 0 ]] || games=(duck tanks)
for b in "${builds[@]}"; do
  [[ -x "$b/parvello" ]] || { echo "no $b/parvello: build first (make build)" >&2; exit 2; }
done
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh installs it)" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb=""
cleanup() {
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own unless one was named; an Xvfb already on the named one is used as it is.
if [[ -z "$display" ]]; then
  display=":$((90 + RANDOM % 400))"
fi
if ! DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1; then
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
fi
export DISPLAY=$display

ticks() {  # utime + stime of a process in clock ticks
  local rest
  rest=$(sed 's/^.*) //' "/proc/$1/stat")
  set -- $rest
  echo $((${12} + ${13}))
}

# Preferences written headless, so the window opens on the game as the game-ready screen
# would leave it.
prepare() {
  local build=$1 game=$2 dir=$3 readout=$4
  mkdir -p "$dir"
  printf '{"frame_readout": %s}\n' "$readout" >"$dir/settings.json"
  local name type
  case "$game" in
    duck) name=duck type=0 ;;
    tanks) name=zezaduduvo type=4 ;;
  esac
  "$build/parvello" --headless --data-dir "$dir" >/dev/null 2>&1 <<EOF || true
{"cmd": "pref_set", "key": "gametype", "int": $type}
{"cmd": "pref_set", "key": "nametogo", "text": "$name"}
{"cmd": "pref_set", "key": "lang", "text": "eng"}
EOF
}

# Plays until killed: taps on player 1's half, or drives player 1 right and left.
play() {
  local game=$1 window=$2
  case "$game" in
    duck)
      while true; do
        # A finger's tap lasts a few frames; a click shorter than a frame is no jump.
        xdotool mousemove --window "$window" 270 700 mousedown 1
        sleep 0.06
        xdotool mouseup 1
        sleep 0.19
      done ;;
    tanks)
      xdotool mousemove --window "$window" 270 480
      while true; do
        for key in Right Left; do
          xdotool keydown "$key"
          sleep 1
          xdotool keyup "$key"
        done
      done ;;
  esac
}

run() {
  local game=$1 build=$2 label=$3 shot=$4
  local dir="$work/${label//\//-}-$game"
  rm -rf "$dir"
  prepare "$build" "$game" "$dir" "$([[ -n $shot ]] && echo true || echo false)"
  local screen
  case "$game" in duck) screen=duck_game ;; tanks) screen=zezaduduvo_game ;; esac
  "$build/parvello" --data-dir "$dir" --screen "$screen" >"$dir/log" 2>&1 &
  local pid=$!
  local window=""
  for _ in $(seq 100); do
    window=$(xdotool search --pid "$pid" --name Parvello 2>/dev/null | head -1 || true)
    [[ -n "$window" ]] && break
    sleep 0.1
  done
  if [[ -z "$window" ]]; then
    echo "$label $game: no window"; kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; return
  fi
  play "$game" "$window" &
  local player=$!
  sleep "$settle"
  local t0 start t1 end
  t0=$(ticks "$pid")
  start=$(date +%s.%N)
  sleep "$seconds"
  t1=$(ticks "$pid")
  end=$(date +%s.%N)
  [[ -n "$shot" ]] && import -window root "$shot" 2>/dev/null || true
  local hwm
  hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$player" 2>/dev/null || true
  wait "$player" 2>/dev/null || true
  for key in Right Left; do xdotool keyup "$key" 2>/dev/null || true; done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v l="$label $game" -v d=$((t1 - t0)) -v hz="$(getconf CLK_TCK)" -v s="$start" -v e="$end" -v m="$hwm" \
    'BEGIN { printf "%-40s %6.2f %% CPU   %6.1f MB peak\n", l, 100 * d / hz / (e - s), m / 1024 }'
}
echo "games in play on $DISPLAY, ${seconds} s after ${settle} s, $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)"
for round in $(seq "$rounds"); do
  for game in "${games[@]}"; do
    for build in "${builds[@]}"; do
      shot=""
      [[ -n "$shots" && $round == 1 ]] && mkdir -p "$shots" && shot="$shots/$(basename "$(dirname "$build")")-$(basename "$build")-$game.png"
      run "$game" "$build" "$(basename "$(dirname "$build")")/$(basename "$build")" "$shot"
    done
  done
done
