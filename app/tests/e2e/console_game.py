"""One run of the game through the headless console, driven line by line, for the end-to-end
scripts that decide what to press from what they see."""
import json
import os
import subprocess
import sys
import threading


def launch(binary, data_dir, seed, script, kill_after=None):
    """One launch fed `script` whole: the JSON lines it printed (states, recalls) and its
    console errors; with `kill_after`, SIGKILL once it has printed that many states (the script
    should then keep it going, with "seconds 1000")."""
    proc = subprocess.Popen([binary, "--headless", "--data-dir", data_dir, "--seed", str(seed),
                             "--set", "audio=false"], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    proc.stdin.write(script)
    proc.stdin.close()
    states, errors = [], []
    for line in proc.stdout:
        if line.startswith('{"error"'):
            errors.append(json.loads(line)["error"])
        elif line.startswith("{"):
            states.append(json.loads(line))
            if kill_after and len(states) == kill_after:
                proc.kill()
                break
    proc.stdout.close()
    proc.wait(timeout=60)
    return states, errors


def fail(message):
    sys.exit("FAIL: " + message)


def check(condition, message):
    if not condition:
        fail(message)


class Game:
    """`send` writes console lines; `state()` returns the console's next state line and keeps
    the other lines on the way (the console's errors) in `errors`."""

    def __init__(self, binary, data_dir, seed=None, options=()):
        args = [binary, "--headless", "--data-dir", data_dir, *options]
        if seed is not None:
            args += ["--seed", str(seed)]
        self.log_path = os.path.join(os.path.dirname(data_dir), "log.txt")
        self.log_file = open(self.log_path, "w")
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=self.log_file, text=True)
        # A start that hangs (on a FIFO, say) is ended, and then fails as an early end.
        self.watchdog = threading.Timer(120, self.proc.kill)
        self.watchdog.start()
        self.errors = []

    def send(self, *lines):
        for line in lines:
            self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def state(self):
        self.send("state")
        while True:
            line = self.proc.stdout.readline()
            if not line:
                self.watchdog.cancel()
                fail("the game ended early:\n" + self.log()[-3000:])
            if line.startswith('{"scene"'):
                return json.loads(line)
            self.errors.append(line.strip())

    def quit(self):
        self.send("quit")
        self.proc.communicate(timeout=60)
        self.watchdog.cancel()
        self.log_file.close()

    def log(self):
        self.log_file.flush()
        with open(self.log_path) as f:
            return f.read()
