#!/usr/bin/env python3
"""The sound bake: tunes (ABC), effect and ambience recipes (.sfx) become OGG files, and one index
lists them. Each source is its own build step, so the steps run side by side.

  bake_audio.py music  --source X.abc --out X.ogg --info X.sound --work DIR [tool options]
  bake_audio.py sfx    --source X.sfx --out X.ogg --info X.sound --work DIR [--sox PATH]
  bake_audio.py index  --out sounds.yaml X.sound...

Programs are run without a shell; recipe words are checked before they reach sox.
"""
import argparse
import json
import math
import os
import re
import shlex
import shutil
import subprocess
import sys

RATE = 44100
PEAK_CEILING_DB = -1.0  # headroom for the encoder, whose output can overshoot its input a little
MUSIC_LOUDNESS_DB = -17.0  # RMS targets, dBFS: tunes sit under effects, ambience under both
EFFECT_LOUDNESS_DB = -15.0
AMBIENCE_LOUDNESS_DB = -26.0

PACKAGES = {"sox": "sox and libsox-fmt-all", "abc2midi": "abcmidi", "fluidsynth": "fluidsynth"}

# Effects a recipe may use. All of them only shape sound; none reads or writes a file.
RECIPE_EFFECTS = {
    "allpass", "band", "bandpass", "bandreject", "bass", "bend", "chorus", "compand", "contrast", "dcshift",
    "delay", "earwax", "echo", "echos", "equalizer", "fade", "flanger", "gain", "highpass", "hilbert",
    "lowpass", "overdrive", "pad", "phaser", "pitch", "reverb", "reverse", "riaa", "sinc", "speed",
    "tempo", "treble", "tremolo", "trim", "vol",
}


class BakeError(Exception):
    pass


def run(argv, capture=False):
    """Runs a program and returns its standard error (sox reports there)."""
    name = os.path.basename(argv[0])
    try:
        done = subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    except FileNotFoundError:
        package = PACKAGES.get(name, name)
        raise BakeError(f"{argv[0]} was not found: install {package} (tools/install-packages)")
    if done.returncode != 0:
        raise BakeError(f"{name} failed ({done.returncode}): {done.stderr.strip()}")
    if "clipped" in done.stderr:
        raise BakeError(f"{name} clipped: {done.stderr.strip()} -- lower a gain")
    return done.stderr


def stats(sox, path):
    """Peak and RMS level in dBFS, over all channels."""
    text = run([sox, path, "-n", "stats"])
    values = {}
    for line in text.splitlines():
        match = re.match(r"^(Pk lev dB|RMS lev dB|Length s)\s+(\S+)", line)
        if match:
            values[match.group(1)] = float(match.group(2))
    if "Pk lev dB" not in values:
        raise BakeError(f"sox gave no levels for {path}")
    return values


def seconds_of(sox, path):
    return stats(sox, path)["Length s"]


def normalise_and_encode(sox, wav, out, loudness_db, quality):
    """One gain for the whole sound: up to the loudness target, but never over the peak ceiling."""
    levels = stats(sox, wav)
    peak, rms = levels["Pk lev dB"], levels["RMS lev dB"]
    if math.isinf(peak):
        raise BakeError("the sound is silent")
    gain = min(loudness_db - rms, PEAK_CEILING_DB - peak)
    partial = out + ".part.ogg"
    run([sox, "-R", wav, "-C", str(quality), partial, "gain", f"{gain:.3f}"])
    os.replace(partial, out)


def write_info(path, name, kind, out, seconds, channels, loop):
    with open(path + ".part", "w") as f:
        json.dump({"name": name, "kind": kind, "file": os.path.basename(out), "seconds": round(seconds, 4),
                   "channels": channels, "loop": loop}, f)
    os.replace(path + ".part", path)


def fresh_dir(path):
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)


def bake_music(args):
    work = args.work
    fresh_dir(work)
    midi = os.path.join(work, "tune.mid")
    # abc2midi reports errors in the text but may still exit 0, so its messages are checked too.
    done = subprocess.run([args.abc2midi, args.source, "-o", midi], stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True) if shutil.which(args.abc2midi) else None
    if done is None:
        raise BakeError(f"{args.abc2midi} was not found: install abcmidi (tools/install-packages)")
    problems = [line for line in done.stdout.splitlines() if line.startswith(("Error", "Warning"))]
    if done.returncode != 0 or problems or not os.path.exists(midi):
        raise BakeError("abc2midi: " + ("; ".join(problems) or done.stdout.strip()))
    if not os.path.exists(args.soundfont):
        raise BakeError(f"soundfont {args.soundfont} is missing: install musescore-general-soundfont-small")

    synth = os.path.join(work, "synth.wav")
    # Float output, so a loud chord cannot clip before the level is set below.
    run([args.fluidsynth, "-ni", "-q", "-g", "0.5", "-r", str(RATE), "-O", "float", "-T", "wav",
         "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.active=1", "-F", synth, args.soundfont, midi])
    trimmed = os.path.join(work, "trimmed.wav")
    # The synth renders a long silent release after the last note; keep a short natural tail.
    run([args.sox, "-R", synth, "-b", "32", "-e", "floating-point", trimmed,
         "reverse", "silence", "1", "0.02", "-60d", "reverse", "pad", "0", "0.3"])
    seconds = seconds_of(args.sox, trimmed)
    normalise_and_encode(args.sox, trimmed, args.out, MUSIC_LOUDNESS_DB, 5)
    write_info(args.info, args.name, "music", args.out, seconds, 2, False)


class Recipe:
    def __init__(self, path, sox_effects):
        self.sox_effects = sox_effects
        self.channels = 1
        self.loudness = None
        self.length = None
        self.loop = None  # (seconds, crossfade seconds)
        self.layers = []  # (start seconds, words after 'synth')
        self.mix = []
        with open(path) as f:
            for number, line in enumerate(f, 1):
                try:
                    self._read(line)
                except (ValueError, BakeError) as e:
                    raise BakeError(f"line {number}: {e}")
        if not self.layers:
            raise BakeError(f"{path}: the recipe has no layer")
        if self.loop and self.length:
            raise BakeError(f"{path}: a loop sets its own length; drop 'length'")

    def _read(self, line):
        words = shlex.split(line, comments=True)
        if not words:
            return
        key, rest = words[0], words[1:]
        if key == "channels":
            self.channels = int(self._one(rest))
            if self.channels not in (1, 2):
                raise BakeError("channels is 1 or 2")
        elif key == "loudness":
            self.loudness = float(self._one(rest))
            if not -40 <= self.loudness <= -6:
                raise BakeError("loudness is an RMS level from -40 to -6 dBFS")
        elif key == "length":
            self.length = self._seconds(self._one(rest))
        elif key == "loop":
            if len(rest) != 2:
                raise BakeError("loop needs the loop's length and the crossfade's, in seconds")
            seconds, crossfade = self._seconds(rest[0]), self._seconds(rest[1])
            if crossfade * 2 > seconds:
                raise BakeError("the crossfade may be at most half the loop")
            self.loop = (seconds, crossfade)
        elif key == "layer":
            if len(rest) < 3 or rest[1] != "synth":
                raise BakeError("a layer is: layer START synth ARGS... [| EFFECTS...]")
            start = float(rest[0])
            if start < 0:
                raise BakeError("a layer cannot start before 0")
            # The bar only shows where the synth's own words end; sox reads on regardless.
            words = [word for word in rest[2:] if word != "|"]
            self._check_effects(words, False)
            self.layers.append((start, words))
        elif key == "mix":
            self._check_effects(rest, True)
            self.mix = rest
        else:
            raise BakeError(f"unknown line '{key}'")

    @staticmethod
    def _one(rest):
        if len(rest) != 1:
            raise BakeError("expected one value")
        return rest[0]

    @staticmethod
    def _seconds(word):
        value = float(word)
        if not 0 < value <= 600:
            raise BakeError(f"{word} is not a length in seconds")
        return value

    @staticmethod
    def _check_words(words):
        # Sox would read a word with a path separator as a file, and one with two dashes as an option.
        for word in words:
            if not re.fullmatch(r"[A-Za-z0-9.:+%=\-]+", word) or word.startswith("--"):
                raise BakeError(f"'{word}' is not a plain synth or effect word")

    def _check_effects(self, words, first_is_effect):
        """Sox takes any word that names an effect as the start of one, wherever it stands."""
        self._check_words(words)
        for i, word in enumerate(words):
            named = word in self.sox_effects or (i == 0 and first_is_effect)
            if named and word not in RECIPE_EFFECTS:
                raise BakeError(f"'{word}' is not an effect recipes may use")


def sox_effect_names(sox):
    """The effects this sox knows, from its help text."""
    try:
        done = subprocess.run([sox, "-h"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    except FileNotFoundError:
        raise BakeError(f"{sox} was not found: install {PACKAGES['sox']} (tools/install-packages)")
    match = re.search(r"^EFFECTS:(.*)$", done.stdout, re.M)
    if not match:
        raise BakeError("sox did not list its effects")
    return set(match.group(1).split())


def bake_recipe(args):
    recipe = Recipe(args.source, sox_effect_names(args.sox))
    work = args.work
    fresh_dir(work)
    sox = args.sox
    wav = ["-b", "32", "-e", "floating-point"]
    layers = []
    for i, (start, words) in enumerate(recipe.layers):
        path = os.path.join(work, f"layer{i}.wav")
        run([sox, "-R", "-r", str(RATE), "-c", str(recipe.channels), "-n", *wav, path, "synth", *words,
             "pad", f"{start}"])
        layers.append(path)

    mixed = os.path.join(work, "mixed.wav")
    # -m scales each layer by 1/n, so the sum cannot clip; the level is set at the end.
    inputs = ["-m", *layers] if len(layers) > 1 else layers
    total = recipe.loop[0] + recipe.loop[1] if recipe.loop else recipe.length
    shape = ["pad", "0", f"{total}", "trim", "0", f"{total}"] if total else []
    run([sox, "-R", *inputs, *wav, mixed, *recipe.mix, *shape])

    if recipe.loop:
        seconds, crossfade = recipe.loop
        final = make_loop(sox, mixed, seconds, crossfade, work, wav)
        kind, target = "ambience", AMBIENCE_LOUDNESS_DB
    else:
        final = os.path.join(work, "final.wav")
        # A few milliseconds of fade at each end, so a layer cut by the length cannot click.
        length = seconds_of(sox, mixed)
        run([sox, "-R", mixed, *wav, final, "fade", "t", "0.002", f"{length}", "0.005"])
        kind, target = "effect", EFFECT_LOUDNESS_DB
    if recipe.loudness is not None:
        target = recipe.loudness
    length = seconds_of(sox, final)
    normalise_and_encode(sox, final, args.out, target, 4)
    write_info(args.info, args.name, kind, args.out, length, recipe.channels, recipe.loop is not None)


def make_loop(sox, mixed, seconds, crossfade, work, wav):
    """The sound was rendered `crossfade` longer than the loop. Its tail is faded out over the faded-in
    head, so the end of the loop runs on into its start exactly as the sound ran on past the loop."""
    head, tail, body, seam = (os.path.join(work, f"{n}.wav") for n in ("head", "tail", "body", "seam"))
    final = os.path.join(work, "final.wav")
    run([sox, "-R", mixed, *wav, head, "trim", "0", f"{crossfade}", "fade", "q", f"{crossfade}"])
    run([sox, "-R", mixed, *wav, tail, "trim", f"{seconds}", f"{crossfade}", "fade", "q", "0", f"{crossfade}",
         f"{crossfade}"])
    run([sox, "-R", mixed, *wav, body, "trim", f"{crossfade}", f"{seconds - crossfade}"])
    # Equal-power fades suit layers that do not line up (noise, scattered calls).
    run([sox, "-R", "-m", "-v", "1", head, "-v", "1", tail, *wav, seam])
    run([sox, "-R", seam, body, *wav, final])
    return final


def bake_index(args):
    sounds = []
    for path in args.infos:
        with open(path) as f:
            sounds.append(json.load(f))
    sounds.sort(key=lambda s: s["name"])
    lines = ["# Baked sounds. file: beside this index; seconds: decoded length; loop: plays seamlessly on repeat.",
             "sounds:" if sounds else "sounds: {}"]
    for s in sounds:
        folder = os.path.dirname(s["name"])
        file = f"{folder}/{s['file']}" if folder else s["file"]
        loop = "true" if s["loop"] else "false"
        lines.append(f"  \"{s['name']}\": {{file: \"{file}\", kind: {s['kind']}, seconds: {s['seconds']}, "
                     f"channels: {s['channels']}, loop: {loop}}}")
    with open(args.out + ".part", "w") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(args.out + ".part", args.out)
    prune(os.path.dirname(args.out), {os.path.normpath(f"{s['name']}.ogg") for s in sounds})


def prune(folder, keep):
    """Removes baked sounds whose source is gone, so that they do not linger in the game's files."""
    for root, _, files in os.walk(folder):
        for file in files:
            relative = os.path.normpath(os.path.relpath(os.path.join(root, file), folder))
            if file.endswith(".ogg") and relative not in keep:
                os.remove(os.path.join(root, file))


def main():
    parser = argparse.ArgumentParser(description="Bakes tunes and sound recipes into OGG files")
    commands = parser.add_subparsers(dest="command", required=True)
    for command in ("music", "sfx"):
        p = commands.add_parser(command)
        p.add_argument("--source", required=True)
        p.add_argument("--name", required=True, help="the sound's name in the index, e.g. sfx/ui_click")
        p.add_argument("--out", required=True)
        p.add_argument("--info", required=True, help="a note for the index step")
        p.add_argument("--work", required=True, help="a folder of this sound's own for scratch files")
        p.add_argument("--sox", default="sox")
        if command == "music":
            p.add_argument("--abc2midi", default="abc2midi")
            p.add_argument("--fluidsynth", default="fluidsynth")
            p.add_argument("--soundfont", required=True)
    p = commands.add_parser("index")
    p.add_argument("--out", required=True)
    p.add_argument("infos", nargs="*")
    args = parser.parse_args()
    try:
        # Names become keys in the index and look-ups in game code.
        if args.command != "index" and not re.fullmatch(r"[A-Za-z0-9_\-]+(/[A-Za-z0-9_\-]+)*", args.name):
            raise BakeError(f"'{args.name}' is not a plain sound name (letters, digits, _ and -)")
        if args.command == "music":
            bake_music(args)
        elif args.command == "sfx":
            bake_recipe(args)
        else:
            bake_index(args)
    except (BakeError, OSError, ValueError) as e:
        print(f"sound bake: {getattr(args, 'source', args.out)}: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
