#!/usr/bin/env bash
# The figures of docs/match-quality.md: plays seeds FIRST-LAST at a match
# length with the runner (computer-managed sides, or unattended with
# --unattended as a fourth argument), six matches at a time, and prints the
# means per match (both sides together) of each figure.
#   bench/match-quality.sh FIRST LAST LENGTH [--unattended]
set -euo pipefail
cd "$(dirname "$0")/.."
first=${1:?first seed} last=${2:?last seed} length=${3:?match length}
mode=${4:-}
runner=${RUNNER:-build/apps/me-match}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
seq "$first" "$last" | xargs -P "${JOBS:-6}" -I{} sh -c \
  "$runner --squads --seed {} --length $length $mode --json --analysis > $out/{}.txt 2> $out/{}.err || true"
python3 - "$out" <<'PY'
import json, os, re, sys
d = sys.argv[1]
rows = []
errors = 0
unfinished = []
broken = []
for name in sorted(os.listdir(d)):
    if not name.endswith('.txt'): continue
    text = open(os.path.join(d, name)).read()
    err = open(os.path.join(d, name[:-4] + '.err')).read()
    errors += sum(1 for l in err.splitlines() if l.startswith(('error', 'warning')))
    j, _, analysis = text.partition('\nanalysis\n')
    try:
        m = json.loads(j)
    except ValueError:
        broken.append(name[:-4])
        continue
    st = m['statistics']
    both = lambda k: st['home'][k] + st['away'][k]
    sp = dict(re.findall(r'([A-Z_]+) \(\d+\) (\d+);', analysis))
    inplay = re.search(r'\(([\d.]+) %\)', analysis)
    dist = re.search(r'outfield distance \(whole match\) ([\d.]+) km', analysis)
    rows.append({
        'goals': both('score'), 'shots': both('shots'), 'on target': both('shotsOnTarget'),
        'corners': both('corners'), 'fouls': both('fouls'), 'yellow cards': both('yellowCards'),
        'red cards': both('redCards'), 'offsides': both('offsides'),
        'throw-ins': int(sp.get('THROW_IN', 0)), 'free kicks': int(sp.get('FREE_KICK', 0)),
        'penalties': int(sp.get('PENALTY', 0)),
        'ball in play %': float(inplay.group(1)) if inplay else 0.0,
        'outfield km': float(dist.group(1)) if dist else 0.0,
        'substitutions': len(m['substitutions']),
        'home subs': sum(1 for x in m['substitutions'] if x['side'] == 'home'),
        'away subs': sum(1 for x in m['substitutions'] if x['side'] == 'away'),
        'finished': 1 if m['finished'] else 0,
    })
    if not m['finished']:
        unfinished.append(name[:-4])
n = len(rows)
print(f'{n} matches, {errors} engine error or warning lines')
if broken:
    print('no result (the runner failed): seeds ' + ' '.join(sorted(broken, key=int)))
if unfinished:
    print('not finished: seeds ' + ' '.join(sorted(unfinished, key=int)))
for k in rows[0]:
    print(f'  {k:16s} {sum(r[k] for r in rows) / n:8.2f}')
PY
