#!/usr/bin/env python3
"""Writes the emoji catalogue's C++ table from the Unicode Character Database.

Reads emoji-data.txt (the Emoji, Emoji_Presentation and Emoji_Modifier_Base properties) and
UnicodeData.txt (character names) and writes one .cpp file with every code point that has the
Emoji property and a name, in code-point order, with its display name and lower-case name
already made, plus the ranges of Emoji_Modifier_Base.

usage: generate-emoji-catalogue.py EMOJI_DATA UNICODE_DATA OUTPUT
"""

import sys


def read_properties(path):
    props = {"Emoji": set(), "Emoji_Presentation": set(), "Emoji_Modifier_Base": set()}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            codes, prop = (part.strip() for part in line.split(";")[:2])
            if prop not in props:
                continue
            if ".." in codes:
                first, last = (int(c, 16) for c in codes.split(".."))
            else:
                first = last = int(codes, 16)
            props[prop].update(range(first, last + 1))
    return props


def read_names(path):
    names = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.split(";")
            if len(fields) < 2 or fields[1].startswith("<"):
                continue
            names[int(fields[0], 16)] = fields[1]
    return names


def display_name(name):
    pieces = name.lower().replace("-", " ").split(" ")
    return " ".join(p[:1].upper() + p[1:] for p in pieces if p)


def ranges(codes):
    out = []
    for c in sorted(codes):
        if out and out[-1][1] == c - 1:
            out[-1][1] = c
        else:
            out.append([c, c])
    return out


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    props = read_properties(sys.argv[1])
    names = read_names(sys.argv[2])
    rows = []
    for code in sorted(props["Emoji"]):
        if code not in names:
            continue
        shown = display_name(names[code])
        presentation = "true" if code in props["Emoji_Presentation"] else "false"
        rows.append(f"    {{0x{code:X}, {presentation}, {c_string(shown)}, {c_string(shown.lower())}}},")
    bases = [f"    {{0x{a:X}, 0x{b:X}}}," for a, b in ranges(props["Emoji_Modifier_Base"])]

    text = "\n".join([
        "// Generated at build time by scripts/generate-emoji-catalogue.py from the Unicode",
        "// Character Database; do not edit.",
        '#include "core/calc/EmojiData.h"',
        "",
        "namespace pelko::EmojiData {",
        "",
        "const Record kRecords[] = {",
        *rows,
        "};",
        "const std::size_t kRecordCount = sizeof(kRecords) / sizeof(kRecords[0]);",
        "",
        "const Range kModifierBases[] = {",
        *bases,
        "};",
        "const std::size_t kModifierBaseCount = sizeof(kModifierBases) / sizeof(kModifierBases[0]);",
        "",
        "} // namespace pelko::EmojiData",
        "",
    ])
    with open(sys.argv[3], "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
