#!/usr/bin/env python3
"""Runs a console script through `brightvault --headless` and compares its output with the
expected lines. Usage:
  run_console_script.py BRIGHTVAULT SCRIPT EXPECTED WORK_DIR EXIT_CODE [OPTION...]
The script goes in on standard input, as a person piping commands would."""
import difflib
import os
import shutil
import subprocess
import sys


def main():
    exe, script, expected_file, work = sys.argv[1:5]
    expected_code = int(sys.argv[5])
    options = sys.argv[6:]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    with open(script) as stdin:
        run = subprocess.run([exe, "--headless", "--data-dir", os.path.join(work, "data"),
                              "--seed", "1", *options], stdin=stdin, capture_output=True, text=True,
                             timeout=120)
    got = run.stdout.splitlines()
    expected = open(expected_file).read().splitlines()
    if got != expected:
        diff = "\n".join(difflib.unified_diff(expected, got, "expected", "got", lineterm=""))
        sys.exit(f"output differs:\n{diff}\nstderr:\n{run.stderr}")
    if run.returncode != expected_code:
        sys.exit(f"exit code {run.returncode}, expected {expected_code}\n{run.stderr}")
    print(f"{len(got)} lines as expected")


if __name__ == "__main__":
    main()
