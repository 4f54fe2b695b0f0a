#!/usr/bin/env python3
"""Stands in for Xvfb or weston in the tests of the test display's start, and
fails its first start in a chosen way; later starts run the real server.

    faulty-x-server.py xvfb|weston <the server's arguments>

TAVRIN_FAULT says how the first start fails:
  refuse  names a display number, which it holds, and refuses every client;
  end     names a display number and ends at once;
  never   ends at once with a message, at every start.
TAVRIN_FAULT_COUNT names a file that counts the starts.

Xvfb names its number on the descriptor given with -displayfd; weston writes
"xserver listening on display :<n>" to its output.
"""
import os
import signal
import socket
import sys

REAL = {"xvfb": "Xvfb", "weston": "weston"}


def count_start(path):
    try:
        with open(path) as f:
            n = int(f.read().strip() or 0)
    except FileNotFoundError:
        n = 0
    n += 1
    with open(path, "w") as f:
        f.write(f"{n}\n")
    return n


def hold_free_number():
    """Binds the abstract socket of the first free display number without
    listening on it: the number is taken, and a client is refused."""
    for n in range(0, 1000):
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            s.bind(f"\0/tmp/.X11-unix/X{n}")
            return n, s
        except OSError:
            s.close()
    sys.exit("faulty-x-server: no free display number")


def name_number(kind, args, n):
    if kind == "xvfb":
        fd = int(args[args.index("-displayfd") + 1])
        os.write(fd, f"{n}\n".encode())
    else:
        print(f"xserver listening on display :{n}", flush=True)


def main():
    kind, args = sys.argv[1], sys.argv[2:]
    fault = os.environ.get("TAVRIN_FAULT", "")
    start = count_start(os.environ["TAVRIN_FAULT_COUNT"])
    if fault == "never":
        sys.exit(f"faulty-x-server: start {start} of {REAL[kind]} fails (a fault made for the test)")
    if start > 1 or fault not in ("refuse", "end"):
        os.execvp(REAL[kind], [REAL[kind]] + args)
    n, held = hold_free_number()
    name_number(kind, args, n)
    print(f"faulty-x-server: start {start} named :{n} and {fault}s", file=sys.stderr, flush=True)
    if fault == "refuse":
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
        while True:
            signal.pause()
    held.close()


if __name__ == "__main__":
    main()
