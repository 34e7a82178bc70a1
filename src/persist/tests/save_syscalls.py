#!/usr/bin/env python3
"""One save of the secured store, as the kernel sees it: the new file is written, flushed, renamed
over the old one, and the folder is flushed, in that order, so a power cut leaves either the old
file or the whole new one. Runs one store test under strace and reads its system calls.
Usage: save_syscalls.py TEST_BINARY GTEST_FILTER LOG
"""
import re
import subprocess
import sys

MAIN = "SecuredPlayerPrefs.json"


def calls(log):
    for line in open(log, encoding="utf-8", errors="replace"):
        m = re.match(r"^\d+\s+(\w+)\((.*)\)\s+=\s+(-?\d+)", line)
        if m:
            yield m.group(1), m.group(2), int(m.group(3))


def main():
    binary, test_filter, log = sys.argv[1:4]
    subprocess.run(["strace", "-f", "-o", log, "-e",
                    "trace=openat,open,write,fsync,fdatasync,rename,renameat,renameat2",
                    binary, f"--gtest_filter={test_filter}"], check=True,
                   stdout=subprocess.DEVNULL)
    order, fd, folder_fd = [], None, None
    for name, args, result in calls(log):
        if name in ("openat", "open") and f'{MAIN}.tmp"' in args and not order:
            fd = result
            order.append("open")
        elif fd is None:
            continue
        elif name == "write" and args.startswith(f"{fd},") and order[-1] == "open":
            order.append("write")
        elif name in ("fsync", "fdatasync") and args == str(fd) and order[-1] == "write":
            order.append("flush")
        elif name.startswith("rename") and f'{MAIN}.tmp"' in args and f'{MAIN}"' in args \
                and result == 0 and order[-1] == "flush":
            order.append("rename")
        elif name in ("openat", "open") and "O_DIRECTORY" in args and order[-1] == "rename":
            folder_fd = result
        elif name == "fsync" and folder_fd is not None and args == str(folder_fd):
            order.append("flush folder")
            break
    expected = ["open", "write", "flush", "rename", "flush folder"]
    print("save of", MAIN + ":", " -> ".join(order))
    if order != expected:
        print("expected:", " -> ".join(expected))
        return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
