#!/usr/bin/env bash
# Checks the committed sounds as a listener would: a speech recogniser names the spoken characters,
# and SoX measures every sound's length, peak and loudness. Not a test: the recogniser's model is
# large, and its score is a measure of clarity, not a pass or a fail. Exits 1 when a sound clips.
# With a language (check_sounds.sh de) it measures that language's names in assets/voices/de
# instead, without the recogniser, which knows English only.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")/.."

folder=assets
if (($#)); then
    folder=assets/voices/$1
    if [[ ! -d $folder ]]; then
        echo "No spoken names in $folder" >&2
        exit 2
    fi
fi

bash tools/install-deps.sh check-sounds

model=/usr/share/pocketsphinx/model/en-us
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [[ $folder == assets ]]; then
    # The recogniser chooses one of the 36 names for each file, heard with 0.3 s of silence before
    # and after it, at 16 kHz mono. SoX runs with -R so that its dither, and so the score, repeats.
    digit_names=(zero one two three four five six seven eight nine)
    names=({a..z} "${digit_names[@]}")
    printf '#JSGF V1.0;\ngrammar names;\npublic <name> = %s;\n' \
        "$(printf ' | %s' "${names[@]}" | cut -c 4-)" > "$work/names.gram"

    recognised=0
    misses=()
    for character in {A..Z} {0..9}; do
        if [[ $character == [0-9] ]]; then
            name=${digit_names[$character]}
        else
            name=${character,,}
        fi
        sox -R "assets/$character.wav" -r 16000 -c 1 -b 16 "$work/heard.wav" pad 0.3 0.3
        heard=$(pocketsphinx_continuous -infile "$work/heard.wav" -jsgf "$work/names.gram" \
            -hmm "$model/en-us" -dict "$model/cmudict-en-us.dict" -logfn /dev/null)
        if [[ $heard == "$name" ]]; then
            recognised=$((recognised + 1))
        else
            misses+=("$character.wav (\"$name\") heard as \"${heard:-nothing}\"")
        fi
    done
    echo "Spoken names recognised: $recognised of 36"
    for miss in "${misses[@]}"; do
        echo "  missed: $miss"
    done
    echo
fi

# Length, peak and RMS level as SoX reports them, and the speech level that make_assets.sh
# evens out (the loud part of the sound only, so pauses do not lower it). A sample at full scale
# counts as clipping.
printf '%-20s %9s %8s %8s %10s\n' sound "length s" "peak dB" "RMS dB" "speech dB"
clipped=0
while read -r sound speech _; do
    read -r length peak rms < <(sox "$sound" -n stats 2>&1 | awk '
        $1 == "Length" { length_s = $3 } $2 == "lev" { level[$1] = $4 }
        END { print length_s, level["Pk"], level["RMS"] }')
    mark=
    if awk -v peak="$peak" 'BEGIN { exit !(peak > -0.01) }'; then
        mark=" clipped"
        clipped=1
    fi
    printf '%-20s %9s %8s %8s %10s%s\n' "$sound" "$length" "$peak" "$rms" "$speech" "$mark"
done < <(python3 tools/assets/speech_level.py "$folder"/*.wav)
if ((clipped)); then
    echo "Some sounds clip."
    exit 1
fi
echo "No sound clips."
