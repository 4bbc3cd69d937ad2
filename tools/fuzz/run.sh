#!/usr/bin/env bash
# Fuzzes the settings-file reader, the stored-number reader and the player
# record read from any settings files with libFuzzer
# (clang, with AddressSanitizer and UndefinedBehaviorSanitizer), one target at a
# time, then merges what each found into its minimized corpus under
# tests/fuzz/corpus/<target>, which the tests replay (fuzz_replay_*).
#   tools/fuzz/run.sh [SECONDS] [TARGET...]
# SECONDS per target (600 unless given); targets: ini stored_number record (all
# unless given).
# Needs clang with its libFuzzer runtime (Debian 12: clang, libclang-rt-14-dev),
# which the tests do not. Works in build-fuzz/ (FUZZ_BUILD to change); a fault
# leaves its input there as <target>-crash-* and stops.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-600}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(ini stored_number record)
out=${FUZZ_BUILD:-build-fuzz}
mkdir -p "$out"

cxx=${CXX_FUZZ:-clang++}
flags=(-std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined
       -fno-sanitize-recover=undefined -Isrc $(pkg-config --cflags Qt6Core))
libs=($(pkg-config --libs Qt6Core))
src=(src/lifecycle/store/StoredNumber.cpp)
declare -A target_src=(
  [ini]="tests/fuzz/IniFuzz.cpp src/lifecycle/store/IniDocument.cpp src/lifecycle/store/IniText.cpp"
  [stored_number]="tests/fuzz/StoredNumberFuzz.cpp"
  [record]="tests/fuzz/RecordFuzz.cpp src/lifecycle/store/PlayerRecord.cpp src/lifecycle/store/IniDocument.cpp src/lifecycle/store/IniText.cpp"
)

for t in "${targets[@]}"; do
  [ -n "${target_src[$t]:-}" ] || { echo "unknown target: $t" >&2; exit 2; }
  echo "== building $t"
  # shellcheck disable=SC2086
  "$cxx" "${flags[@]}" ${target_src[$t]} "${src[@]}" "${libs[@]}" -o "$out/fuzz_$t"
done

for t in "${targets[@]}"; do
  corpus=tests/fuzz/corpus/$t
  work=$out/corpus-$t
  mkdir -p "$corpus" "$work"
  rm -f "$out/$t"-*
  echo "== fuzzing $t for ${seconds}s"
  # One process (the machine's other core stays free). New inputs go to the
  # working corpus, which keeps growing between runs; the committed one seeds it.
  "$out/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -max_len=4096 -timeout=10 \
      -rss_limit_mb=2048 -artifact_prefix="$out/$t-" "$work" "$corpus" >"$out/fuzz-$t.log" 2>&1 || true
  tail -n 12 "$out/fuzz-$t.log"
  if compgen -G "$out/$t-*" >/dev/null; then
    echo "$t: a fault was found, see $out/fuzz-$t.log and $out/$t-*" >&2
    exit 1
  fi
  echo "== minimizing the corpus of $t"
  merged=$out/merged-$t
  rm -rf "$merged" && mkdir -p "$merged"
  "$out/fuzz_$t" -merge=1 -max_len=4096 "$merged" "$work" "$corpus" 2>&1 | tail -n 2
  rm -rf "$corpus" && mv "$merged" "$corpus"
  echo "$t: $(ls "$corpus" | wc -l) inputs, $(du -sh "$corpus" | cut -f1) in $corpus"
done
