#!/usr/bin/env bash
# Which lines of the program each test function reaches. Builds with gcov's counters (the coverage preset,
# in build/coverage), runs every test function of every test in a process of its own, then prints, for each
# function, the program lines it reaches and how many of those no other function reaches, fewest first, and
# last the share of the program's lines the whole suite reaches.
#
# A function that reaches no line of its own is not thereby a look-alike: it may check what others only
# pass through. It is where to look, then break the code it checks and see whether another test fails.
#
# Usage: scripts/coverage.sh [pattern]: only the tests whose names (tst_board, check_content) match it, a grep
# regular expression; every test unless given.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
command -v gcovr >/dev/null || {
    sudo_=""
    [ "$(id -u)" = 0 ] || sudo_=sudo
    DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y -qq --no-install-recommends gcovr >/dev/null
}

root=$PWD
build=$root/build/coverage
cmake --preset coverage >/dev/null
cmake --build --preset coverage

out="$build/per-function"
rm -rf "$out" && mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen BRAMBLETON_KILL_RUNS=${BRAMBLETON_KILL_RUNS:-10}
program="$root/(activities|app|authoring|platform|quiz|results|shell|teacher)/"
# What the counters say, kept as JSON; gcov's working files stay in the build folder.
reached() { (cd "$build" && gcovr -j 2 -r "$root" --filter "$program" --json "$out/$1.json" . 2>>"$out/gcovr.log"); }
for test in "$build"/tests/tst_*; do
    name=$(basename "$test")
    [ -f "$test" ] && [ -x "$test" ] || continue
    grep -qE -- "${1:-.}" <<<"$name" || continue
    for function in $("$test" -functions 2>/dev/null | sed 's/()$//'); do
        find "$build" -name '*.gcda' -delete
        "$test" "$function" >"$out/$name.$function.log" 2>&1 || echo "$name $function failed: $out/$name.$function.log"
        reached "$name.$function"
    done
done
if grep -qE -- "${1:-.}" <<<check_content; then  # the content author's check, a test of its own
    find "$build" -name '*.gcda' -delete
    "$build/brambleton" --check-content content >"$out/check_content.log" 2>&1 || echo "check_content failed"
    reached check_content
fi

python3 - "$out" <<'EOF'
import collections, glob, json, os, sys
reached, lines = {}, set()
for path in glob.glob(os.path.join(sys.argv[1], '*.json')):
    seen = set()
    for f in json.load(open(path))['files']:
        for l in f['lines']:
            if l.get('gcovr/noncode'):
                continue
            lines.add((f['file'], l['line_number']))
            if l['count'] > 0:
                seen.add((f['file'], l['line_number']))
    reached[os.path.basename(path)[:-5]] = seen
count = collections.Counter(x for seen in reached.values() for x in seen)
print(f"{'own':>5} {'reached':>7}  test function: where its own lines are")
for own, total, name, where in sorted(
        (sum(count[x] == 1 for x in seen), len(seen), name,
         collections.Counter(f for f, n in seen if count[(f, n)] == 1)) for name, seen in reached.items()):
    print(f'{own:5d} {total:7d}  {name}: ' + ', '.join(f'{f} {n}' for f, n in where.most_common(3)))
if lines:
    print(f'The tests reach {len(count)} of {len(lines)} program lines ({100 * len(count) / len(lines):.1f}%).')
EOF
