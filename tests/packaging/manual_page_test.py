#!/usr/bin/env python3
"""The manual page's keys are the README's key table: the same keys, in the same order, each with
the same meaning, so that neither can change without the other.

Usage: manual_page_test.py README MANUAL_PAGE
"""

import re
import sys


def readme_keys(path):
    """(keys, meaning) of each row of the table headed "Keys and mouse"."""
    rows = []
    with open(path, encoding="utf-8") as readme:
        in_table = False
        for line in readme:
            if line.startswith("| Keys and mouse |"):
                in_table = True
            elif in_table and not line.startswith("|"):
                break
            elif in_table and not line.startswith("| ---"):
                keys, meaning = [cell.strip() for cell in line.strip().strip("|").split("|")]
                rows.append((keys.replace("`", ""), meaning.replace("▸", ">")))
    return rows


def page_keys(path):
    """(keys, meaning) of each tagged paragraph of the section KEYS AND MOUSE."""
    with open(path, encoding="utf-8") as page:
        text = page.read()
    section = text.split(".SH KEYS AND MOUSE\n", 1)[1].split("\n.SH ", 1)[0]
    rows = []
    for entry in section.split(".TP\n")[1:]:
        lines = entry.split("\n.PP\n")[0].strip().split("\n")
        meaning = " ".join(lines[1:]).replace("\\(->", ">").replace("\\&...", "\u2026").replace("\\(de", "\u00b0").rstrip(".")
        rows.append((lines[0], re.sub(r"\s+", " ", meaning)))
    return rows


def main():
    readme, page = sys.argv[1:]
    expected, found = readme_keys(readme), page_keys(page)
    if not expected:
        sys.exit(f"no key table found in {readme}")
    if expected != found:
        for want, got in zip(expected, found):
            if want != got:
                print(f"README: {want}\npage:   {got}")
        print(f"{len(expected)} rows in the README, {len(found)} in the manual page")
        sys.exit(1)
    print(f"{len(found)} keys agree")


if __name__ == "__main__":
    main()
