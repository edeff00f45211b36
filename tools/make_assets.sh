#!/usr/bin/env bash
# Regenerates the committed pictures, sounds, icons and banner; the build only copies the results.
# Needs ImageMagick, SoX, Flite, the Andika font, librsvg and Python 3; installs any that is missing.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh assets

font=/usr/share/fonts/truetype/andika/Andika-Bold.ttf
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Park-Miller random numbers for awk, exact in floating point: the same on every awk.
random_numbers='function random() { seed = seed * 16807 % 2147483647; return seed / 2147483647 }'

letters=assets/letters
mkdir -p "$letters" ui/res
rm -f "$letters"/*.bmp assets/*.bmp assets/*.wav
rm -rf assets/voices

# ---------------------------------------------------------------------------------------------
# Character pictures: each character in its own bright colour with a thick dark outline, standing
# on a three-line writing guide. Capitals and digits reach the top line, small letters the dashed
# middle line (ascenders and descenders as the font has them), so a small letter is plainly small.
# Each is drawn twice: at 520 x 410 pixels, and with every length doubled at 1040 x 820 for
# screens of twice the density (letters/A@2x.bmp beside letters/A.bmp, blank@2x.bmp beside
# blank.bmp).

paper='#FFFBEF'
ink='#2B2B45'
shadow='#E6DFCF'

# Sets the drawing's lengths for scale $1 (1 or 2) and draws the writing guide at that scale.
draw_guide() {
    scale=$1
    width=$((520 * scale))
    height=$((410 * scale))
    baseline=$((302 * scale))
    cap_height=$((250 * scale))
    # Andika Bold at 200 points: capitals 144 px high, x-height 101 px.
    pointsize=$(awk -v cap="$cap_height" 'BEGIN { printf "%.1f", 200 * cap / 144 }')
    top_line=$((baseline - cap_height))
    middle_line=$((baseline - cap_height * 101 / 144))
    outline=$((18 * scale))
    local left=$((18 * scale)) right=$((width - 18 * scale))
    convert -size "${width}x${height}" "xc:$paper" -fill none \
        -draw "stroke #86AEDD stroke-width $((4 * scale)) line $left,$top_line $right,$top_line" \
        -draw "stroke #A9C6EA stroke-width $((3 * scale))
               stroke-dasharray $((18 * scale)) $((12 * scale))
               line $left,$middle_line $right,$middle_line" \
        -draw "stroke #86AEDD stroke-width $((5 * scale)) line $left,$baseline $right,$baseline" \
        "$work/guide.png"
}

# Bright colour of table position $1: hues a golden angle apart, so neighbours differ clearly.
colour_of() {
    awk -v position="$1" '
    # One channel of the colour of hue h (degrees) at saturation 0.82 and value 0.98; n is 5 for
    # red, 3 for green, 1 for blue.
    function channel(h, n,   k, m) {
        k = (n + h / 60) % 6
        m = 4 - k < k ? 4 - k : k
        m = m > 1 ? 1 : m < 0 ? 0 : m
        return int(250 * (1 - 0.82 * m))
    }
    BEGIN {
        hue = (position * 137.508 + 8) % 360
        printf "#%02X%02X%02X", channel(hue, 5), channel(hue, 3), channel(hue, 1)
    }'
}

# Draws character $1 in colour $2 on the guide into picture file $3.
draw_character() {
    local character=$1 colour=$2 out=$3
    # Measure the glyph's ink at a trial origin, then centre it horizontally.
    local box ink_width ink_left x
    box=$(convert -size "${width}x${height}" xc:white -font "$font" -pointsize "$pointsize" \
        -fill black -annotate "+100+$baseline" "$character" -format "%@" info:)
    ink_width=${box%%x*}
    ink_left=${box#*+}
    ink_left=${ink_left%%+*}
    x=$((100 + (width - ink_width) / 2 - ink_left))
    local offset=$((7 * scale))
    convert "$work/guide.png" -font "$font" -pointsize "$pointsize" \
        -draw "fill $shadow stroke $shadow stroke-width $outline stroke-linejoin round
               text $((x + offset)),$((baseline + offset)) '$character'" \
        -draw "fill $ink stroke $ink stroke-width $outline stroke-linejoin round
               text $x,$baseline '$character'" \
        -draw "fill $colour stroke none text $x,$baseline '$character'" \
        -type Palette -colors 256 -compress RLE "BMP3:$out"
}

for scale in 1 2; do
    draw_guide "$scale"
    suffix=""
    ((scale == 1)) || suffix="@${scale}x"
    position=0
    for character in {A..Z} {0..9}; do
        draw_character "$character" "$(colour_of $position)" "$letters/$character$suffix.bmp"
        position=$((position + 1))
    done
    for character in {a..z}; do
        draw_character "$character" "$(colour_of $position)" "$letters/${character}s$suffix.bmp"
        position=$((position + 1))
    done
    convert "$work/guide.png" -type Palette -colors 256 -compress RLE "BMP3:assets/blank$suffix.bmp"
done

# ---------------------------------------------------------------------------------------------
# Sounds: 22,050 Hz mono 16-bit PCM. SoX runs with -R (fixed seeds, also for its dither) so that
# every run gives the same bytes.

to_wav=(-r 22050 -c 1 -b 16 -e signed-integer)

# Gives the spoken names $work/name-*.wav one speech level, the highest that keeps every peak at
# or below -1 dBFS, and writes each, named after its character, into folder $1. Adds the level to
# $speech_levels.
speech_levels=()
level_names() {
    local spoken gain
    while read -r spoken gain; do
        if [[ $spoken == level ]]; then
            speech_levels+=("$1 $gain")
        else
            sox -R "$spoken" "$1/${spoken##*/name-}" gain "$gain"
        fi
    done < <(python3 tools/assets/speech_level.py "$work"/name-*.wav | awk '
        {
            spoken[NR] = $1; level[NR] = $2; room = $2 - $3
            if (NR == 1 || room < least) least = room
        }
        END {
            for (i = 1; i <= NR; i++) printf "%s %.2f\n", spoken[i], least - 1 - level[i]
            printf "level %.2f\n", least - 1
        }')
}

# Spoken names of the capitals and digits; small letters share them (sound names ignore case).
# Flite's slt voice: a natural woman's voice, no clipping, and among Debian's English voices one a
# speech recogniser tells apart best (tools/check_sounds.sh scores the shipped files). Each name
# keeps the voice's own pause before and after it: nothing is trimmed, so no soft first or last
# sound is lost.
for character in {A..Z} {0..9}; do
    flite -voice slt -t "$character" -o "$work/voice.wav"
    sox -R "$work/voice.wav" "${to_wav[@]}" "$work/name-$character.wav"
done
level_names assets

# The names in the other languages, as written for the voice in tools/assets/names/<language>.txt,
# into assets/voices/<language>/. Festival's voices where Debian has one for the language: for
# Italian and Czech the male diphone voices, whose names a speech recogniser told apart best
# among Debian's voices for those languages (the Czech one is also the only one with every
# diphone these names need). Elsewhere espeak-ng's Klatt variant 5, whose names the recogniser
# told apart better than those of its other variants. Kept whole like the English names and
# levelled the same way, after a conversion with 6 dB of headroom (the voices reach full scale,
# and resampling would clip). Their peaks stand higher above their speech than flite's, so the
# same peak limit leaves them a few dB softer than the English names.

# Says text $2 in language $1 into WAV file $3.
say() {
    case $1 in
    it) text2wave -eval "(voice_pc_diphone)" -o "$3" <<< "$2" ;;
    cs) iconv -t ISO-8859-2 <<< "$2" | text2wave -eval "(voice_czech_ph)" -o "$3" ;;
    pt_BR) espeak-ng -v pt-br+klatt5 -w "$3" "$2" ;;
    *) espeak-ng -v "$1+klatt5" -w "$3" "$2" ;;
    esac
}
for names in tools/assets/names/*.txt; do
    language=$(basename "$names" .txt)
    rm -f "$work"/name-*.wav
    while read -r character text; do
        say "$language" "$text" "$work/voice.wav"
        sox -R "$work/voice.wav" "${to_wav[@]}" "$work/name-$character.wav" gain -6
    done < <(grep -v '^#' "$names")
    mkdir -p "assets/voices/$language"
    level_names "assets/voices/$language"
done

# Right answer: a rising three-note chime, each note a bell-like sine with its octave, fading out.
notes=(1046.50 1318.51 1567.98)
for i in 0 1 2; do
    frequency=${notes[$i]}
    octave=$(awk -v f="$frequency" 'BEGIN { print 2 * f }')
    sox -R -n "${to_wav[@]}" "$work/note$i.wav" synth 0.32 sine "$frequency" sine mix "$octave" \
        vol 0.35 fade l 0.004 0.32 0.3 pad "$(awk -v i="$i" 'BEGIN { print 0.07 * i }')"
done
sox -R -m "$work"/note{0,1,2}.wav "${to_wav[@]}" assets/correct.wav norm -1

# Applause: many short band-passed noise claps of varied loudness at random times, thickest in the
# middle, swelling in and fading out over three seconds. Each clap takes its own stretch of one
# repeatable noise.
sox -R -n "${to_wav[@]}" "$work/noise.wav" synth 10 whitenoise
clap_count=0
while read -r start offset centre gain; do
    sox -R "$work/noise.wav" "$work/clap$clap_count.wav" trim "$offset" 0.05 \
        bandpass "$centre" 1.2q vol "$gain" fade q 0.002 0.05 0.045 pad "$start"
    clap_count=$((clap_count + 1))
done < <(awk "$random_numbers"' BEGIN {
    seed = 20240601
    for (i = 0; i < 170; i++) {
        if (i % 2) start = 2.85 * random(); else start = 2.85 * (random() + random()) / 2
        offset = 9.9 * random(); centre = 700 + int(random() * 2300); gain = 0.4 + 0.6 * random()
        printf "%.3f %.3f %d %.2f\n", start, offset, centre, gain
    }
}')
# Mix in groups (SoX opens every input at once), then mix the groups.
groups=()
for ((first = 0; first < clap_count; first += 40)); do
    inputs=()
    for ((i = first; i < first + 40 && i < clap_count; i++)); do
        inputs+=("$work/clap$i.wav")
    done
    sox -R -m "${inputs[@]}" "$work/group$first.wav"
    groups+=("$work/group$first.wav")
done
# Three seconds of silence in the mix set the length; the last claps' echo fades out within it.
sox -R -n "${to_wav[@]}" "$work/length.wav" trim 0 3.0
sox -R -m "${groups[@]}" "$work/length.wav" "$work/claps.wav"
sox -R "$work/claps.wav" "${to_wav[@]}" assets/applause.wav \
    reverb 25 50 60 fade t 0.4 3.0 1.3 norm -1

# ---------------------------------------------------------------------------------------------
# Program icon: a blue key-cap seen from above, a big yellow "A" on its top face. Each size is
# drawn on its own grid so the small ones stay sharp.

# Draws the key-cap at size $1 with corner radius $2, outline $3, letter size $4, letter lift $5
# and letter outline $6 (0: none) into $7.
draw_icon() {
    local size=$1 radius=$2 line=$3 letter=$4 lift=$5 letter_line=$6 out=$7
    local last=$((size - 1))
    local face_bottom=$((size * 76 / 100))
    local inset=$((size / 12))
    local letter_outline=()
    if ((letter_line > 0)); then
        letter_outline=(-fill "$ink" -stroke "$ink" -strokewidth "$letter_line"
                        -annotate "+0-$lift" A)
    fi
    convert -size "${size}x${size}" xc:none \
        -fill "$ink" -draw "roundrectangle 0,0 $last,$last $radius,$radius" \
        -fill '#0F4AA8' -draw "roundrectangle $line,$line $((last - line)),$((last - line))
                                 $((radius - 1)),$((radius - 1))" \
        -fill '#4DA0FF' -draw "roundrectangle $((line + inset)),$((line + inset / 2))
                                 $((last - line - inset)),$face_bottom
                                 $((radius - 2)),$((radius - 2))" \
        -font "$font" -pointsize "$letter" -gravity center "${letter_outline[@]}" \
        -fill '#FFD84A' -stroke none -annotate "+0-$lift" A \
        -depth 8 -strip -define png:exclude-chunks=date,time "$out"
}
draw_icon 48 9 2 38 4 3 ui/res/icon-48.png
draw_icon 32 6 2 26 3 2 ui/res/icon-32.png
draw_icon 16 3 1 15 1 0 ui/res/icon-16.png
python3 tools/assets/pack_ico.py ui/res/dudevar.ico ui/res/icon-{48,32,16}.png
# The larger sizes, for menus and software centres, are rendered from the same key-cap drawn as
# lines and shapes in ui/res/dudevar.svg, which is installed too.
for size in 64 128 256; do
    rsvg-convert -w "$size" -h "$size" ui/res/dudevar.svg -o "ui/res/icon-$size.png"
done

# ---------------------------------------------------------------------------------------------
# About banner: 380 x 80, 24 bits per pixel, uncompressed. The program name in bouncing letters of
# many colours beside the icon, on a soft sky with a few confetti dots.

banner_points=62
banner_args=(-size 380x80 gradient:'#FFF6D8-#D8EEFF')
confetti=('#FF5A5A' '#FFC21A' '#3DDC84' '#2EB8FF' '#B05CFF' '#FF8C1A')
while read -r x y r i; do
    banner_args+=(-fill "${confetti[$i]}" -draw "circle $x,$y $((x + r)),$y")
done < <(awk "$random_numbers"' BEGIN {
    seed = 7
    for (n = 0; n < 70; n++) {
        x = 70 + int(random() * 304); y = 4 + int(random() * 72)
        r = 2 + int(random() * 3); colour = int(random() * 6)
        if (y < 12 || y > 70 || x < 80 || x > 362)   # keep the lettering clear
            printf "%d %d %d %d\n", x, y, r, colour
    }
}')
banner_args+=(ui/res/icon-48.png -geometry +14+16 -composite
              -font "$font" -pointsize "$banner_points")
x=80
i=0
for letter in d u d e v a r; do
    y=$((i % 2 == 0 ? 63 : 57))
    colour=${confetti[$((i % 6))]}
    banner_args+=(-draw "fill $ink stroke $ink stroke-width 7 stroke-linejoin round
                         text $x,$y '$letter'"
                  -draw "fill $colour stroke none text $x,$y '$letter'")
    advance=$(convert -font "$font" -pointsize "$banner_points" label:"$letter" -format %w info:)
    x=$((x + advance + 2))
    i=$((i + 1))
done
convert "${banner_args[@]}" -type TrueColor -compress None BMP3:ui/res/banner.bmp

# ---------------------------------------------------------------------------------------------
outputs=(assets/letters/*.bmp assets/blank*.bmp assets/*.wav assets/voices/*/*.wav
         ui/res/dudevar.ico ui/res/icon-{16,32,48,64,128,256}.png ui/res/banner.bmp)
echo "Generated files (bytes):"
stat -c '%s	%n' "${outputs[@]}"
stat -c '%s' "${outputs[@]}" | awk '{ total += $1 } END { printf "Total: %d bytes\n", total }'
echo "Speech level of the spoken names (dB of full scale):"
printf '  %s\n' "${speech_levels[@]}"
