#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a fixed time from its seed corpus. New inputs go to
# a scratch folder, so the corpus in the repository only changes by hand. A finding (a crash,
# a sanitizer report, a leak or an input slower than the limit) fails the run and leaves the
# input beside the build.
set -euo pipefail
build="$(cd "${1:?usage: fuzz.sh BUILD_DIR [SECONDS]}" && pwd)"
seconds="${2:-20}"
here="$(cd "$(dirname "$0")/.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
status=0
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  mkdir -p "$scratch/$name" "$build/fuzz-findings/$name"
  cp -r "$here/fuzz/corpus/$name/." "$scratch/$name/" 2>/dev/null || true
  echo "fuzz: $name for ${seconds}s"
  if ! (cd "$scratch" && "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
          -artifact_prefix="$build/fuzz-findings/$name/" -print_final_stats=1 "$scratch/$name" \
          > "$scratch/$name.log" 2>&1); then
    echo "fuzz: $name found a fault; the input is in $build/fuzz-findings/$name/"
    tail -n 40 "$scratch/$name.log"
    status=1
  else
    grep -E 'stat::number_of_executed_units' "$scratch/$name.log" || true
  fi
done
exit $status
