#!/usr/bin/env python3
"""Checks that the X display named by DISPLAY serves every client while
others come and go:

1. A connection that is accepted but not yet through its set-up while the
   last set-up client leaves still gets its set-up answered.
2. With the display's socket file removed (as a neighbouring server that ends
   can do), clients that come and go after it are each answered.

Ends with status 0 when both hold; otherwise says which did not.
"""
import os
import socket
import subprocess
import sys

# A set-up request: little-endian, protocol 11.0, no authorization.
SETUP = bytes([ord("l"), 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0])


def display_number():
    display = os.environ.get("DISPLAY", "")
    return int(display.lstrip(":").split(".")[0])


def connect(n):
    """Connects as libxcb does: the abstract socket, then the file."""
    for address in (f"\0/tmp/.X11-unix/X{n}", f"/tmp/.X11-unix/X{n}"):
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            s.connect(address)
            return s
        except OSError:
            s.close()
    sys.exit(f"x-client-check: cannot connect to :{n}")


def client_comes_and_goes():
    # A busy machine can keep a client for many seconds; only a server that
    # never answers runs into the limit.
    r = subprocess.run(["timeout", "60", "xdpyinfo"], capture_output=True, text=True)
    return r.returncode == 0, r.stderr.strip() or f"xdpyinfo ended with {r.returncode}"


def main():
    n = display_number()
    failures = []

    pending = connect(n)
    ok, said = client_comes_and_goes()
    if not ok:
        failures.append(f"a client beside a pending connection was not answered: {said}")
    pending.settimeout(60)
    try:
        pending.sendall(SETUP)
        reply = pending.recv(8)
        answer = "none, the server closed it" if not reply else f"status {reply[0]}"
    except OSError as e:
        reply, answer = b"", str(e)
    if reply[:1] != b"\x01":
        failures.append(f"a connection made while the last client left was not set up ({answer})")
    pending.close()

    try:
        os.unlink(f"/tmp/.X11-unix/X{n}")
    except FileNotFoundError:
        pass
    for i in range(1, 4):
        ok, said = client_comes_and_goes()
        if not ok:
            failures.append(f"client {i} after the socket file went was not answered: {said}")

    for f in failures:
        print(f"x-client-check: :{n}: {f}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
