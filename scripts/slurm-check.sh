#!/usr/bin/env bash
# Runs the job array of docs/measuring-many-animals.md on a real Slurm: a
# one-node cluster on this machine (munge and Slurm's daemons, localhost
# only, their configuration and state in a temporary folder), over the four
# animals the test build makes. Compares the merged table with one
# PexoraMeasure run over the same folders, byte for byte. Heavy and needs
# root (the daemons), so it is not part of the suite or CI.
#
#   scripts/slurm-check.sh [BUILD_DIR]     (default: build)
#
# Needs Debian's slurm-wlm and munge. Stops the daemons and removes the
# folder when it ends, however it ends.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
measure=$build/bin/PexoraMeasure
animals=$build/tests/batch_animals
for needed in "$measure" "$animals"; do
  [ -e "$needed" ] || { echo "slurm-check: $needed is missing; build with the tests first" >&2; exit 2; }
done
for program in munged slurmctld slurmd sbatch squeue scontrol; do
  command -v "$program" > /dev/null ||
    { echo "slurm-check: $program is missing (apt-get install slurm-wlm munge)" >&2; exit 2; }
done

work=$(mktemp -d /tmp/pexora-slurm.XXXXXX)
pids=()
stop_all() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2> /dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2> /dev/null || true
  done
  rm -rf "$work"
}
trap stop_all EXIT

host=$(hostname -s)
cpus=$(nproc)
memory=$(($(sed -n 's/^MemTotal: *\([0-9]*\) kB/\1/p' /proc/meminfo) / 1024 - 512))
mkdir -p "$work/munge" "$work/state" "$work/spool" "$work/run" "$work/cache"
chmod 700 "$work/munge"

# munge with a key of its own and its socket in the folder.
dd if=/dev/urandom bs=1 count=1024 of="$work/munge/munge.key" status=none
chmod 400 "$work/munge/munge.key"
munged --foreground --force --key-file="$work/munge/munge.key" --socket="$work/munge/socket" \
  --pid-file="$work/munge/pid" --log-file="$work/munge/log" --seed-file="$work/munge/seed" \
  > "$work/munge/out" 2>&1 &
pids+=($!)

cat > "$work/slurm.conf" <<CONF
ClusterName=pexora-check
SlurmctldHost=$host(127.0.0.1)
SlurmctldPort=16817
SlurmdPort=16818
AuthType=auth/munge
AuthInfo=socket=$work/munge/socket
CredType=cred/munge
SlurmUser=$(id -un)
SlurmdUser=$(id -un)
StateSaveLocation=$work/state
SlurmdSpoolDir=$work/spool
SlurmctldPidFile=$work/run/slurmctld.pid
SlurmdPidFile=$work/run/slurmd.pid
SlurmctldLogFile=$work/run/slurmctld.log
SlurmdLogFile=$work/run/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
MpiDefault=none
ReturnToService=2
NodeName=$host NodeAddr=127.0.0.1 CPUs=$cpus RealMemory=$memory State=UNKNOWN
PartitionName=check Nodes=$host Default=YES MaxTime=INFINITE State=UP
CONF
export SLURM_CONF=$work/slurm.conf

for wait in $(seq 50); do [ -S "$work/munge/socket" ] && break; sleep 0.1; done
slurmctld -D -f "$SLURM_CONF" > "$work/run/slurmctld.out" 2>&1 &
pids+=($!)
sleep 1
slurmd -D -f "$SLURM_CONF" > "$work/run/slurmd.out" 2>&1 &
pids+=($!)
for wait in $(seq 100); do
  state=$(sinfo -h -o %T 2> /dev/null || true)
  case "$state" in idle*) break ;; esac
  sleep 0.2
done
echo "Slurm: $(sinfo --version), node $host with $cpus CPUs: ${state:-not up}"

# The documented submission, with the command as the package names it.
mkdir -p "$work/bin" "$work/jobs"
ln -s "$measure" "$work/bin/pexora-measure"
export PATH=$work/bin:$PATH
export XDG_CACHE_HOME=$work/cache # one cache that all tasks share
cd "$work/jobs"
merge=$("$root/docs/examples/submit-animals.sh" "$animals" 2)
echo "Submitted: $(wc -l < datasets.txt) animals, --array=1-$(wc -l < datasets.txt)%2, merge job $merge"
for wait in $(seq 600); do
  merge_state=$(scontrol show job "$merge" 2> /dev/null | sed -n 's/.*JobState=\([A-Z_]*\).*/\1/p')
  case "$merge_state" in COMPLETED | FAILED | CANCELLED | TIMEOUT | NODE_FAIL | OUT_OF_MEMORY) break ;; esac
  sleep 1
done
scontrol show job -o | sed -n \
  -e 's/^JobId=\([0-9]*\) ArrayJobId=\([0-9]*\) ArrayTaskId=\([0-9]*\) .*JobName=\([^ ]*\).*JobState=\([^ ]*\).*ExitCode=\([^ ]*\).*/  job \2_\3 \4: \5, exit \6/p' \
  -e '/ArrayJobId/!s/^JobId=\([0-9]*\) .*JobName=\([^ ]*\).*JobState=\([^ ]*\).*ExitCode=\([^ ]*\).*/  job \1 \2: \3, exit \4/p' |
  sort -V
echo "Merge job: ${merge_state:-unknown}"
[ "$merge_state" = COMPLETED ] || { tail -n 20 logs/* "$work"/run/*.log >&2 || true; exit 1; }

pexora-measure --jobs 1 $(pexora-measure --list "$animals") > one-run.csv
echo "Tables: $(ls tables | xargs)"
echo "Merged table: $(wc -l < figures.csv) lines, $(wc -c < figures.csv) bytes, sha256 $(sha256sum < figures.csv | cut -c1-16)"
echo "One run:      $(wc -l < one-run.csv) lines, $(wc -c < one-run.csv) bytes, sha256 $(sha256sum < one-run.csv | cut -c1-16)"
if cmp -s figures.csv one-run.csv; then
  echo "Same bytes: yes"
else
  echo "Same bytes: no"
  exit 1
fi
