#!/usr/bin/env bash
# Writes the seeds of the fuzz targets that the sample installation does not hold as files: inputs
# that stand for several files (parts joined by the separator of fuzz/FuzzSupport.h), files cut to
# fit the fuzzers' input size while staying valid, and small files written here.
# Usage: fuzz/seeds.sh <program folder of the sample installation> <output folder>
# Writes into the output folder:
#   nuclide_text_lookup.seed  control bytes, col2w.if1, pointerw.if1, atomesw.if1 (heads of them)
#   qvalue.seed               control bytes, qbin.dat, fqbin.dat, qbinw.dat, fqbinw.dat (heads)
#   Theo.bin                  the headers of Theo.bin and its first 40 records
#   theory_with_fat.seed      that Theo.bin and the Theofat.bin entries that lie inside it
#   nubase.txt                the first lines of the NUBASE2020 table of tools/sampledata/data
#   config.cfg                the settings of a first start
#   field-*.txt               text record fields: flags, decay modes, leading integers
set -euo pipefail
if [ "$#" -ne 2 ]; then
  echo "usage: $0 <program folder> <output folder>" >&2
  exit 2
fi
bin=$1
out=$2
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
separator=$'\n--vantrel-fuzz-part--\n'

# Parts joined by the separator; each argument is a file.
join_parts() {
  local first=1 part
  for part in "$@"; do
    [ "$first" -eq 1 ] || printf '%s' "$separator"
    first=0
    cat "$part"
  done
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The nuclides of the first 60 records, with their pointers and the text records they point to.
printf '\005' > "$work/lookup-control"
head -c 720 "$bin/TamrixW/col2w.if1" > "$work/col2w"
head -c 240 "$bin/TamrixW/pointerw.if1" > "$work/pointerw"
head -c 6500 "$bin/TamrixW/atomesw.if1" > "$work/atomesw"
join_parts "$work/lookup-control" "$work/col2w" "$work/pointerw" "$work/atomesw" \
  > "$out/nuclide_text_lookup.seed"

# A = 3, the key of line 2 of qbin.dat; the lines of the lightest nuclides and the first indexes.
printf '\003\002' > "$work/q-control"
head -c 3000 "$bin/TamrixW/qbin.dat" > "$work/qbin"
head -c 64 "$bin/TamrixW/fqbin.dat" > "$work/fqbin"
head -c 2500 "$bin/TamrixW/qbinw.dat" > "$work/qbinw"
head -c 64 "$bin/TamrixW/fqbinw.dat" > "$work/fqbinw"
join_parts "$work/q-control" "$work/qbin" "$work/fqbin" "$work/qbinw" "$work/fqbinw" > "$out/qvalue.seed"

# Theo.bin: T headers (9 + 36 bytes, then a description up to its line feed), then records of
# 2 + 4T bytes. Cut after 40 records; keep the Theofat.bin entries that point inside the cut.
theo="$bin/KelbrinW/Theo.bin"
records_at=$(head -c 16384 "$theo" | od -An -v -tu1 | tr -s ' ' '\n' | sed '/^$/d' | awk '
  NR == 1 { t = $1 }
  { b[NR - 1] = $1 }
  END {
    at = 2
    for (k = 0; k < t; ++k) {
      at += 45
      while (b[at] != 10) ++at
      ++at
    }
    print at, t
  }')
read -r offset theories <<< "$records_at"
cut_size=$((offset + 40 * (2 + 4 * theories)))
head -c "$cut_size" "$theo" > "$out/Theo.bin"
fat_octal=$(od -An -v -tu4 "$bin/KelbrinW/Theofat.bin" | tr -s ' ' '\n' | sed '/^$/d' |
  awk -v size="$cut_size" '$1 <= size {
    for (i = 0; i < 4; ++i) { printf "\\%03o", $1 % 256; $1 = int($1 / 256) }
  }')
printf '%b' "$fat_octal" > "$work/theofat"
join_parts "$out/Theo.bin" "$work/theofat" > "$out/theory_with_fat.seed"

# The table's comment lines are long; a few of them and the first states fit an input.
table="$root/tools/sampledata/data/nubase_4.mas20.txt"
if [ -f "$table" ]; then
  awk '/^#/ { if (comments++ < 2) print; next } { if (states++ < 30) print }' "$table" > "$out/nubase.txt"
fi

# config.cfg with the defaults of a first start (speed 10.0f, 3D window 640 x 480).
{ printf '\001\000\000\000\000\000\000\001\001\001\000\000\000\000\001'
  printf '\360\000\000\000\360\000\000\000\000\000\000\000\001\001\001\000\000\000\000'
  printf '\000\000\040\101\200\002\000\000\340\001\000\000'; } > "$out/config.cfg"

# Fields of a text record and numbers as the users' files hold them.
printf '*&' > "$out/field-flags.txt"
printf 'Abundance=0.0117,B-=89.28/EC=10.72/B+?' > "$out/field-decay.txt"
printf ' \t-2147483648 keV' > "$out/field-integer.txt"
