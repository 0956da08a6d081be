#!/usr/bin/env python3
"""Counts the pure-red pixels in a rectangle of an X window dump (xwd, 24 or 32 bits).

    xwd -silent -id WINDOW | red_pixels.py X Y WIDTH HEIGHT
"""
import struct
import sys


def main():
    x0, y0, w, h = (int(a) for a in sys.argv[1:5])
    data = sys.stdin.buffer.read()
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
    ncolors = header[19]
    pixels = data[header_size + 12 * ncolors:]
    step = bits_per_pixel // 8
    red = 0
    for y in range(max(0, y0), min(height, y0 + h)):
        row = y * bytes_per_line
        for x in range(max(0, x0), min(width, x0 + w)):
            p = pixels[row + x * step: row + x * step + step]
            value = int.from_bytes(p, "little" if byte_order == 0 else "big")
            r, g, b = (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF
            if r >= 200 and g <= 60 and b <= 60:
                red += 1
    print(red)


if __name__ == "__main__":
    main()
