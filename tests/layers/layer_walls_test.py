"""Builds each layer probe: a wall_ probe must fail because its header is not found, a through_
probe must build."""
import subprocess
import sys

cmake, build, probes = sys.argv[1], sys.argv[2], sys.argv[3:]
failures = []
for probe in probes:
    result = subprocess.run([cmake, "--build", build, "--target", probe], capture_output=True,
                            text=True, timeout=240)
    said = result.stdout + result.stderr
    if probe.startswith("wall_"):
        if result.returncode == 0:
            failures.append(f"{probe}: built, though its include crosses a wall")
        elif "No such file or directory" not in said:
            failures.append(f"{probe}: failed for another reason than a header not found:\n{said}")
    elif result.returncode != 0:
        failures.append(f"{probe}: did not build:\n{said}")
for failure in failures:
    print(failure)
print(f"{len(probes) - len(failures)} of {len(probes)} probes as expected")
sys.exit(1 if failures else 0)
