#!/usr/bin/env python3
"""Writes the game's built-in sounds into resources/Audio/ as short 16-bit mono WAV clips.

Each sound is a simple synthesised stand-in (tones, sweeps or noise bursts) so that every sound
name resolves; the output is the same on every run.
"""
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050

# name: (kind, seconds, parameters). Kinds: "tone" (frequencies played one after another),
# "chord" (a soft looping chord progression), "sweep" (from one frequency to another),
# "noise" (a filtered burst; the parameter is the smoothing 0..1).
SOUNDS = {
    "beijingyinyue_zhujiemian": ("chord", 4.0, [(220.0, 277.2, 329.6), (196.0, 246.9, 293.7)]),
    "beijingyinyue_wanfa": ("chord", 4.0, [(164.8, 196.0, 246.9), (174.6, 220.0, 261.6)]),
    "beijingyinyue_wujing": ("chord", 4.0, [(146.8, 174.6, 220.0), (138.6, 164.8, 207.7)]),
    "anniu_kaiqi": ("tone", 0.08, [880.0]),
    "anniu_guanbi": ("tone", 0.08, [660.0]),
    "shoupai_xuanzhong": ("tone", 0.06, [1046.5]),
    "shoupai_quxiao": ("tone", 0.06, [784.0]),
    "chupai": ("noise", 0.15, 0.6),
    "qipai": ("noise", 0.12, 0.8),
    "fapai": ("noise", 0.08, 0.5),
    "paishangzhuo": ("noise", 0.1, 0.3),
    "paijifen": ("tone", 0.12, [1318.5]),
    "paijinku": ("noise", 0.2, 0.7),
    "xiaoruopai_dachu": ("sweep", 0.2, (400.0, 200.0)),
    "paibeichuihui": ("sweep", 0.3, (900.0, 120.0)),
    "pai_shengji": ("tone", 0.3, [523.3, 659.3, 784.0]),
    "jingnang_xiaohao": ("sweep", 0.25, (300.0, 900.0)),
    "lihe_dakai": ("tone", 0.4, [392.0, 523.3, 659.3, 1046.5]),
    "xiaochoupaishengxiao": ("tone", 0.2, [987.8, 1318.5]),
    "jinbi_tixian": ("tone", 0.25, [1568.0, 2093.0]),
    "guanqia_xuanzhe": ("tone", 0.1, [740.0]),
    "guanqia_tiaoguo": ("sweep", 0.2, (600.0, 1200.0)),
    "guanqia_shengli": ("tone", 0.8, [523.3, 659.3, 784.0, 1046.5]),
    "guanqia_shibai": ("tone", 0.8, [392.0, 349.2, 311.1, 261.6]),
    "chengchi_posun": ("noise", 0.5, 0.95),
    "paichongfu": ("tone", 0.15, [880.0, 1174.7]),
    "chengchi_shouji": ("noise", 0.2, 0.9),
    "daoguang": ("sweep", 0.15, (2000.0, 600.0)),
    "huoyandianran": ("noise", 0.3, 0.85),
    "chengchi_baozha": ("noise", 0.7, 0.97),
    "boss_jinchang": ("sweep", 0.9, (110.0, 55.0)),
    "shengli_guowujin": ("tone", 0.9, [659.3, 784.0, 987.8, 1318.5]),
    "juesha": ("sweep", 0.5, (1500.0, 300.0)),
}


def envelope(i, count, attack=0.01, release=0.3):
    t = i / RATE
    length = count / RATE
    rise = min(1.0, t / attack) if attack > 0 else 1.0
    fall = min(1.0, (length - t) / (length * release)) if release > 0 else 1.0
    return max(0.0, min(rise, fall))


def tone(seconds, freqs):
    count = int(seconds * RATE)
    per = max(1, count // len(freqs))
    out = []
    for i in range(count):
        f = freqs[min(i // per, len(freqs) - 1)]
        local = i % per
        out.append(0.5 * math.sin(2 * math.pi * f * i / RATE) * envelope(local, per, 0.005, 0.5))
    return out


def chord(seconds, progression):
    count = int(seconds * RATE)
    per = count // len(progression)
    out = []
    for i in range(count):
        freqs = progression[min(i // per, len(progression) - 1)]
        value = sum(math.sin(2 * math.pi * f * i / RATE) for f in freqs) / len(freqs)
        out.append(0.3 * value * envelope(i % per, per, 0.2, 0.2))
    return out


def sweep(seconds, span):
    start, end = span
    count = int(seconds * RATE)
    phase = 0.0
    out = []
    for i in range(count):
        f = start + (end - start) * i / count
        phase += 2 * math.pi * f / RATE
        out.append(0.5 * math.sin(phase) * envelope(i, count, 0.005, 0.6))
    return out


def noise(seconds, smoothing, rng):
    count = int(seconds * RATE)
    value = 0.0
    out = []
    for i in range(count):
        value = smoothing * value + (1 - smoothing) * rng.uniform(-1.0, 1.0)
        out.append(min(1.0, 2.5 * (1 - smoothing) + 0.6) * value * envelope(i, count, 0.002, 0.8))
    return out


def write(path, samples):
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
        out.writeframes(frames)


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources" / "Audio"
    root.mkdir(parents=True, exist_ok=True)
    for name, (kind, seconds, params) in SOUNDS.items():
        rng = random.Random(name)
        if kind == "tone":
            samples = tone(seconds, params)
        elif kind == "chord":
            samples = chord(seconds, params)
        elif kind == "sweep":
            samples = sweep(seconds, params)
        else:
            samples = noise(seconds, params, rng)
        write(root / (name + ".wav"), samples)
    print(f"make_sounds: {len(SOUNDS)} sounds in {root}")


if __name__ == "__main__":
    main()
