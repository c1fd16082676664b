#!/bin/bash
# Turns one recipe or score into a WAV clip: make-audio.sh SOURCE OUTPUT
# docs/engine/sound.md describes both formats. The same source always gives the same clip, so
# finished clips are cached by content and shared between build folders.
set -euf -o pipefail
export LC_ALL=C

source=$1
output=$2
soundfont=${SOUNDFONT:-/usr/share/sounds/sf3/FluidR3Mono_GM.sf3}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tolvenmark-audio
rate=44100
place=$source

work=$(mktemp -d)
# What the tools say is kept in a log, emptied at each line of the source: a fault is told in the maker's own words,
# and the first few lines of the log follow it, each cut short, so that a tool quoting the source can't bury it. A
# fault that was not told shows the log.
exec 3>&2 2>>"$work/tools.log"
trap '(($? == 0)) || [[ -n ${told-} ]] || cat "$work/tools.log" >&3; rm -rf "$work"' EXIT
set -E
trap 'fail "could not make the clip"' ERR

fail() {
  told=1
  {
    echo "$place: $1"
    awk 'NR > 3 { exit } { print "  " (length($0) > 120 ? substr($0, 1, 117) "..." : $0) }' "$work/tools.log"
  } >&3
  exit 1
}

# The silence that every mix is laid over, in seconds: a layer starts within it and lasts at most as long.
room=4
# The longest that a score plays, in seconds, and so its longest loop.
tune=600

# number WHAT VALUE LOW HIGH: fails the line unless VALUE is a number from LOW to HIGH.
number() {
  awk -v value="$2" -v low="$3" -v high="$4" \
    'BEGIN { exit !(value ~ /^-?([0-9]+\.?[0-9]*|\.[0-9]+)$/ && value + 0 >= low && value + 0 <= high) }' ||
    fail "$1 '$2' must be a number from $3 to $4"
}

# What is heard, in hertz, and below half the rate, so that a tone or a filter plays as written rather than silent or
# folded back.
lowest=20 highest=20000

# hertz WHAT VALUE: fails the line unless VALUE is a frequency from $lowest to $highest hertz: a number ("k" for
# thousands), a note (A4, C#5, Bb3; octave 4 when none is written) or semitones from A4 (%-12).
hertz() {
  local heard
  heard=$(awk -v value="$2" '
    BEGIN {
      split("0 2 -9 -7 -5 -4 -2", letters, " ")
      if (value ~ /^([0-9]+\.?[0-9]*|\.[0-9]+)k?$/) hz = (value + 0) * (value ~ /k$/ ? 1000 : 1)
      else if (value ~ /^%-?([0-9]+\.?[0-9]*|\.[0-9]+)$/) hz = 440 * 2 ^ (substr(value, 2) / 12)
      else if (value ~ /^[A-G][#b]?[0-9]?$/) {
        semitones = letters[index("ABCDEFG", substr(value, 1, 1))] + (value ~ /#/) - (value ~ /^.b/)
        octave = value ~ /[0-9]$/ ? substr(value, length(value)) : 4
        hz = 440 * 2 ^ ((semitones + 12 * (octave - 4)) / 12)
      } else exit
      print hz
    }')
  # A value that is no frequency at all, as one with its unit written ("1300hz"), is told as that.
  [[ -n $heard ]] || fail "$1 '$2' is no frequency: write a number of hertz without a unit (1300, or 1.3k), a note as G6 or semitones from A4 as %-12"
  [[ $(calculate "($heard >= $lowest && $heard <= $highest)") == 1 ]] ||
    fail "$1 '$2' must be from $lowest to $highest Hz, what is heard"
}

# The amounts of SoX's effects, in the order written, each NAME:LOW:HIGH; fewer may be written. The maker tells one
# out of bounds by its own name, before SoX does.
declare -A amounts=(
  [overdrive]="gain:0:100 colour:0:100"
  [reverb]="reverberance:0:100 damping:0:100 room:0:100 depth:0:100 pre-delay:0:500 wet-gain:-10:10"
  [tremolo]="speed:0.1:$highest depth:0.1:100"
)

# sounds WORD...: bounds the numbers of a layer's synth and of the SoX effects after it, or of a finish: a tone's
# frequency (each end of a sweep, "500/380"), a filter's frequency and its width in q, and the amounts above. SoX
# refuses the others itself, at the line.
effects=$(command sox --help 2>&1 | sed -n 's/^EFFECTS: //p' | tr -d '+#*')
# The waveforms of SoX's synth, one of which begins a layer's synth.
waveforms='sine square triangle sawtooth trapezium exp pluck whitenoise pinknoise brownnoise tpdfnoise noise'
sounds() {
  local word kind amount name low high frequency='([0-9]+\.?[0-9]*k?|\.[0-9]+k?|%-?[0-9]+\.?[0-9]*|[A-G][#b]?[0-9]?)'
  while (($# > 0)); do
    word=$1 kind=$1
    shift
    if [[ " $waveforms " == *" $word "* ]]; then kind=waveform; fi
    case $kind in
      waveform)
        [[ ${1-} =~ ^(create|mix|amod|fmod)$ ]] && shift
        # A word after the tone is its first effect: a misspelt one would be read as the tone's frequency.
        if [[ ${1-} =~ ^[a-z]+$ && " $effects " != *" $1 "* ]]; then
          fail "unknown effect '$1'; the effects are: $effects"
        fi
        [[ $word == *noise ]] && continue
        # A frequency starts with a figure, a sign or a note's letter; the words of effects are written in lower case.
        if [[ ${1-} =~ ^[-0-9.%A-G] ]]; then
          [[ $1 =~ ^${frequency}([:+/-]${frequency})?$ ]] ||
            fail "the frequency '$1' must be hertz, a note as G6, semitones from A4 as %-12 or two for a sweep, 500/380"
          hertz "the frequency" "${BASH_REMATCH[1]}"
          [[ -z ${BASH_REMATCH[3]} ]] || hertz "the frequency" "${BASH_REMATCH[3]}"
          shift
        fi
        ;;
      lowpass | highpass | bandpass | bandreject | allpass | equalizer)
        [[ ${1-} =~ ^-[12c]$ ]] && shift
        hertz "the $word's frequency" "${1-}"
        shift
        if [[ ${1-} =~ q$ ]]; then
          awk -v q="${1%q}" 'BEGIN { exit !(q ~ /^([0-9]+\.?[0-9]*|\.[0-9]+)$/ && q >= 0.1 && q <= 100) }' ||
            fail "the $word's width '$1' must be from 0.1q to 100q"
          shift
        fi
        ;;
      *)
        [[ -n ${amounts[$word]-} ]] || continue
        [[ ${1-} =~ ^-[a-z]$ ]] && shift
        for amount in ${amounts[$word]}; do
          # An amount starts with a figure or a sign; what follows them is the next effect.
          [[ ${1-} =~ ^[-0-9.] ]] || break
          IFS=: read -r name low high <<<"$amount"
          number "the $word's $name" "$1" "$low" "$high"
          shift
        done
        ;;
    esac
  done
}

# waveform VALUE: fails the line unless VALUE, the first word of a layer's synth, is a waveform, naming the nearest.
waveform() {
  [[ " $waveforms " != *" $1 "* ]] || return 0
  local nearest
  nearest=$(awk -v word="$1" -v known="$waveforms" '
    # The fewest letters to add, drop or change to make one word the other.
    function distance(a, b,    i, j, row, last, cost, best) {
      for (j = 0; j <= length(b); j++) last[j] = j
      for (i = 1; i <= length(a); i++) {
        row[0] = i
        for (j = 1; j <= length(b); j++) {
          cost = substr(a, i, 1) != substr(b, j, 1)
          best = last[j - 1] + cost
          if (last[j] + 1 < best) best = last[j] + 1
          if (row[j - 1] + 1 < best) best = row[j - 1] + 1
          row[j] = best
        }
        for (j = 0; j <= length(b); j++) last[j] = row[j]
      }
      return last[length(b)]
    }
    BEGIN {
      n = split(known, names, " ")
      for (k = 1; k <= n; k++) {
        d = distance(word, names[k])
        if (d <= 2 && (best == "" || d < low)) { best = names[k]; low = d }
      }
      print best
    }')
  [[ -n $1 ]] || fail "the layer gives no waveform after its length; the waveforms are: $waveforms"
  fail "the waveform '$1' is unknown; the waveforms are: $waveforms${nearest:+; the nearest is $nearest}"
}

# phrase NOTES...: fails the line unless NOTES are notes as abc2midi reads them, each lasting at most $room seconds: a
# letter from A to G or a to g, after ^, ^^, _, __ or = and before ' or , marks, a rest z or x, a chord in [ ], and each
# with a length, 3, 3/2, /2 or /, in units of 0.1 s; bars, ties, slurs, triplets and broken rhythm between them.
phrase() {
  local fault
  fault=$(awk -v text="$*" -v most="$room" '
    function units(written,    parts, n, i, value) {
      n = split(written, parts, "/")
      value = parts[1] == "" ? 1 : parts[1]
      for (i = 2; i <= n; i++) value /= parts[i] == "" ? 2 : parts[i]
      return value
    }
    # lasting WHAT: takes the length after a note, rest or chord, and fails on one past the bound.
    function lasting(what,    written, seconds) {
      match(text, /^[0-9]*(\/[0-9]*)*/)
      written = substr(text, 1, RLENGTH)
      text = substr(text, RLENGTH + 1)
      seconds = units(written) / 10
      if (seconds > most) {
        print "the note \047" what written "\047 lasts " seconds " s; a note lasts at most " most " s"
        exit
      }
    }
    BEGIN {
      while (text != "") {
        if (match(text, /^([ \t|:>< -]+|\([2-9]?|\))/)) text = substr(text, RLENGTH + 1)
        else if (match(text, /^\[/)) { chord = 1; opened = text; text = substr(text, 2) }
        else if (chord && match(text, /^\]/)) {
          chord = 0
          text = substr(text, 2)
          lasting(substr(opened, 1, length(opened) - length(text)))
        } else if (match(text, /^(\^\^?|__?|=)?[A-Ga-g][\047,]*/) || match(text, /^[zx]/)) {
          note = substr(text, 1, RLENGTH)
          text = substr(text, RLENGTH + 1)
          lasting(note)
        } else {
          print "\047" substr(text, 1, 1) "\047 in the notes is no note: a note is a letter from A to G or a to g, a rest is z"
          exit
        }
      }
      if (chord) print "the chord \047" opened "\047 is not closed with ]"
    }')
  [[ -z $fault ]] || fail "$fault"
}

# SoX with repeatable noise and no dither.
sox() { command sox -R -D -V1 "$@"; }

calculate() { awk "BEGIN { print $1 }"; }

# notate SCORE MIDI MOST: abc2midi's faults in a score are the author's, at the score's line; those in a recipe's notes
# are at the character of the notes. The tune may last at most MOST seconds, so that no source makes the build run long.
notate() {
  local seconds
  abc2midi "$1" -o "$2" >"$work/score.log"
  if grep -E '^(Error|Warning)' "$work/score.log" >"$work/faults.log"; then
    if [[ $1 == "$source" ]]; then
      place=$source:$(awk '/ in line-char / { split($4, at, "-"); print at[1]; exit }' "$work/faults.log")
      cat "$work/faults.log" >&2
    else
      sed -E 's/ in line-char [0-9]+-([0-9]+) :/ at character \1 of the notes:/' "$work/faults.log" >&2
    fi
    fail "abc2midi finds faults in the notes:"
  fi
  seconds=$(tune_length "$2")
  [[ $(calculate "($seconds <= $3)") == 1 ]] || fail "the notes last $seconds s; they may last at most $3 s"
}

# perform MIDI WAV
perform() {
  fluidsynth -niq -r $rate -g 0.3 -O float -o synth.dynamic-sample-loading=1 \
    -o synth.reverb.room-size=0.55 -o synth.reverb.level=0.6 -F "$2" "$soundfont" "$1"
}

# measure WAV ROW [EFFECT...]: one figure of SoX's statistics, in decibels.
measure() {
  sox "$1" -n "${@:3}" pad 0.5 0.5 stats -w 0.05 2>&1 | awk -v row="$2" 'index($0, row) == 1 { print $4 }'
}

# master WAV LEVEL: brings the loudest moment to LEVEL, as far as the peak allows. Deep bass is
# not counted, since a small speaker doesn't play it.
master() {
  local byLoudness byPeak
  byLoudness=$(calculate "$2 - ($(measure "$1" 'RMS Pk' highpass -1 150))")
  byPeak=$(calculate "-1 - ($(measure "$1" 'Pk lev'))")
  sox "$1" -b 16 -e signed "$work/clip.wav" gain "$(calculate "($byLoudness < $byPeak) ? $byLoudness : $byPeak")"
}

# The layer kinds of a recipe. Each writes $work/layer.wav.
synthesize() { sox -r $rate -c 1 -n -b 32 "$work/layer.wav" synth "$1" "${@:2}"; }

layer_hit() { synthesize "$@" fade t 0.002 "$1" "$(calculate "$1 - 0.003")" fade t 0 "$1" "$1" fade t 0 "$1" "$1"; }

layer_swell() { synthesize "$@" fade h "$(calculate "$1 * 0.3")" "$1" "$(calculate "$1 * 0.69")"; }

layer_notes() {
  local voice="%%MIDI program $1"
  [[ $1 == drums ]] && voice="%%MIDI channel 10"
  printf 'X:1\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%s\n%%%%MIDI nobeataccents\n%s\n' "$voice" "${*:2}" >"$work/layer.abc"
  notate "$work/layer.abc" "$work/layer.mid" $room
  perform "$work/layer.mid" "$work/notes.wav"
  sox "$work/notes.wav" -b 32 -e signed "$work/layer.wav" remix -
}

make_effect() {
  local level=-18 loop='' loopLine='' latest=0 latestLine='' finish=() layers=() number=0 word rest
  local -A givenAt=()
  while read -r word rest; do
    place=$source:$((++number))
    : >"$work/tools.log"
    # shellcheck disable=SC2086
    set -- $rest
    # The recipe's level, loop and finish are each given once: of two, one would be dropped without a word.
    if [[ $word =~ ^(level|loop|finish)$ ]]; then
      [[ -z ${givenAt[$word]-} ]] || fail "the $word is given twice; first at line ${givenAt[$word]}"
      givenAt[$word]=$number
    fi
    case $word in
      '' | '#'*) ;;
      level)
        number level "${1-}" -60 0
        level=$1
        ;;
      loop)
        number "the loop's length" "${1-}" 0.05 $room
        loop=$1 loopLine=$number
        ;;
      finish)
        sounds "$@"
        # SoX's own faults in the effects are told here, at the line, rather than at the mix.
        sox -n -n synth 0.01 sine "$@"
        finish=("$@")
        ;;
      hit | swell | notes)
        number "the start" "${1-}" 0 $room
        number "the gain" "${2-}" -60 20
        if [[ $word == notes ]]; then
          [[ ${3-} == drums || ${3-} =~ ^([0-9]|[1-9][0-9]|1[01][0-9]|12[0-7])$ ]] ||
            fail "the instrument '${3-}' must be drums or a General MIDI program from 0 to 127"
          phrase "${@:4}"
        else
          number "the length" "${3-}" 0.005 $room
          waveform "${4-}"
          sounds "${@:4}"
        fi
        if [[ $(calculate "($1 >= $latest)") == 1 ]]; then latest=$1 latestLine=$place; fi
        "layer_$word" "${@:3}"
        sox "$work/layer.wav" "$work/$number.wav" gain -n "$(calculate "$2 - 18")" pad "$1" 0
        layers+=(-v 1 "$work/$number.wav")
        ;;
      *) fail "unknown instruction '$word'" ;;
    esac
  done <"$source"
  place=$source
  ((${#layers[@]} > 0)) || fail "the recipe has no layers"
  # A layer that starts after the loop's end would only ring on faintly over its beginning.
  if [[ -n $loop && $(calculate "($latest >= $loop)") == 1 ]]; then
    place=$latestLine
    fail "the layer starts at $latest s, not before the end of the loop, $loop s (line $loopLine)"
  fi

  # The mixer wants two inputs, and the silent one leaves room for a reverb's tail.
  sox -r $rate -c 1 -n -b 32 "$work/room.wav" trim 0 $room
  sox -m "${layers[@]}" -v 1 "$work/room.wav" "$work/mix.wav" "${finish[@]}" highpass 35 gain -n -6
  if [[ -n $loop ]]; then
    close_loop "$work/mix.wav" "$loop"
  else
    sox "$work/mix.wav" "$work/whole.wav" reverse silence 1 1s -50d fade t 0.02 reverse fade t 0.001
  fi
  master "$work/whole.wav" "$level"
}

# close_loop WAV SECONDS: lays what rings on past the end over the beginning, so that there is no seam.
close_loop() {
  sox "$1" "$work/body.wav" trim 0 "$2"
  sox "$1" "$work/tail.wav" trim "$2" reverse fade t 0.3 reverse
  sox -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/whole.wav" trim 0 "$2"
}

# The header values of a score, by line, and the tempo of each "Q:" field, in quarter notes a minute. A score's
# note length is "1/D", its meter "N/D" (or C, C| or none, and N may add up parts, "2+3"), where D is a power of 2;
# a tempo is "NOTE=PER-MINUTE", its note as those are (or several, added up), or a number of unit notes a minute.
# A key ("K:", or "[K:...]" within the notes) is a tonic from A to G, with # or b, and a mode (m, maj, min, dor, mix
# and so on), or none; a later one may give only a clef. An instrument, "%%MIDI program [CHANNEL] NUMBER", is from 0
# to 127, on a channel from 1 to 16.
read_score() {
  awk '
    function key(text,    words, n) {
      n = split(trimmed(text), words, /[ \t]+/)
      if (words[1] ~ /^(none|HP|Hp)$/) return 1
      if (match(words[1], /^[A-G][#b]?/))
        return tolower(substr(words[1], RLENGTH + 1)) ~ /^((m|maj|min|ion|dor|phr|lyd|mix|aeo|loc|exp)[a-z]*)?$/
      return keyed && (n == 0 || words[1] ~ /=/ || words[1] ~ /^(treble|bass|alto|tenor|baritone|soprano|mezzo|perc)/)
    }
    function keys(text, line) { if (!key(text)) print line, "key", trimmed(text); keyed = 1 }
    function power(d) { while (d > 1 && d % 2 == 0) d /= 2; return d == 1 }
    function note(text, parts) {
      return split(text, parts, "/") == 2 && parts[1] ~ /^[1-9][0-9]*$/ && parts[2] ~ /^[1-9][0-9]*$/ &&
             power(parts[2]) && parts[2] <= 64
    }
    function trimmed(text) { sub(/[ \t]*%.*/, "", text); gsub(/^[ \t]+|[ \t]+$/, "", text); return text }
    function meter(text,    parts, adds, n, i, total) {
      if (text ~ /^(C|C\||none)$/) return 1
      gsub(/[()]/, "", text)
      if (split(text, parts, "/") != 2 || !note("1/" parts[2])) return 0
      n = split(parts[1], adds, "+")
      for (i = 1; i <= n; i++) { if (adds[i] !~ /^[1-9][0-9]*$/) return 0; total += adds[i] }
      return total <= 32
    }
    # abc2midi takes a bare number for quarter notes.
    function tempo(text, line,    at, beats, notes, n, i, parts, rate) {
      text = trimmed(text)
      shown = text
      gsub(/"[^"]*"/, "", text)
      text = trimmed(text)
      if (text !~ /[0-9]/) return
      at = index(text, "=")
      beats = at ? 0 : 1 / 4
      rate = trimmed(substr(text, at + 1))
      n = at ? split(trimmed(substr(text, 1, at - 1)), notes, /[ \t]+/) : 0
      for (i = 1; i <= n; i++) { if (!note(notes[i], parts)) { beats = 0; break }; beats += parts[1] / parts[2] }
      print line, "tempo", shown, (beats > 0 && rate ~ /^([0-9]+\.?[0-9]*|\.[0-9]+)$/) ? rate * beats * 4 : "-"
    }
    BEGIN { OFS = "\t" }
    $1 == "%" && ($2 == "loop" || $2 == "level") { print NR, $2, $3; next }
    /^L:/ && !(note(trimmed(substr($0, 3)), parts) && parts[1] == 1) { print NR, "length", trimmed(substr($0, 3)) }
    /^M:/ && !meter(trimmed(substr($0, 3))) { print NR, "meter", trimmed(substr($0, 3)) }
    /^Q:/ { tempo(substr($0, 3), NR) }
    /^K:/ { keys(substr($0, 3), NR) }
    $1 == "%%MIDI" && $2 == "program" {
      text = trimmed(substr($0, index($0, "program") + 7))
      n = split(text, parts, /[ \t]+/)
      if (!(text ~ /^([0-9]+[ \t]+)?[0-9]+$/ && parts[n] <= 127 && (n == 1 || parts[1] >= 1 && parts[1] <= 16)))
        print NR, "program", text
    }
    {
      rest = $0
      while (match(rest, /\[[QK]:[^]]*\]/)) {
        field = substr(rest, RSTART + 1, RLENGTH - 2)
        rest = substr(rest, RSTART + RLENGTH)
        if (field ~ /^Q/) tempo(substr(field, 3), NR)
        else keys(substr(field, 3), NR)
      }
    }
  ' "$source"
}

# tune_length MIDI: the seconds from the first beat to the end of the last note, through each change of tempo.
tune_length() {
  midistats "$1" | awk '
    $1 == "ppqn" { ppqn = $2 }
    $1 == "tempo" { rate = $2 }
    $1 == "ctempo" { changes[++n] = $3; rates[n] = $2 }
    $1 == "npulses" { pulses = $2 }
    END {
      beats = pulses / ppqn; at = 0; seconds = 0
      for (i = 1; i <= n; i++) { if (changes[i] > beats) break; seconds += (changes[i] - at) * 60 / rate; at = changes[i]; rate = rates[i] }
      printf "%.3f\n", seconds + (beats - at) * 60 / rate
    }'
}

make_music() {
  local loop='' loopLine='' level='' line what value quarters length
  while IFS=$'\t' read -r line what value quarters; do
    place=$source:$line
    case $what in
      loop)
        number "the loop's length" "$value" 0.05 $tune
        loop=$value loopLine=$line
        ;;
      level)
        number level "$value" -60 0
        level=$value
        ;;
      length) fail "the note length '$value' must be 1/1, 1/2, 1/4 and so on to 1/64" ;;
      meter) fail "the meter '$value' must be C, C|, none or beats over a note of 1 to 64, a power of 2, at most 32 a bar" ;;
      key) fail "the key '$value' must be a tonic from A to G, with # or b, and a mode as m, maj, min, dor or mix, or none" ;;
      program) fail "the instrument '$value' must be a General MIDI program from 0 to 127 (a channel from 1 to 16 may come first)" ;;
      tempo)
        [[ $quarters != - ]] || fail "the tempo '$value' must be written NOTE=PER-MINUTE, as 1/4=120"
        [[ $(calculate "($quarters >= 20 && $quarters <= 500)") == 1 ]] ||
          fail "the tempo '$value' plays $quarters quarter notes a minute; it must be from 20 to 500"
        ;;
    esac
  done < <(read_score)
  place=$source
  [[ -n $loop && -n $level ]] || fail "a score needs the lines '% loop SECONDS' and '% level DECIBELS'"
  # Past its last note, the loop would play a silence, or the reverb of a tune much quicker than written.
  notate "$source" "$work/score.mid" $tune
  length=$(tune_length "$work/score.mid")
  if [[ $(calculate "($loop > $length + 0.05)") == 1 ]]; then
    place=$source:$loopLine
    fail "the loop's length, $loop s, runs past the end of the tune, $length s"
  fi
  perform "$work/score.mid" "$work/music.wav"
  close_loop "$work/music.wav" "$loop"
  master "$work/whole.wav" "$level"
}

cached=$cache/$({ cat "$0" "$source" && echo "$soundfont"; } | sha256sum | cut -c1-32).wav
mkdir -p "$(dirname "$output")"
if [[ -f $cached ]]; then
  cp "$cached" "$output"
  exit
fi

case $source in
  *.abc) make_music ;;
  *) make_effect ;;
esac
cp "$work/clip.wav" "$output"
{ mkdir -p "$cache" && cp "$output" "$cached.$$" && mv "$cached.$$" "$cached"; } 2>/dev/null || true
