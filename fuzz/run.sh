#!/bin/bash
# Runs every fuzz target for the given number of seconds, several at a time,
# and fails when any of them finds a crash, a hang or a broken rule.
#
#   fuzz/run.sh SECONDS [TARGET...]
#
# PRST_FUZZ_JOBS sets how many run at once (default: the number of cores).
# Each target keeps its corpus in build/fuzz/corpus/TARGET between runs and
# starts from seeds written from the test tables; what it finds is left in
# build/fuzz/artifacts/, its log in build/fuzz/logs/TARGET.log.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: fuzz/run.sh SECONDS [TARGET...]}
shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(spool2rec_fuzz spool2rec_barr_narrow_fuzz spool2rec_barr_wide_fuzz
           spool2rec_fixed133_fuzz spool2rec_burroughs_fuzz spool2rec_ansi_fuzz
           spool2rec_plain_fuzz delim2rec_fuzz rdw2rec_fuzz text2rec_fuzz)
fi
jobs=${PRST_FUZZ_JOBS:-$(nproc)}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
build=build/fuzz
rm -rf "$build/seeds"
"$build/fuzz/make_seeds" tests/cases "$build/seeds"
mkdir -p "$build/logs" "$build/artifacts"

run_target() {
  local target=$1 program=${1%%_*}
  local dict=()
  [ -f "fuzz/$program.dict" ] && dict=(-dict="fuzz/$program.dict")
  mkdir -p "$build/corpus/$target"
  "$build/fuzz/$target" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
    "$build/corpus/$target" "$build/seeds/$program" >"$build/logs/$target.log" 2>&1
}

declare -A pids
failures=0
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_target "$target" &
  pids[$target]=$!
done

echo "target                         executions      cov      ft  result"
for target in "${targets[@]}"; do
  if wait "${pids[$target]}"; then result=ok; else result=FAILED; failures=$((failures + 1)); fi
  log="$build/logs/$target.log"
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  last=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  printf '%-30s %10s %8s %7s  %s\n' "$target" "${execs:-?}" "${cov:-?}" "${ft:-?}" "$result"
  if [ "$result" = FAILED ]; then
    grep -E 'ERROR|SUMMARY|broken|: .* \(status|Test unit written' "$log" | head -20 | sed 's/^/    /'
  fi
done
# The closing line CI reads.
echo "fuzz: $((${#targets[@]} - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
