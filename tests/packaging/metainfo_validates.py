#!/usr/bin/env python3
"""The AppStream metainfo as appstreamcli validates it offline: no error and no warning, apart from
the missing homepage. The project has no homepage, and a made-up address would send software
centres nowhere; AppStream 1.0 warns of the absence, older validators say nothing.

Usage: metainfo_validates.py METAINFO
"""

import subprocess
import sys

# Issues that are not the metainfo's fault, each with the reason.
ACCEPTED = {"url-homepage-missing": "the project has no homepage"}


def issues(report):
    """(tag, severity) of each issue in appstreamcli's YAML report."""
    found = []
    for line in report.splitlines():
        stripped = line.strip()
        if stripped.startswith("- tag:"):
            found.append([stripped.split(":", 1)[1].strip(), None])
        elif stripped.startswith("severity:") and found:
            found[-1][1] = stripped.split(":", 1)[1].strip()
    return [tuple(issue) for issue in found]


def main():
    (metainfo,) = sys.argv[1:]
    result = subprocess.run(["appstreamcli", "validate", "--no-net", "--format=yaml", metainfo],
                            capture_output=True, text=True, timeout=60)
    report = result.stdout + result.stderr
    print(report)
    if "Passed:" not in report:
        sys.exit(f"appstreamcli gave no report (status {result.returncode})")
    failing = [(tag, severity) for tag, severity in issues(report)
               if severity in ("error", "warning") and tag not in ACCEPTED]
    for tag, severity in failing:
        print(f"FAILED: {severity} {tag}")
    for tag, severity in issues(report):
        if tag in ACCEPTED and severity in ("error", "warning"):
            print(f"accepted: {severity} {tag}, as {ACCEPTED[tag]}")
    sys.exit(1 if failing else 0)


if __name__ == "__main__":
    main()
