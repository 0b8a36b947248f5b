"""The game's music and jingles, as lead sheets with their arrangements."""

from score import (CELESTA, CLARINET, ELECTRIC_PIANO, FLUTE, GUITAR, HARP, HORN, MARIMBA, PIANO,
                   SLOW_STRINGS, STRINGS, UPRIGHT_BASS, VIBRAPHONE, WARM_PAD, Figure, Melody, Pad,
                   Piece)

RIPPLE = "B:.5 0:.5 1:.5 2:.5 3:.5 2:.5 1:.5 2:.5"
LAST_CHORD = "B:.25 0:.25 1:.25 2:.25 3:.25 4:.25"


def departures():
    """The menu's theme in D major: a rising call, answered by the horn and taken up by all."""
    call = """
        D = A4:1.5 D5:.5 E5 F#5 | A/C# = E5:3 A4 | Bm7 = B4:1.5 D5:.5 F#5 A5 | Gadd9 = A5:2 G5 F#5
        Em7 = G5:1.5 F#5:.5 E5 D5 | D/F# = F#5:1.5 E5:.5 D5 A4
    """
    opening = call + "G = B4 D5 G5 F#5 | Asus4 A = E5:3 r"
    closing = call + "G A7sus4 = B4 G5 E5:1.5 D5:.5 | D = D5:3 r"
    bridge = """
        Bm = F#5:2 D5 B4 | F#m = C#5:1.5 E5:.5 C#5 A4 | G = B4:1.5 C#5:.5 D5 G5 | D/F# = F#5:3 r
        Em7 = G5:2 E5 B4 | Bm7 = D5:1.5 F#5:.5 A5:2 | Cadd9 = G5:1.5 E5:.5 G5 C6 | Asus4 A = A5:3 r
    """
    harp, piano = Figure(HARP, 52, RIPPLE, pan=44), Melody(PIANO, 94)
    strings, basses = Pad(SLOW_STRINGS, 36), Pad(STRINGS, 46, "B")
    return Piece(84, 4, [
        ("Dadd9 | Gadd9/D", harp, strings),
        (opening, piano, harp),
        (closing, piano, harp, strings, basses),
        (bridge, Melody(HORN, 70, -1), Figure(PIANO, 46, "B C C C"), strings, basses),
        (closing, Melody(STRINGS, 68), Melody(FLUTE, 60), Melody(HORN, 52, -1), harp, strings,
         basses),
        ("Bb = F5:2 D5 F5 | C = G5:2 E5 G5", piano, harp, strings, basses),
        ("D = A5:4", piano, Figure(HARP, 52, LAST_CHORD), strings, basses)])


def above_the_clouds():
    """A slow piano song in F major, with a clarinet in its middle."""
    theme = """
        Fadd9 = r A4:.5 C5:.5 G5 F5 | Am7 = E5:3 C5 | Bbmaj7 = D5:1.5 F5:.5 A5 F5 | F/A = C5:3 r
        Gm7 = r Bb4:.5 D5:.5 F5 D5
    """
    opening = theme + "Dm7 = C5:1.5 A4:.5 F4 A4 | Bb = Bb4:1.5 C5:.5 D5 F5 | Csus4 C = G5:3 r"
    closing = theme + "Bbm6 = Db5:1.5 F5:.5 G5:2 | F/C C7sus4 = A5 F5 G5:1.5 F5:.5 | F = F5:3 r"
    middle = """
        Dm7 = A5:1.5 G5:.5 F5 D5 | Am7 = E5:1.5 G5:.5 E5 C5 | Bb = D5:1.5 C5:.5 Bb4 D5 | F = C5:3 r
        Gm7 = Bb4:1.5 C5:.5 D5 F5 | Am7 = E5:1.5 F5:.5 G5:2 | Bb = F5:1.5 G5:.5 Bb5 A5
        Csus4 C = G5:3 r
    """
    left_hand, right_hand = Figure(PIANO, 50, RIPPLE, lowest=53), Melody(PIANO, 82)
    strings = Pad(SLOW_STRINGS, 28)
    return Piece(72, 4, [
        ("Fadd9 | Bbadd9/F", left_hand),
        (opening, right_hand, left_hand),
        (closing, right_hand, left_hand, strings),
        (middle, Melody(CLARINET, 62, -1), left_hand, strings),
        (closing, right_hand, Melody(CELESTA, 44, 1), left_hand, strings),
        ("Bbm6 = G5:2 Db5:2", right_hand, left_hand, strings),
        ("Fadd9 = C5:4", right_hand, Figure(PIANO, 42, LAST_CHORD), strings)])


def window_seat():
    """A waltz in G major for guitar and flute, with a trio in E minor."""
    theme = """
        G = D5:2 B4 | D/F# = A4 D5 F#5 | Em = G5:1.5 F#5:.5 E5 | Bm = D5:3
        C = E5:2 C5 | G/B = B4 D5 G5
    """
    waltz = theme + "Am7 = E5:1.5 D5:.5 C5 | D = A4:2 r |" + theme + """
        Am7 D7 = C5:1.5 A4:1.5 | G = G4:2 r
    """
    trio = """
        Em = B4 E5 G5 | Bm = F#5:2 D5 | C = C5 E5 A5 | G = G5:3
        Am = A5:1.5 G5:.5 E5 | Em = G5:1.5 F#5:.5 E5 | F#m7b5 = C5 E5 F#5 | B7 = D#5:2 r
        Em = B4 E5 G5 | G7 = B5:2 G5 | C = E5 G5 C6 | Cm6 = A5:3
        G/D = B5:1.5 A5:.5 G5 | A7 = E5 G5 C#5 | D7sus4 = D5:3 | D7 = r C5 A4
    """
    guitar = Figure(GUITAR, 50, "B:.5 0:.5 1:.5 2:.5 1:.5 0:.5", pan=48, lowest=57)
    flute, bass = Melody(FLUTE, 66), Pad(UPRIGHT_BASS, 58, "B", pan=64, lowest=50)
    strings = Pad(SLOW_STRINGS, 28)
    return Piece(104, 3, [
        ("G | C/G | G | D7sus4", guitar),
        (waltz, flute, guitar, bass),
        (trio, Melody(CLARINET, 72, -1), Figure(HARP, 48, "B C C", pan=80), bass, strings),
        (waltz, flute, Melody(CELESTA, 46), guitar, bass, strings),
        ("C = E5:2 G5 | Cm6 = Eb5:2 A4", flute, guitar, bass, strings),
        ("G = B4:3", flute, Figure(GUITAR, 54, LAST_CHORD, lowest=57), bass, strings)])


def southbound():
    """An easy bossa nova in C major."""
    theme = """
        Cmaj7 = r:.5 E5 G5:.5 A5:.5 G5 E5:.5 | Am7 = G5:1.5 E5:2 r:.5
        Dm7 = r:.5 D5 F5:.5 G5:.5 F5 D5:.5 | G7 = E5:1.5 D5:2 r:.5
        Em7 = r:.5 B4 D5:.5 E5:.5 G5 B5:.5 | A7 = A5:1.5 G5:.5 E5:.5 C#5:1.5
    """
    opening = theme + "Dm7 = F5:1.5 E5:.5 D5:.5 A4:1.5 | G7sus4 G7 = C5:2 B4 r"
    closing = theme + "Dm7 G7 = F5:1.5 A4:.5 B4:.5 D5:1.5 | C6 = C5:3 r"
    bridge = """
        Fmaj7 = A5:2.5 G5:.5 F5:.5 E5:.5 | Fm6 = D5:1.5 Ab5:2.5 | Em7 = G5:2.5 F5:.5 E5:.5 D5:.5
        A7 = C#5:1.5 G5:2.5 | Dm7 = F5:2.5 E5:.5 D5:.5 C5:.5 | D7 = A4:1.5 F#5:1.5 A5
        G7sus4 = G5:1.5 F5:1.5 D5 | G7 = B4:2 r:2
    """
    rhythm = (Figure(GUITAR, 44, "C C:1.5 C C:.5", pan=44, ring=False),
              Figure(UPRIGHT_BASS, 62, "B:1.5 B:.5 F:1.5 F:.5", lowest=50, ring=False))
    vibes, flute, keys = Melody(VIBRAPHONE, 100), Melody(FLUTE, 64), Pad(ELECTRIC_PIANO, 32)
    return Piece(108, 4, [
        ("Cmaj7 | G7sus4 | Cmaj7 | G7sus4", *rhythm),
        (opening + "|" + closing, vibes, *rhythm),
        (bridge, flute, keys, *rhythm),
        (opening, Melody(PIANO, 90), keys, *rhythm),
        (closing, vibes, flute, keys, *rhythm),
        ("Fm6 = r:.5 D5 F5:.5 Ab5:2", vibes, keys, *rhythm),
        ("Cmaj7 = G5:4", vibes, keys, Figure(GUITAR, 52, LAST_CHORD))], slowing_bars=2)


def night_crossing():
    """A nocturne in A minor that finds the major at dawn."""
    theme = """
        Am = E5:2 A5 B5 | Fmaj7 = C6:1.5 B5:.5 A5:2 | C = G5:2 E5 G5 | G = D5:3 r
        Dm7 = F5:2 A5 C6 | Am/C = B5 A5 E5:2
    """
    opening = theme + "Bm7b5 = D5:1.5 E5:.5 F5 A5 | Esus4 E = B4:3 r"
    closing = theme + "Dm7 Em7 = F5 D5 B4 G5 | Am = A5:3 r"
    middle = """
        F = C5 F5 A5:2 | G = B5 A5:.5 G5:.5 D5:2 | Em7 = B4 E5 G5:2 | Am7 = A5 G5:.5 E5:.5 C5:2
        Dm7 = D5 F5 A5 C6 | G = D6:2 B5 G5 | Fmaj7 = A5:3 F5 | Esus4 E = E5:3 r
    """
    keys = Figure(ELECTRIC_PIANO, 38, "B 0:.5 2:.5 3 1:.5 2:.5", pan=50)
    pad, piano = Pad(WARM_PAD, 40), Melody(PIANO, 84)
    return Piece(68, 4, [
        ("Am | Fmaj7", keys, pad),
        (opening, piano, keys, pad),
        (middle, Melody(HORN, 56, -1), Figure(HARP, 50, RIPPLE, pan=80), pad),
        (closing, piano, Melody(VIBRAPHONE, 50, -1), keys, Pad(SLOW_STRINGS, 30)),
        ("F = A5:2 C6:2 | G = B5:2 D6:2", piano, keys, pad),
        ("A = C#6:4", piano, Figure(HARP, 50, LAST_CHORD), pad)])


MUSIC = {piece.__name__: piece() for piece in (
    departures, above_the_clouds, window_seat, southbound, night_crossing)}

# Each with the seconds after which it has faded out.
JINGLES = {
    "notification": (1.5, Piece(150, 2, [
        ("D = A5:.5 D6:1.5", Melody(VIBRAPHONE, 84), Melody(CELESTA, 50))], 0)),
    "warning": (1.4, Piece(150, 3, [
        ("Dm = A4:.5 F4:.5 A4:.5 F4:1.5", Melody(MARIMBA, 100), Melody(ELECTRIC_PIANO, 90))], 0)),
    "level_up": (3.4, Piece(160, 2, [
        ("G A = D5:.5 G5:.5 E5:.5 A5:.5 | D = D6:2", Melody(CELESTA, 84), Melody(HORN, 96, -1),
         Pad(STRINGS, 80), Figure(HARP, 76, "0:.25 1:.25 2:.25 3:.25 2:.25 3:.25 4:.25 5:.25"))],
        0)),
    "level_down": (3.2, Piece(120, 2, [
        ("Gm A = Bb4:.5 G4:.5 E4:.5 C#4:.5 | Dm = D4:2", Melody(CLARINET, 80), Melody(PIANO, 72),
         Pad(STRINGS, 56, lowest=48))], 0)),
}
