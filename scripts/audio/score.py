"""Turns lead sheets into MIDI.

A lead sheet is bars between "|" or line ends. A bar is "chords = melody"; its chords share it
equally. A note is "F#5:1.5" (pitch and beats, one beat by default), "r" is a rest.
"""

import random
import re
from typing import NamedTuple

import mido

TICKS_PER_BEAT = 480
RING_OUT_BEATS = 4
PAN, REVERB_SEND = 10, 91

STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11), "sus4": (0, 5, 7), "7sus4": (0, 5, 7, 10),
    "m7b5": (0, 3, 6, 10), "add9": (0, 4, 7, 2),
}

# General MIDI programs.
PIANO, ELECTRIC_PIANO, CELESTA, VIBRAPHONE, MARIMBA = 0, 4, 8, 11, 12
GUITAR, UPRIGHT_BASS, HARP, STRINGS, SLOW_STRINGS = 24, 32, 46, 48, 49
HORN, CLARINET, FLUTE, WARM_PAD = 60, 71, 73, 89


def pitch_class(name):
    return (STEPS[name[0]] + name.count("#") - name[1:].count("b")) % 12


def pitch(name):
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def at_or_above(lowest, note):
    return lowest + (note - lowest) % 12


class Chord:
    def __init__(self, symbol):
        root, quality, bass = re.fullmatch(r"([A-G][#b]?)([^/]*)(?:/(.+))?", symbol).groups()
        self.notes = [pitch_class(root) + step for step in QUALITIES[quality]]
        self.bass = pitch_class(bass or root)

    def voice(self, which, lowest):
        """"B" is the bass, "F" the fifth, "C" the whole chord and a digit one of its notes.

        Every chord is folded into the same octave, so that each voice moves by small steps.
        """
        close = sorted(at_or_above(lowest, note) for note in self.notes)
        if which == "C":
            return close
        if which in "BF":
            return [at_or_above(lowest - 17, self.bass if which == "B" else self.notes[2])]
        octave, index = divmod(int(which), len(close))
        return [close[index] + 12 * octave]


def timed(text):
    """Yields (start, name, beats) for each word of "name:beats name ..."."""
    start = 0
    for word in text.split():
        name, _, beats = word.partition(":")
        beats = float(beats or 1)
        yield start, name, beats
        start += beats


class Melody(NamedTuple):
    program: int
    velocity: int
    octave: int = 0
    pan: int = 60

    def play(self, chords, tune, beats):
        for start, name, length in timed(tune):
            if name != "r":
                note = pitch(name) + 12 * self.octave
                # Higher notes sing out a little, as a player would shape the phrase.
                yield start, note, length * 0.98, self.velocity + (pitch(name) - 74) // 2


class Figure(NamedTuple):
    """An accompaniment: one bar of chord voices, which ring on to the end of their chord."""

    program: int
    velocity: int
    pattern: str
    pan: int = 64
    lowest: int = 55
    ring: bool = True

    def play(self, chords, tune, beats):
        span = beats / len(chords)
        for start, which, length in timed(self.pattern):
            if which != "r":
                index = int(start // span)
                left = (index + 1) * span - start
                held = left if self.ring else min(left, length * 0.85)
                for note in chords[index].voice(which, self.lowest):
                    yield start, note, held - 0.03, self.velocity + (5 if start == 0 else 0)


class Pad(NamedTuple):
    """Holds each chord, or with `which` "B" its bass."""

    program: int
    velocity: int
    which: str = "C"
    pan: int = 78
    lowest: int = 53

    def play(self, chords, tune, beats):
        span = beats / len(chords)
        for index, chord in enumerate(chords):
            for note in chord.voice(self.which, self.lowest):
                yield index * span, note, span - 0.03, self.velocity


class Piece(NamedTuple):
    tempo: int
    beats: int
    sections: list  # Of (lead sheet, player, player, ...).
    slowing_bars: int = 3


def bars(sheet, beats):
    for bar in filter(str.strip, re.split(r"[|\n]", sheet)):
        symbols, _, tune = bar.partition("=")
        if tune and sum(length for _, _, length in timed(tune)) != beats:
            raise ValueError(f"not {beats} beats: {bar.strip()}")
        yield [Chord(symbol) for symbol in symbols.split()], tune


def to_midi(piece):
    rng = random.Random(piece.tempo)
    events, channels, now = [], {}, 0

    def channel_of(player):
        key = type(player), player.program
        if key not in channels:
            channel = channels[key] = len(channels)
            events.append((0, mido.Message("program_change", channel=channel,
                                           program=player.program)))
            events.extend((0, mido.Message("control_change", channel=channel, control=control,
                                           value=value))
                          for control, value in ((PAN, player.pan), (REVERB_SEND, 70)))
        return channels[key]

    for sheet, *players in piece.sections:
        for chords, tune in bars(sheet, piece.beats):
            for player in players:
                channel = channel_of(player)
                for start, note, length, velocity in player.play(chords, tune, piece.beats):
                    onset = now + start + rng.uniform(0.001, 0.02)
                    on = mido.Message("note_on", channel=channel, note=note,
                                      velocity=velocity + rng.randint(-4, 4))
                    events += [(onset, on), (now + start + length, on.copy(velocity=0))]
            now += piece.beats

    slowing = piece.slowing_bars * piece.beats
    tempos = [(0, piece.tempo)] + [(now - slowing + beat, piece.tempo * (1 - 0.22 * beat / slowing))
                                   for beat in range(slowing)]
    events += [(beat, mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(bpm)))
               for beat, bpm in tempos]
    events.append((now + RING_OUT_BEATS, mido.MetaMessage("end_of_track")))

    track, previous = mido.MidiTrack(), 0
    for beat, message in sorted(events, key=lambda event: event[0]):
        tick = round(beat * TICKS_PER_BEAT)
        track.append(message.copy(time=tick - previous))
        previous = tick
    return mido.MidiFile(ticks_per_beat=TICKS_PER_BEAT, tracks=[track])
