#!/usr/bin/env python3
"""Each tool's --help names every option its parser knows: the options in the usage line a tool
prints for a wrong argument all appear in what `brightvault TOOL --help` prints.
Usage: tool_help_test.py BRIGHTVAULT"""
import re
import subprocess
import sys

FLAG = re.compile(r"--[a-z][a-z-]*")


def main():
    exe = sys.argv[1]
    problems = []
    for tool in ("par", "sim"):
        wrong = subprocess.run([exe, tool, "--no-such-option"], capture_output=True, text=True,
                               timeout=60)
        known = set(FLAG.findall(wrong.stderr)) - {"--no-such-option"}
        helped = subprocess.run([exe, tool, "--help"], capture_output=True, text=True, timeout=60)
        if helped.returncode != 0 or not known:
            problems.append(f"{tool}: --help exited {helped.returncode}, usage named {known}")
        missing = known - set(FLAG.findall(helped.stdout))
        if missing:
            problems.append(f"{tool} --help lacks {sorted(missing)}")
    if problems:
        sys.exit("\n".join(problems))
    print("ok: par and sim --help name every option they take")


if __name__ == "__main__":
    main()
