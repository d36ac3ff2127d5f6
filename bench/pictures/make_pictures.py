#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes the pictures that bench/pictures/run measures.

  make_pictures.py OUT_DIR GAME_DIR

OUT_DIR/costly/: one EMF picture of each costly kind, each just inside the
picture loader's work budget (see platform/emf_records.h): rectangles, one
polygon of many points, clipping records, text records, a plain bitmap, a
PNG bitmap, saved and restored states and selections of a 2,000-point clip
path, a progressive JPEG bitmap of as many scans as the decoder takes (written
with cjpeg, Debian package libjpeg-turbo-progs) and a PNG bitmap with as much
compressed text as the loader takes.
OUT_DIR/fifty/KIND/: GAME_DIR with each costly picture as all fifty symbols.
OUT_DIR/huge-frames/: the game's own fifty symbol pictures (and the rest of
GAME_DIR) with each picture's frame rectangle set to 4096 x 4096 pixels.
"""
import os
import shutil
import struct
import sys
import zlib


def record(kind, body):
    return struct.pack('<II', kind, 8 + len(body)) + body


def header(frame_pixels=73, bounds=72):
    frame = round(frame_pixels * 2540 / 96)
    body = struct.pack('<iiii', 0, 0, bounds, bounds) + struct.pack('<iiii', 0, 0, frame, frame)
    body += struct.pack('<IIIIHHIIIiiii', 0x464D4520, 0x10000, 0, 0, 8, 0, 0, 0, 0,
                        1024, 768, 320, 240)
    return record(1, body)


def picture(records):
    data = bytearray(header() + b''.join(records) + record(14, struct.pack('<III', 0, 16, 20)))
    struct.pack_into('<II', data, 48, len(data), len(records) + 2)
    return bytes(data)


def brush():
    return [record(39, struct.pack('<IIII', 1, 0, 0x0000FF, 0)), record(37, struct.pack('<I', 1))]


def rectangles(n):
    return brush() + [record(43, struct.pack('<iiii', i % 60, i % 60, i % 60 + 10, i % 60 + 10))
                      for i in range(n)]


def polygon(n):
    points = b''.join(struct.pack('<hh', (i * 7) % 73, (i * 13) % 73) for i in range(n))
    return brush() + [record(86, struct.pack('<iiiiI', 0, 0, 72, 72, n) + points)]


def clips(n):
    return [record(30, struct.pack('<iiii', 0, 0, 70 - i % 50, 70)) for i in range(n)] + rectangles(1)


def texts(n):
    text = record(84, struct.pack('<iiii', 0, 0, 72, 72) + struct.pack('<Iff', 1, 1, 1) +
                  struct.pack('<iiIIIiiiiI', 5, 5, 1, 76, 0, 0, 0, 0, 0, 80) +
                  'W'.encode('utf-16le') + b'\0\0' + struct.pack('<i', 7))
    return [text] * n


def stretch_bits(info, pixels):
    fixed = struct.pack('<iiii', 0, 0, 72, 72) + struct.pack('<iiiiii', 0, 0, 0, 0, 1, 1)
    fixed += struct.pack('<IIIIII', 80, len(info), 80 + len(info), len(pixels), 0, 0xCC0020)
    fixed += struct.pack('<ii', 73, 73)
    return record(81, fixed + info + pixels)


def plain_bitmap(side):
    row = (side * 3 + 3) // 4 * 4
    info = struct.pack('<IiiHHIIiiII', 40, side, side, 1, 24, 0, row * side, 0, 0, 0, 0)
    pixels = bytes((i * 37) & 255 for i in range(row)) * side
    return [stretch_bits(info, pixels)]


def png_bitmap(side):
    raw = (b'\0' + b'\x20\xC0\x40' * side) * side
    chunk = lambda kind, data: (struct.pack('>I', len(data)) + kind + data +
                                struct.pack('>I', zlib.crc32(kind + data)))
    png = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', side, side, 8, 2, 0, 0, 0))
           + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))
    png += b'\0' * (-len(png) % 4)
    info = struct.pack('<IiiHHIIiiII', 40, 1, 1, 1, 0, 5, len(png), 0, 0, 0, 0)
    return [stretch_bits(info, png)]


def clip_path(points):
    """A path of one polygon of `points` points, selected as the clip path."""
    return [record(59, b'')] + polygon(points)[2:] + [record(60, b''), record(67, struct.pack('<I', 5))]


def saved_states(saves):
    """Each saved state holds a copy of the 2,000-point clip path."""
    return clip_path(2000) + [record(33, b'')] * saves + rectangles(1)


def restored_states(pairs):
    """Each restore copies a saved state, clip path and all, back."""
    return clip_path(2000) + [record(33, b''), record(34, struct.pack('<i', -1))] * pairs + rectangles(1)


def clip_selections(n):
    """Each selection copies the path into the clip and writes it out."""
    return clip_path(2000) + [record(67, struct.pack('<I', 5))] * n + rectangles(1)


def progressive_jpeg(side, scans):
    """A progressive JPEG of full-precision scans, its last scan repeated up to
    `scans` in all: what the JPEG decoder's scan cap lets through."""
    import subprocess
    import tempfile
    with tempfile.TemporaryDirectory() as work:
        ppm = os.path.join(work, 'in.ppm')
        with open(ppm, 'wb') as f:
            f.write(b'P6 %d %d 255\n' % (side, side))
            row = bytes(((x * 7) & 255, (x * 3) & 255, 160)[c] for x in range(side) for c in range(3))
            f.write(row * side)
        script = os.path.join(work, 'scans')
        with open(script, 'w') as f:
            f.write('0,1,2: 0-0, 0, 0;\n0: 1-63, 0, 0;\n1: 1-63, 0, 0;\n2: 1-63, 0, 0;\n')
        jpeg = subprocess.run(['cjpeg', '-quality', '90', '-scans', script, ppm],
                              check=True, capture_output=True).stdout
    last = jpeg.rindex(b'\xff\xda')
    jpeg = jpeg[:-2] + jpeg[last:-2] * (scans - 4) + jpeg[-2:]
    jpeg += b'\0' * (-len(jpeg) % 4)
    info = struct.pack('<IiiHHIIiiII', 40, 1, 1, 1, 0, 4, len(jpeg), 0, 0, 0, 0)
    return [stretch_bits(info, jpeg)]


def png_with_text(side):
    """A PNG bitmap carrying as much compressed text as the loader lets
    through."""
    [bitmap] = png_bitmap(side)
    text = zlib.compress(b'a' * 1_000_000, 9)
    chunk = b'zTXt' + b'Comment\0\0' + text
    extra = struct.pack('>I', len(chunk) - 4) + chunk + struct.pack('>I', zlib.crc32(chunk))
    raw = bitmap[8:]
    info_offset = 80 - 8
    size_at = 8 + 16 + 24 + 12  # the pixel byte count of the stretch-bits record
    png_start = 80 + 40
    png = raw[png_start - 8:].rstrip(b'\0')
    png = png[:-12] + extra + png[-12:]
    png += b'\0' * (-len(png) % 4)
    info = struct.pack('<IiiHHIIiiII', 40, 1, 1, 1, 0, 5, len(png), 0, 0, 0, 0)
    return [stretch_bits(info, png)]


# Each just inside the budget of 1 500 000 work units.
COSTLY = {
    'rectangles': lambda: rectangles(170_000),
    'polygon': lambda: polygon(1_330_000),
    'clipping': lambda: clips(65_000),
    'text': lambda: texts(21_600),
    'plain-bitmap': lambda: plain_bitmap(2080),
    'png-bitmap': lambda: png_bitmap(2440),
    'saved-clip-states': lambda: saved_states(740),
    'restored-clip-states': lambda: restored_states(370),
    'clip-selections': lambda: clip_selections(370),
    'progressive-jpeg': lambda: progressive_jpeg(2300, 32),
    'png-with-text': lambda: png_with_text(2400),
}


def with_huge_frame(emf):
    data = bytearray(emf)
    frame = round(4096 * 2540 / 96)
    struct.pack_into('<iiii', data, 24, 0, 0, frame, frame)
    return bytes(data)


def main():
    out, game = sys.argv[1], sys.argv[2]
    os.makedirs(os.path.join(out, 'costly'), exist_ok=True)
    for name, make in COSTLY.items():
        with open(os.path.join(out, 'costly', name + '.emf'), 'wb') as f:
            f.write(picture(make()))
    # The game with each costly picture as all fifty of its symbols.
    for name in COSTLY:
        folder = os.path.join(out, 'fifty', name)
        shutil.rmtree(folder, ignore_errors=True)
        shutil.copytree(game, folder, symlinks=True)
        for i in range(50):
            shutil.copyfile(os.path.join(out, 'costly', name + '.emf'),
                            os.path.join(folder, '%d.emf' % i))
    huge = os.path.join(out, 'huge-frames')
    shutil.rmtree(huge, ignore_errors=True)
    shutil.copytree(game, huge, symlinks=True)
    for i in range(50):
        path = os.path.join(huge, '%d.emf' % i)
        with open(path, 'rb') as f:
            emf = f.read()
        with open(path, 'wb') as f:
            f.write(with_huge_frame(emf))


if __name__ == '__main__':
    main()
