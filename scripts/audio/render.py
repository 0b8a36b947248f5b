#!/usr/bin/python3
"""Renders the music and the effects to data/audio/ and prints their measured loudness.

Needs the Debian packages fluidsynth, musescore-general-soundfont-small, python3-mido and ffmpeg.
"""

import math
import re
import struct
import subprocess
import tempfile
import wave
from pathlib import Path

from pieces import JINGLES, MUSIC
from score import to_midi

OUTPUT = Path(__file__).resolve().parents[2] / "data/audio"
SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
RATE = 44100
MUSIC_LUFS, JINGLE_LUFS = -21, -18
TAP_PEAK = 0.4

# Too short for a loudness reading, so set by peak. Partials are (hertz, level, decay in seconds).
TAPS = {
    "button_click": ((880, 1, 0.012), (1760, 0.4, 0.006), (330, 0.5, 0.016)),
    "small_panel": ((587, 1, 0.03), (1175, 0.25, 0.018)),
    "roulete": ((2350, 1, 0.004), (1400, 0.6, 0.006)),
}


def run(*command):
    return subprocess.run([str(word) for word in command], check=True, capture_output=True,
                          text=True).stderr


def measure(file):
    """Integrated loudness in LUFS and true peak in dBFS."""
    report = run("ffmpeg", "-i", file, "-af", "ebur128=peak=true", "-f", "null", "-")
    return [float(re.findall(rf"{label}:\s+(\S+)", report)[-1]) for label in ("I", "Peak")]


def encode(source, name, filters):
    target = OUTPUT / f"{name}.ogg"
    target.parent.mkdir(parents=True, exist_ok=True)
    run("ffmpeg", "-y", "-i", source, "-af", filters, "-c:a", "libvorbis", "-q:a", 3,
        "-fflags", "+bitexact", target)
    return target


def perform(piece, name, lufs, folder, seconds=None):
    midi, recording = folder / "piece.mid", folder / "piece.wav"
    score = to_midi(piece)
    score.save(midi)
    run("fluidsynth", "-ni", "-g", 0.5, "-r", RATE, "-O", "float", "-F", recording,
        "-o", "synth.reverb.room-size=0.72", "-o", "synth.reverb.damp=0.4",
        "-o", "synth.reverb.level=0.7", "-o", "synth.chorus.active=0", SOUNDFONT, midi)
    seconds = seconds or score.length
    gain = lufs - measure(recording)[0]
    fade = min(2, seconds / 2)
    target = encode(recording, name,
                    f"volume={gain}dB,atrim=0:{seconds},afade=t=out:st={seconds - fade}:d={fade}")
    loudness, peak = measure(target)
    print(f"{name:24} {seconds:6.1f} s {loudness:6.1f} LUFS, peak {peak:5.1f} dBFS")


def tap(partials, name, folder):
    seconds = 7 * max(decay for _, _, decay in partials)
    times = (index / RATE for index in range(int(seconds * RATE)))
    samples = [min(1, t / 0.001) * sum(level * math.exp(-t / decay) * math.sin(math.tau * hertz * t)
                                       for hertz, level, decay in partials) for t in times]
    scale = TAP_PEAK * 32767 / max(map(abs, samples))
    recording = folder / "tap.wav"
    with wave.open(str(recording), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(b"".join(struct.pack("<h", round(s * scale)) for s in samples))
    encode(recording, name, "apad=whole_dur=0.25")


def main():
    with tempfile.TemporaryDirectory() as temporary:
        folder = Path(temporary)
        for name, partials in TAPS.items():
            tap(partials, name, folder)
        for name, (seconds, jingle) in JINGLES.items():
            perform(jingle, name, JINGLE_LUFS, folder, seconds)
        for name, piece in MUSIC.items():
            perform(piece, f"music/{name}", MUSIC_LUFS, folder)


if __name__ == "__main__":
    main()
