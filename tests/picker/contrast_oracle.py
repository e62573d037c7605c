#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A second reckoning of the contrast figures, for the tests to compare with.

Written straight from the published texts, apart from the program's code:
the relative luminance and contrast ratio of WCAG 2.x (its definitions of
"relative luminance" and "contrast ratio"), and APCA-W3 0.1.9's APCAcontrast
and sRGBtoY with the 0.0.98G-4g constants.

    contrast_oracle.py SEED COUNT

prints COUNT lines "TEXT BACKGROUND RATIO LC" for pairs of colours drawn
from SEED, TEXT and BACKGROUND as RRGGBB, the figures in full precision.
"""
import random
import sys


def wcag_channel(value):
    c = value / 255
    return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4


def wcag_luminance(rgb):
    r, g, b = (wcag_channel(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def wcag_ratio(one, two):
    l1, l2 = sorted((wcag_luminance(one), wcag_luminance(two)), reverse=True)
    return (l1 + 0.05) / (l2 + 0.05)


def apca_y(rgb):
    r, g, b = ((v / 255) ** 2.4 for v in rgb)
    return 0.2126729 * r + 0.7151522 * g + 0.0721750 * b


def apca_lc(text, background):
    txt_y, bg_y = apca_y(text), apca_y(background)
    blk_thrs, blk_clmp = 0.022, 1.414
    if txt_y <= blk_thrs:
        txt_y += (blk_thrs - txt_y) ** blk_clmp
    if bg_y <= blk_thrs:
        bg_y += (blk_thrs - bg_y) ** blk_clmp
    if abs(bg_y - txt_y) < 0.0005:
        return 0.0
    if bg_y > txt_y:
        sapc = (bg_y ** 0.56 - txt_y ** 0.57) * 1.14
        out = 0.0 if sapc < 0.1 else sapc - 0.027
    else:
        sapc = (bg_y ** 0.65 - txt_y ** 0.62) * 1.14
        out = 0.0 if sapc > -0.1 else sapc + 0.027
    return out * 100


def main():
    seed, count = int(sys.argv[1]), int(sys.argv[2])
    draw = random.Random(seed)
    for _ in range(count):
        text = [draw.randrange(256) for _ in range(3)]
        # Half the backgrounds near the text, where the clips and the
        # thresholds lie.
        if draw.random() < 0.5:
            background = [min(255, max(0, v + draw.randrange(-24, 25))) for v in text]
        else:
            background = [draw.randrange(256) for _ in range(3)]
        print("%02X%02X%02X %02X%02X%02X %r %r" % (*text, *background,
              wcag_ratio(text, background), apca_lc(text, background)))


if __name__ == "__main__":
    main()
