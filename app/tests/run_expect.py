#!/usr/bin/env python3
"""Runs a command and checks both its exit code and its output, which CTest's regular
expressions alone cannot do (a test that passes on a regex ignores the exit code).
Usage: run_expect.py CODE MUST_MATCH MUST_NOT_MATCH -- COMMAND...
"""
import re
import subprocess
import sys


def main():
    code, must, must_not = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    command = sys.argv[sys.argv.index("--") + 1:]
    run = subprocess.run(command, capture_output=True, text=True, timeout=170)
    out = run.stdout + run.stderr
    problems = []
    if run.returncode != code:
        problems.append(f"exit code {run.returncode}, expected {code}")
    if not re.search(must, out, re.S):
        problems.append(f"no match for {must!r}")
    if must_not and re.search(must_not, out, re.S):
        problems.append(f"a match for {must_not!r}")
    if problems:
        sys.exit("; ".join(problems) + "\n" + out[-3000:])


if __name__ == "__main__":
    main()
