#!/usr/bin/env python3
"""Draws the page's icons (page/icon-192.png, page/icon-512.png): the game's track running into
a sky, with the runner on it, in the game's colours. Run it again after changing the look."""
import os
import struct
import zlib

SKY_TOP, SKY_LOW = (40, 110, 200), (150, 210, 245)
TRACK, LANE, RUNNER, SHADOW = (235, 235, 240), (200, 205, 215), (255, 210, 60), (150, 150, 160)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def pixel(x, y):
    """The colour at (x, y) of a unit square, y down; a little supersampling smooths edges."""
    horizon = 0.42
    if y < horizon:
        return mix(SKY_TOP, SKY_LOW, y / horizon)
    depth = (y - horizon) / (1 - horizon)  # 0 at the horizon, 1 at the bottom
    half = 0.06 + 0.38 * depth  # the track widens toward the eye
    colour = mix(SKY_LOW, (120, 190, 120), min(1.0, depth * 1.5))
    if abs(x - 0.5) < half:
        colour = LANE if abs(abs(x - 0.5) - half / 3) < 0.008 + 0.01 * depth else TRACK
    runner = ((x - 0.5) / 0.13) ** 2 + ((y - 0.66) / 0.13) ** 2
    shadow = ((x - 0.5) / 0.14) ** 2 + ((y - 0.8) / 0.04) ** 2
    if shadow < 1:
        colour = mix(colour, SHADOW, 0.6)
    if runner < 1:
        colour = mix(RUNNER, (255, 240, 170), max(0.0, 0.5 - ((x - 0.45) ** 2 + (y - 0.61) ** 2) * 40))
    return colour


def png(size):
    rows = []
    samples = 3
    for j in range(size):
        row = bytearray([0])
        for i in range(size):
            total = [0, 0, 0]
            for sj in range(samples):
                for si in range(samples):
                    c = pixel((i + (si + 0.5) / samples) / size, (j + (sj + 0.5) / samples) / size)
                    total = [t + v for t, v in zip(total, c)]
            row += bytes(round(t / samples ** 2) for t in total)
        rows.append(bytes(row))

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    header = struct.pack('>IIBBBBB', size, size, 8, 2, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
            chunk(b'IDAT', zlib.compress(b''.join(rows), 9)) + chunk(b'IEND', b''))


here = os.path.dirname(os.path.abspath(__file__))
for size in (192, 512):
    with open(os.path.join(here, 'page', 'icon-%d.png' % size), 'wb') as out:
        out.write(png(size))
