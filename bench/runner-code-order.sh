#!/usr/bin/env bash
# Writes the headless runner's code order (apps/me-match/code-order.txt):
# the functions a default match runs, one symbol a line, which the runner's
# link lays out together so that the pages a match touches hold little code
# it never calls. Counted with callgrind over the Release runner of BUILD_DIR
# (default build-rel), one default match (with its figures) for each seed
# given (default 1-12, JOBS at a time, default 4), in the order of the
# runner's code as it is linked now.
# A stale list only costs memory: the link places what it does not name as
# before.
#   usage: bench/runner-code-order.sh [FIRST LAST]
set -euo pipefail
cd "$(dirname "$0")/.."
runner=${BUILD_DIR:-build-rel}/apps/me-match
first=${1:-1}
last=${2:-12}
jobs=${JOBS:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for seed in $(seq "$first" "$last"); do
  valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/$seed.cg" \
    "$runner" --seed "$seed" >/dev/null 2>&1 &
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
done
wait
for seed in $(seq "$first" "$last"); do
  callgrind_annotate --threshold=100 "$work/$seed.cg" |
    sed -nE 's/^ *[0-9,]+ +\([^)]*\) +[^:]*:([^ ]+) \[.*apps\/me-match\]$/\1/p'
done | sort -u >"$work/run.txt"
# In the order of the runner's code: what lay together stays together.
nm --defined-only "$runner" | awk '$2 ~ /^[tTwW]$/ {print $1, $3}' | sort |
  awk 'NR == FNR {run[$1] = 1; next} ($2 in run) && !seen[$2]++ {print $2}' "$work/run.txt" - \
  >apps/me-match/code-order.txt
echo "$(wc -l <apps/me-match/code-order.txt) functions in apps/me-match/code-order.txt"
