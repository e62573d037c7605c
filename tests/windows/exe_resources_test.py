#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Reads the resources of the built Windows program file and checks them
# against the program's described icon and version record. The tables are
# written out here again on purpose: the test must not read the icon table or
# the resource script that the build uses, or a fault in them would pass.
#   exe_resources_test.py PROGRAM.exe
import sys

try:
    import pefile
except ImportError:
    sys.exit("FAIL: no pefile module (scripts/install-deps windows installs python3-pefile)")

# The icon's 22 x 20 pixels, row 6 first, column 5 at the left; one palette
# index a character. Every other pixel of the 32 x 32 icon is transparent.
ICON_ROWS = """
8888888888888888888888
8F0CCCCCCCCCCCCCC0F0F0
8000000000000000000000
8F7F7F7F7F7F7F7F7F7F70
87F7F0000000000000F7F0
8F7F709990BBB0CCC07F70
87F7F09990BBB0CCC0F7F0
8F7F709990BBB0CCC07F70
87F7F0000000000000F7F0
8F7F708880FFF000007F70
87F7F08880FFF00000F7F0
8F7F708880FFF000007F70
87F7F0000000000000F7F0
8F7F70AAA0EEE0DDD07F70
87F7F0AAA0EEE0DDD0F7F0
8F7F70AAA0EEE0DDD07F70
87F7F0000000000000F7F0
8F7F7F7F7F7F7F7F7F7F70
87F7F7F7F7F7F7F7F7F7F0
8000000000000000000000
""".split()
ICON_LEFT, ICON_TOP = 5, 6

# The standard 16-colour palette, as RGB.
PALETTE = [
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
]

# The version record's string table, in its order. None: the value is the
# developers' own choice, but the entry must be there.
STRING_TABLE = [
    ("CompanyName", None),
    ("FileDescription", "Tessaline Color Picker"),
    ("FileVersion", "1.0.1.15"),
    ("InternalName", ""),
    ("LegalCopyright", None),
    ("LegalTrademarks", ""),
    ("OriginalFilename", None),
    ("ProductName", "Tessaline Color Picker"),
    ("ProductVersion", "1.0.1.15"),
    ("Comments", None),
    ("Programmer", None),
]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def expected_pixel(x, y):
    """(palette index, transparent) of the icon's pixel at column x, row y."""
    row, column = y - ICON_TOP, x - ICON_LEFT
    if 0 <= row < len(ICON_ROWS) and 0 <= column < len(ICON_ROWS[0]):
        return int(ICON_ROWS[row][column], 16), False
    return 0, True


def resource_entries(pe, type_id):
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id == type_id:
            return entry.directory.entries
    return []


def entry_name(entry):
    return str(entry.name) if entry.name is not None else entry.id


def resource_data(pe, entry):
    languages = entry.directory.entries
    check(len(languages) == 1, f"resource {entry_name(entry)}: {len(languages)} languages")
    data = languages[0].data.struct
    return pe.get_data(data.OffsetToData, data.Size)


def check_icon_image(image):
    check(len(image) == 744, f"icon image: {len(image)} bytes, not 744")
    if len(image) != 744:
        return
    header = pefile.Structure(
        ("BITMAPINFOHEADER", ("I,biSize", "i,biWidth", "i,biHeight", "H,biPlanes",
                              "H,biBitCount", "I,biCompression", "I,biSizeImage",
                              "i,biXPelsPerMeter", "i,biYPelsPerMeter", "I,biClrUsed",
                              "I,biClrImportant")))
    header.__unpack__(image[:40])
    check(header.biSize == 40, f"bitmap header size {header.biSize}")
    check(header.biWidth == 32, f"bitmap width {header.biWidth}")
    check(header.biHeight == 64, f"bitmap height {header.biHeight}, not 64 (colour bits plus mask)")
    check(header.biPlanes == 1, f"bitmap planes {header.biPlanes}")
    check(header.biBitCount == 4, f"bitmap bits a pixel {header.biBitCount}")
    check(header.biCompression == 0, f"bitmap compression {header.biCompression}")
    palette = image[40:104]
    for index, rgb in enumerate(PALETTE):
        blue, green, red, reserved = palette[4 * index:4 * index + 4]
        got = red << 16 | green << 8 | blue
        check(got == rgb and reserved == 0,
              f"palette index {index}: #{got:06X} (reserved {reserved}), not #{rgb:06X}")
    colour_bits, mask_bits = image[104:616], image[616:744]
    wrong = []
    for y in range(32):
        stored_row = 31 - y  # bitmaps are stored bottom row first
        for x in range(32):
            byte = colour_bits[stored_row * 16 + x // 2]
            index = byte >> 4 if x % 2 == 0 else byte & 0x0F
            transparent = bool(mask_bits[stored_row * 4 + x // 8] & (0x80 >> (x % 8)))
            if (index, transparent) != expected_pixel(x, y):
                wrong.append(f"({x},{y}): index {index:X} transparent {transparent}, "
                             f"expected {expected_pixel(x, y)}")
    check(not wrong, f"{len(wrong)} icon pixels differ, first: {wrong[:3]}")


def check_icons(pe):
    groups = resource_entries(pe, pefile.RESOURCE_TYPE["RT_GROUP_ICON"])
    names = [entry_name(group) for group in groups]
    check(names == ["MAINICON"], f"icon groups {names}, not only MAINICON")
    icons = resource_entries(pe, pefile.RESOURCE_TYPE["RT_ICON"])
    check(len(icons) == 1, f"{len(icons)} icon images, not one")
    main = [group for group in groups if entry_name(group) == "MAINICON"]
    if not main:
        return
    group = resource_data(pe, main[0])
    reserved, kind, count = (int.from_bytes(group[i:i + 2], "little") for i in (0, 2, 4))
    check((reserved, kind, count) == (0, 1, 1), f"icon group header {reserved} {kind} {count}")
    if count < 1 or len(group) < 20:
        return
    width, height, colours, _ = group[6:10]
    planes, bits = (int.from_bytes(group[i:i + 2], "little") for i in (10, 12))
    size = int.from_bytes(group[14:18], "little")
    image_id = int.from_bytes(group[18:20], "little")
    check((width, height) == (32, 32), f"icon size {width} x {height}")
    check(colours == 16, f"icon colours {colours}")
    check((planes, bits) == (1, 4), f"icon planes {planes}, bits {bits}")
    check(size == 744, f"icon group gives {size} bytes, not 744")
    check(image_id == 1, f"icon image id {image_id}, not 1")
    images = [icon for icon in icons if icon.id == image_id]
    if check(len(images) == 1, f"no icon image {image_id}"):
        check_icon_image(resource_data(pe, images[0]))


def check_version(pe):
    fixed_parts = getattr(pe, "VS_FIXEDFILEINFO", [])
    if not check(len(fixed_parts) == 1, f"{len(fixed_parts)} version records"):
        return
    fixed = fixed_parts[0]
    version = (0x00010000, 0x0001000F)  # 1.0.1.15
    expected = {
        "Signature": 0xFEEF04BD,
        "FileVersionMS": version[0], "FileVersionLS": version[1],
        "ProductVersionMS": version[0], "ProductVersionLS": version[1],
        "FileFlagsMask": 0x3F, "FileFlags": 0,
        "FileOS": 4,  # VOS__WINDOWS32
        "FileType": 1,  # VFT_APP
        "FileSubtype": 0, "FileDateMS": 0, "FileDateLS": 0,
    }
    for field, value in expected.items():
        got = getattr(fixed, field)
        check(got == value, f"version record {field}: {got:#x}, not {value:#x}")

    string_infos = [info for infos in pe.FileInfo for info in infos
                    if info.Key == b"StringFileInfo"]
    var_infos = [info for infos in pe.FileInfo for info in infos if info.Key == b"VarFileInfo"]
    tables = [table for info in string_infos for table in info.StringTable]
    keys = [table.LangID.decode() for table in tables]
    check(keys == ["1C0904E4"], f"string tables {keys}, not only 1C0904E4")
    if tables:
        entries = [(key.decode(), value.decode()) for key, value in tables[0].entries.items()]
        names = [name for name, _ in entries]
        expected_names = [name for name, _ in STRING_TABLE]
        check(names == expected_names, f"string table entries {names}, not {expected_names}")
        values = dict(entries)
        for name, value in STRING_TABLE:
            if value is not None and name in values:
                check(values[name] == value, f"{name} is '{values[name]}', not '{value}'")

    # ValueLength 4: exactly one language and code page pair.
    translations = [(var.entry, var.ValueLength) for info in var_infos for var in info.Var]
    check(translations == [({b"Translation": "0x1c09 0x04e4"}, 4)],
          f"translations {translations}, not one of 0x1C09, 1252")


def main():
    pe = pefile.PE(sys.argv[1])
    check_icons(pe)
    check_version(pe)
    for failure in failures:
        print(f"FAIL: {failure}")
    if failures:
        return 1
    print("The program file's icon and version record are the described ones.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
