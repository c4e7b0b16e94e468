#!/bin/bash
# One task of the job array: measures the animal on its line of datasets.txt
# (written by `pexora-measure --list`) into tables/<task>.csv. PexoraMeasure
# takes its cores from SLURM_CPUS_PER_TASK.
#SBATCH --job-name=pexora-measure
#SBATCH --cpus-per-task=1
#SBATCH --mem=2G
set -euo pipefail
folder=$(sed -n "${SLURM_ARRAY_TASK_ID}p" datasets.txt)
exec "${PEXORA_MEASURE:-pexora-measure}" -o "tables/${SLURM_ARRAY_TASK_ID}.csv" "$folder"
