# Sourced by the result checks; expects cli, top and work set, and launch (an array, empty for
# a plain run) to put before the command.
#
# Evolves one robot into $work/<name> and prints a digest line per result file, with the run's
# time stamp taken out of names and contents so that the digests do not depend on the clock.
# The checkpoint is left out: it names the input files by their absolute paths; so is the
# record of the program version that wrote the run, which changes with every commit.
digests() {
  local name=$1 arena=$2 robot=$3
  shift 3
  local run
  mkdir -p "$work/$name"
  run=$("${launch[@]}" "$cli" evolve --arena "$top/$arena" --robot "$top/$robot" \
    --output "$work/$name" "$@" 2>"$work/$name.log" | tail -n 1) ||
    { cat "$work/$name.log" >&2; return 1; }
  local stamp=${run##*/Run_}
  (cd "$run" && find . -type f ! -name Checkpoint.txt ! -name Version.txt | LC_ALL=C sort |
    while read -r file; do
      local digest
      digest=$(sed "s/$stamp/STAMP/g" "$file" | sha256sum | cut -d' ' -f1)
      echo "$digest  $name/${file#./}" | sed "s/$stamp/STAMP/g"
    done)
}
