#!/usr/bin/env bash
# Whole-process speed of korvalin against a python3 loop and bc, measured with hyperfine.
#   bench/compare_processes.sh KORVALIN_PATH
# Prints hyperfine's tables, then the cost per line of a 20000-line batch and the start-up cost
# of a one-shot -e over that of `true`.
set -euo pipefail

if [ $# -ne 1 ] || [ ! -x "$1" ]; then
  echo "usage: bench/compare_processes.sh KORVALIN_PATH" >&2
  exit 2
fi
korvalin=$(realpath "$1")
for tool in hyperfine bc; do
  if ! command -v "$tool" >/dev/null; then
    echo "compare_processes.sh: $tool is missing (apt-get install -y $tool)" >&2
    exit 1
  fi
done
# The system's interpreter: a version-manager shim in front of it would add its own start-up.
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lines=20000

# The same 20000 statements twice: in the calculator's language and as Python expressions, the
# built-in constants and functions of names among them.
"$python" - "$work" "$lines" <<'PY'
import sys
work, count = sys.argv[1], int(sys.argv[2])
setup = [
    ("function f(x;y) := x*y", "(f := lambda x, y: x*y)"),
    ("function gauss(x;w) := exp(-2*x^2/w^2)", "(gauss := lambda x, w: exp(-2*x**2/w**2))"),
    ("set w := 1u", "(w := 1e-6)"),
]
mix = [
    ("1.5e-3*{i}", "1.5e-3*{i}"),
    ("2,5+{i}", "2.5+{i}"),
    ("4.7k/{j}", "4.7e3/{j}"),
    ("0x1F.8+{i}", "float.fromhex('0x1F.8')+{i}"),
    ("0b101*0o17+{i}", "0b101*0o17+{i}"),
    ("2/sqrt(4+3.6^2)+{i}", "2/sqrt(4+3.6**2)+{i}"),
    ("sin({i}/7)+cos 0.5*tan 0.2", "sin({i}/7)+cos(0.5)*tan(0.2)"),
    ("ln {j}*log 1000+exp(-1)", "log({j})*log10(1000)+exp(-1)"),
    ("f({i};3)", "f({i},3)"),
    ("gauss({i}m;0.5)", "gauss({i}e-3,0.5)"),
    ("set w := {i}u", "(w := {i}e-6)"),
    ("w*2", "w*2"),
    # The built-in names: physical constants and the functions known by name.
    ("h*c0/{j}n/qe", "h*c0/({j}e-9)/qe"),
    ("kB*{j}/qe+abs(-{i})", "kB*{j}/qe+fabs(-{i})"),
    ("sech({i}/9000)^2+erf({i}/5000)", "(1/cosh({i}/9000))**2+erf({i}/5000)"),
    ("atan2({i};-3)+hypot({i};4)", "atan2({i},-3)+hypot({i},4)"),
    ("min({i};{j})+round({i}/7)+log2 {j}", "min({i},{j})+round_away({i}/7)+log2({j})"),
]
calc, py = [s[0] for s in setup], [s[1] for s in setup]
i = 0
while len(calc) < count:
    c, p = mix[i % len(mix)]
    calc.append(c.format(i=i, j=i + 1))
    py.append(p.format(i=i, j=i + 1))
    i += 1
with open(f"{work}/lines.txt", "w") as f:
    f.write("\n".join(calc) + "\n")
with open(f"{work}/lines.py.txt", "w") as f:
    f.write("\n".join(py) + "\n")
PY

cat >"$work/loop.py" <<'PY'
import sys
from math import *

# The same constants and rounding as korvalin's; round() of python rounds halves to even.
c0, h, qe, kB = 299792458.0, 6.62607015e-34, 1.602176634e-19, 1.380649e-23
def round_away(x):
    return floor(abs(x) + 0.5) * (1 if x >= 0 else -1)
names = dict(globals())
out = []
for line in open(sys.argv[1]):
    try:
        value = eval(line, names)
        out.append("definition ok." if callable(value) else "%.14g" % value)
    except ZeroDivisionError:
        out.append("error: division by zero.")
sys.stdout.write("\n".join(out) + "\n")
PY

# Both programs must agree on the work before their times mean anything.
if ! "$korvalin" --no-definitions --batch <"$work/lines.txt" >"$work/korvalin.out"; then
  echo "compare_processes.sh: korvalin reported an error for some line:" >&2
  grep -n '^error' "$work/korvalin.out" | head -5 >&2
  exit 1
fi
"$python" "$work/loop.py" "$work/lines.py.txt" >"$work/python.out"
"$python" - "$work/korvalin.out" "$work/python.out" <<'PY'
import math, sys
# The two print numbers differently (0.00001 against 1e-05); compare the values.
def same(a, b):
    try:
        return math.isclose(float(a), float(b), rel_tol=1e-12, abs_tol=1e-300)
    except ValueError:
        return a == b
with open(sys.argv[1]) as k, open(sys.argv[2]) as p:
    ours, theirs = k.read().splitlines(), p.read().splitlines()
if len(ours) != len(theirs):
    sys.exit(f"korvalin printed {len(ours)} lines, python3 {len(theirs)}")
wrong = [(n, a, b) for n, (a, b) in enumerate(zip(ours, theirs), 1) if not same(a, b)]
for n, a, b in wrong[:5]:
    print(f"line {n}: korvalin {a}, python3 {b}", file=sys.stderr)
sys.exit(1 if wrong else 0)
PY

echo "== $lines-line batch"
hyperfine --warmup 3 --runs 30 --export-json "$work/batch.json" \
  -n korvalin "$korvalin --no-definitions --batch < $work/lines.txt" \
  -n python3 "$python $work/loop.py $work/lines.py.txt"

echo "== one-shot start"
hyperfine -N --warmup 50 --runs 500 --export-json "$work/oneshot.json" \
  -n true "true" \
  -n korvalin "$korvalin --no-definitions -e 1+1"
hyperfine --warmup 20 --runs 200 --export-json "$work/bc.json" \
  -n bc "echo 1+1 | bc -l"

"$python" - "$work" "$lines" <<'PY'
import json, sys
work, lines = sys.argv[1], int(sys.argv[2])
# Medians: on a shared or virtual machine a few runs are slowed by other work, which drags a
# mean (and with it the ratio) around from one run of this script to the next.
def medians(name):
    with open(f"{work}/{name}.json") as f:
        return {r["command"]: (r["median"], r["min"]) for r in json.load(f)["results"]}
batch, oneshot, bc = medians("batch"), medians("oneshot"), medians("bc")
k, p = batch["korvalin"][0], batch["python3"][0]
kmin, pmin = batch["korvalin"][1], batch["python3"][1]
t, o = oneshot["true"][0], oneshot["korvalin"][0]
print()
print(f"per line, {lines}-line batch (whole process / lines; median of the runs, fastest run in brackets):")
print(f"  korvalin --batch  {k / lines * 1e6:8.2f} us  ({kmin / lines * 1e6:.2f})")
print(f"  python3 eval loop {p / lines * 1e6:8.2f} us  ({pmin / lines * 1e6:.2f})   "
      f"{p / k:.1f}x korvalin ({pmin / kmin:.1f}x); goal at least 10x")
print("one-shot start (medians):")
print(f"  true              {t * 1e3:8.3f} ms")
print(f"  korvalin -e 1+1   {o * 1e3:8.3f} ms   (+{(o - t) * 1e3:.3f} ms over true; goal within 2 ms)")
print(f"  echo 1+1 | bc -l  {bc['bc'][0] * 1e3:8.3f} ms   (through sh, spawn time subtracted)")
PY
