"""Synthesises the recipes in assets/audio/ into OUT/audio/<Name>.wav. The notation is described in instruments.toml."""

import array
import functools
import math
import operator
import random
import re
import sys
import tomllib
import wave
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

RATE = 22050
RECIPES = Path(__file__).resolve().parents[2] / "assets" / "audio"
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
EFFECT_PEAK = 0.5
MUSIC_PEAK = 0.38
# Delay in seconds and gain of each reflection. The delays share no factor, so they blur rather than ring.
ROOM = [(0.043, 0.5), (0.097, 0.42), (0.163, 0.3), (0.251, 0.22), (0.379, 0.13)]


def load(name):
    return tomllib.loads((RECIPES / f"{name}.toml").read_text())


INSTRUMENTS = load("instruments")


def samples_in(seconds):
    return round(seconds * RATE)


def frequency(note):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    key = 12 * (int(octave) + 1) + SEMITONES[letter] + {"": 0, "#": 1, "b": -1}[accidental]
    return 440 * 2 ** ((key - 69) / 12)


def pitch_curve(instrument, pitch, held, count):
    """The pitch of every sample, in radians per sample."""
    start, _, end = pitch.partition(">")
    first = math.tau * frequency(start) / RATE
    ratio = frequency(end or start) / frequency(start)
    curve = [first * ratio ** min(i / held, 1) for i in range(count)] if end else [first] * count
    if "vibrato" in instrument:
        speed, depth = instrument["vibrato"]
        turn = math.tau * speed / RATE
        curve = [step * (1 + depth * math.sin(turn * i)) for i, step in enumerate(curve)]
    return curve


def tone(partials, curve):
    phase = 0.0
    phases = [phase := phase + step for step in curve]
    highest = max(curve)
    sound = [0.0] * len(curve)
    for ratio, level, decay in partials:
        if ratio * highest >= 0.9 * math.pi:
            continue
        fade = math.exp(-1 / (decay * RATE))
        audible = phases[: samples_in(decay * 7)]
        mix(sound, [(level := level * fade) * math.sin(ratio * angle) for angle in audible], 0)
    return sound


def noise(width, decay, curve):
    """White noise through a band-pass filter that follows the pitch."""
    chance = random.Random(len(curve)).random
    fade = math.exp(-1 / (decay * RATE))
    low = band = 0.0
    level = 1.0
    sound = []
    for step in curve:
        tuning = min(step, 0.9)  # Above this the filter is unstable.
        low += tuning * band
        band += tuning * (chance() - 0.5 - low - width * band)
        level *= fade
        sound.append(band * level)
    return sound


@functools.cache
def voice(name, pitch, seconds, gain):
    instrument = INSTRUMENTS[name]
    held = samples_in(seconds)
    release = samples_in(instrument["release"])
    curve = pitch_curve(instrument, pitch, held, held + release)
    sound = tone(instrument["partials"], curve) if "partials" in instrument else noise(*instrument["noise"], curve)
    attack = min(samples_in(instrument["attack"]), held)
    sound[:attack] = [value * i / attack for i, value in enumerate(sound[:attack])]
    sound[held:] = [value * (1 - i / release) ** 2 for i, value in enumerate(sound[held:])]
    return scaled(sound, gain / peak_of(sound))


def peak_of(sound):
    return max(max(sound), -min(sound))


def scaled(sound, gain):
    return [value * gain for value in sound]


def mix(target, sound, start):
    end = start + len(sound)
    target.extend([0.0] * (end - len(target)))
    target[start:end] = map(operator.add, target[start:end], sound)


def notes_of(track, recipe):
    """A track's own notes, or its pattern played once over every chord."""
    if "notes" in track:
        return track["notes"].replace("|", " ").split() * track.get("repeat", 1)
    notes = []
    for bar in recipe["bars"].split():
        chord = recipe["chords"][bar].split()
        notes += re.sub(r"(?<![:\d.])\d", lambda digit: chord[int(digit[0]) - 1], track["pattern"]).split()
    return notes


def play(sound, track, recipe):
    """Mixes one track in, and returns where it ends, in samples."""
    step = track.get("step") or recipe["step"]
    position = 0.0
    start = track.get("at", 0)
    for note in notes_of(track, recipe):
        pitches, _, steps = note.partition(":")
        steps = float(steps or 1)
        if pitches != "-":
            for pitch in pitches.split("+"):
                played = voice(track["play"], pitch, steps * step, track.get("gain", 1))
                mix(sound, played, samples_in(start + position * step))
        position += steps
    return samples_in(start + position * step)


def render(name, recipe, is_loop):
    sound = []
    ends = {play(sound, track, recipe) for track in recipe["tracks"]}
    if room := recipe.get("room", 0):
        dry = sound[:]
        for delay, gain in ROOM:
            mix(sound, scaled(dry, gain * room), samples_in(delay))
    if is_loop:
        if len(ends) != 1:
            raise ValueError(f"{name}: the tracks of a loop must be equally long")
        # What rings past the end sounds under the beginning, so the loop has no seam.
        length = ends.pop()
        sound, tail = sound[:length], sound[length:]
        mix(sound, tail, 0)
    peak = (MUSIC_PEAK if is_loop else EFFECT_PEAK) * recipe.get("level", 1)
    if not 0.05 <= peak < 1:
        raise ValueError(f"{name}: its level makes it silent or clips it")
    return scaled(sound, peak / peak_of(sound))


def write(path, recipe, is_loop):
    sound = render(path.stem, recipe, is_loop)
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(array.array("h", [round(value * 32767) for value in sound]).tobytes())


def main(out):
    folder = Path(out) / "audio"
    folder.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor(4) as workers:
        jobs = [
            workers.submit(write, folder / f"{name}.wav", recipe, is_loop)
            for source, is_loop in (("music", True), ("effects", False))
            for name, recipe in load(source).items()
        ]
    for job in jobs:
        job.result()


if __name__ == "__main__":
    main(sys.argv[1])
