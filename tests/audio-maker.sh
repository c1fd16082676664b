#!/usr/bin/env bash
# Each row spoils one line of a recipe or a score, as an author would, and tools/make-audio.sh must refuse it by file
# and line rather than make a clip that plays otherwise than written: its first line tells the fault, and what a tool
# says follows in at most three more.
#   tests/audio-maker.sh
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
work=$(mktemp -d) failures=0
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME=$work/cache

# The recipe or score below content/audio, the line to replace in it, its replacement, and how the first line begins.
rows=(
  effects/building-build.recipe '^loop 0.9' 'loop -0.9'
  "building-build.recipe:3: the loop's length '-0.9' must be a number from 0.05 to 4"
  effects/buy-coins.recipe '^hit 0.05 -4 0.14 sine 3136' 'hit 50000 -4 0.14 sine 3136'
  "buy-coins.recipe:5: the start '50000' must be a number from 0 to 4"
  effects/building-build.recipe '^hit 0.61 -1 0.11 sine 500/380' 'hit 1.2 -1 0.11 sine 500/380'
  'building-build.recipe:10: the layer starts at 1.2 s, not before the end of the loop, 0.9 s (line 3)'
  effects/buy-coins.recipe '^level -19' 'level 19'
  "buy-coins.recipe:2: level '19' must be a number from -60 to 0"
  effects/buy-coins.recipe '^hit 0.05 -4 0.14 sine 3136' 'hit 0.05 -4 sine 3136'
  "buy-coins.recipe:5: the length 'sine' must be a number from 0.005 to 4"
  effects/wave-start.recipe '^notes 0 -2 47 ' 'notes 0 -2 470 '
  "wave-start.recipe:4: the instrument '470' must be drums or a General MIDI program from 0 to 127"
  effects/ice-debuff.recipe '^hit 0 0 0.3 sine 2794$' 'hit 0 0 0.3 sine 0'
  "ice-debuff.recipe:4: the frequency '0' must be from 20 to 20000 Hz"
  effects/building-build.recipe '^hit 0.61 -1 0.11 sine 500/380' 'hit 0.61 -1 0.11 sine 500/38000'
  "building-build.recipe:10: the frequency '38000' must be from 20 to 20000 Hz"
  effects/buy-coins.recipe 'bandpass 6000 2q tremolo 19 100' 'bandpass 6000 2000q tremolo 19 100'
  "buy-coins.recipe:10: the bandpass's width '2000q' must be from 0.1q to 100q"
  effects/ice-debuff.recipe '^finish reverb 40 20 40' 'finish reverb 400 20 40'
  "ice-debuff.recipe:8: the reverb's reverberance '400' must be a number from 0 to 100"
  effects/ice-debuff.recipe '^finish reverb 40 20 40' 'finish reverb 40 20 40 echo 0.8'
  'ice-debuff.recipe:8: could not make the clip'
  effects/second-attack-meteor.recipe 'overdrive 14$' 'overdrive 1400'
  "second-attack-meteor.recipe:5: the overdrive's gain '1400' must be a number from 0 to 100"
  effects/countdown-drum.recipe '^notes 0 0 116 D,4' 'notes 0 0 116 H,4'
  "countdown-drum.recipe:3: 'H' in the notes is no note"
  effects/hero-death.recipe '\[D,A,D\]8$' '[D,A,D]80000'
  "hero-death.recipe:5: the note '[D,A,D]80000' lasts 8000 s; a note lasts at most 4 s"
  effects/hero-death.recipe '\[D,A,D\]8$' '[D,A,D]40 [D,A,D]40'
  'hero-death.recipe:5: the notes last 8.722 s; they may last at most 4 s'
  effects/town-house-destroy.recipe 'pinknoise lowpass 1300' 'pinknoise lowpass 1300hz'
  "town-house-destroy.recipe:4: the lowpass's frequency '1300hz' is no frequency"
  effects/hero-death.recipe 'pinknoise lowpass 1200' 'pinknoise lopass 1200'
  "hero-death.recipe:4: unknown effect 'lopass'; the effects are: allpass band bandpass"
  effects/town-house-destroy.recipe '^level -13$' 'level -13\nlevel -20'
  "town-house-destroy.recipe:3: the level is given twice; first at line 2"
  music/default-level-background-music.abc '^Q:1/4=144$' 'Q:1/4=144000'
  "default-level-background-music.abc:8: the tempo '1/4=144000' plays 144000 quarter notes a minute"
  music/default-level-background-music.abc '^% loop 66.666667' '% loop 76.666667'
  "default-level-background-music.abc:4: the loop's length, 76.666667 s, runs past the end of the tune, 66.689 s"
  music/meta-game-music.abc '^L:1/8' 'L:1/800'
  "meta-game-music.abc:7: the note length '1/800' must be 1/1, 1/2, 1/4 and so on to 1/64"
  music/meta-game-music.abc '^M:6/8' 'M:6000/8'
  "meta-game-music.abc:6: the meter '6000/8' must be C, C|, none or beats over a note of 1 to 64"
  music/meta-game-music.abc '^M:6/8' 'M:3/8'
  'meta-game-music.abc:18: abc2midi finds faults in the notes:'
  music/default-level-background-music.abc '^K:Dm$' 'K:Xm'
  "default-level-background-music.abc:9: the key 'Xm' must be a tonic from A to G"
  music/default-level-background-music.abc '^D2zD F2A2 \| f3e c4' 'D2zD F2A2 \| [K:Xm]f3e c4'
  "default-level-background-music.abc:19: the key 'Xm' must be a tonic from A to G"
  music/default-level-background-music.abc '^%%MIDI program 60$' '%%MIDI program 600'
  "default-level-background-music.abc:13: the instrument '600' must be a General MIDI program from 0 to 127"
  effects/ice-debuff.recipe '^hit 0 0 0.3 sine 2794$' 'hit 0 0 0.3 sinne 2794'
  "ice-debuff.recipe:4: the waveform 'sinne' is unknown; the waveforms are: sine square triangle sawtooth trapezium exp pluck whitenoise pinknoise brownnoise tpdfnoise noise; the nearest is sine"
)
for ((i = 0; i < ${#rows[@]}; i += 4)); do
  name=content/audio/${rows[i]} recipe=$work/${rows[i]##*/}
  sed "s|${rows[i + 1]}|${rows[i + 2]}|" "$name" >"$recipe"
  if cmp -s "$recipe" "$name"; then
    echo "FAIL: ${rows[i + 1]} is not in $name"
    failures=$((failures + 1))
    continue
  fi
  if out=$(tools/make-audio.sh "$recipe" "$work/clip.wav" 2>&1); then
    echo "FAIL: ${rows[i + 2]} in $name was made into a clip"
    failures=$((failures + 1))
  elif [[ $(head -n1 <<<"$out") != "$work/${rows[i + 3]}"* || $(wc -l <<<"$out") -gt 4 ]]; then
    printf 'FAIL: %s in %s\n  wanted: %s\n  got: %s\n' "${rows[i + 2]}" "$name" "${rows[i + 3]}" "$out"
    failures=$((failures + 1))
  fi
done
((failures == 0))
