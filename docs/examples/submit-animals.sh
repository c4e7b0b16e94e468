#!/bin/bash
# Measures every animal under ANIMALS on a Slurm cluster: one array task per
# animal, at most AT_ONCE at a time, then one job that merges their tables
# into figures.csv. Run it from the folder the results go to (on a file
# system the nodes share), with measure-animal.sbatch beside it.
#
#   submit-animals.sh ANIMALS [AT_ONCE]
#
# Prints the id of the merge job.
set -euo pipefail
animals=$1
at_once=${2:-20}
here=$(dirname "$(readlink -f "$0")")
measure=${PEXORA_MEASURE:-pexora-measure}

"$measure" --list "$animals" > datasets.txt
count=$(wc -l < datasets.txt)
mkdir -p tables logs
array=$(sbatch --parsable --array="1-${count}%${at_once}" --output='logs/%A_%a.out' \
  "$here/measure-animal.sbatch")
# afterany: a task whose animal has an unreadable file still writes its table
# (with NA) but ends with status 1; the merge refuses a missing table.
sbatch --parsable --dependency="afterany:${array}" --job-name=pexora-merge --output=logs/merge.out \
  --wrap "\"$measure\" --merge \$(seq -f 'tables/%g.csv' ${count}) -o figures.csv"
