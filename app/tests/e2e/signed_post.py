"""The game server's signed protocol from Python, for the end-to-end tests' independent clients:
the fields get "time", "nonce" and "hash", an HMAC-SHA256 over the path and every field, each
framed by its length in bytes, the fields in byte order of their names."""
import hashlib
import hmac
import secrets
import time


def framed(text):
    data = text.encode()
    return str(len(data)).encode() + b":" + data


def signed_fields(path, fields, secret):
    """`fields` (a dict, kept in its order) with time, nonce and hash added."""
    signed = dict(fields, time=str(int(time.time())), nonce=secrets.token_hex(16))
    text = framed(path) + b"".join(
        framed(name) + framed(signed[name]) for name in sorted(signed, key=str.encode))
    signed["hash"] = hmac.new(secret.encode(), text, hashlib.sha256).hexdigest()
    return signed


def read_secret(path):
    """The first line of a secret file, as the server keeps its hmac_secret beside its
    database."""
    with open(path) as f:
        return f.readline().strip()
