#!/usr/bin/env bash
# Installs what is missing, builds Brambleton and runs every test: once in the normal build and once under
# AddressSanitizer and UndefinedBehaviorSanitizer; then each fuzz target for a short while (FUZZ_SECONDS,
# 15 unless told). Tests run on Qt's offscreen platform: no display needed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen

# LeakSanitizer's own tracer now and then crashes as a test's process ends ("Tracer caught signal 11 ...
# LeakSanitizer has encountered a fatal error"), after the test has passed: not a leak, and not the test's
# fault. The failed tests whose output shows that crash and no failed check run once more, and must pass
# then, leak check included; any other failure fails the run at once.
retry_lsan_crashes() {
    local again
    again=$(awk '
        /^[0-9]+\/[0-9]+ Test: / { name = $3; passed = 0; crashed = 0; failed = 0 }
        /LeakSanitizer has encountered a fatal error/ { crashed = 1 }
        /^FAIL!  :/ { failed = 1 }
        /^Test Passed\./ { passed = 1 }
        /^".*" end time: / && !passed { if (crashed && !failed) list = list (list ? "|" : "") name; else other = 1 }
        END { print list; exit other || list == "" }' "build/$1/Testing/Temporary/LastTest.log") || return 1
    echo "=== LeakSanitizer crashed as these ended; once more: $again"
    ctest --preset "$1" -R "^($again)\$"
}
for preset in default asan; do
    echo "=== $preset build"
    # A warning fails the build here: the code has none, and keeps it so.
    cmake --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset" || retry_lsan_crashes "$preset"
done
echo "=== fuzz targets"
scripts/fuzz.sh "${FUZZ_SECONDS:-15}"
