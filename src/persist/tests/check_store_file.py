#!/usr/bin/env python3
"""Independent reader of a store file: derives the key with hashlib, decrypts with the openssl
command line, checks the signature with hashlib and prints the entries as sorted JSON.

usage: check_store_file.py FILE SECRET DEVICE_ID SUFFIX   (exit 1 when the signature fails)
"""
import hashlib
import json
import subprocess
import sys

SIGNATURE_KEY = "secured-player-prefs-signature"


def value_text(value):
    if isinstance(value, bool):
        return "True" if value else "False"
    return str(value)


def main(path, secret, device_id, suffix):
    derived = hashlib.sha1((secret + device_id + suffix).encode("ascii", "replace")).hexdigest()
    key = derived[:16].encode("utf-16-le").hex()
    iv = derived[:8].encode("utf-16-le").hex()
    plain = subprocess.run(["openssl", "enc", "-d", "-aes-256-cbc", "-K", key, "-iv", iv, "-in", path],
                           check=True, capture_output=True).stdout
    entries = json.loads(plain.decode("utf-8"))
    stored = entries.pop(SIGNATURE_KEY)
    text = derived + "".join(k + value_text(entries[k]) for k in sorted(entries)) + derived
    if hashlib.sha1(text.encode("ascii", "replace")).hexdigest() != stored:
        print("signature mismatch")
        return 1
    print(json.dumps(entries, sort_keys=True, ensure_ascii=False))
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
