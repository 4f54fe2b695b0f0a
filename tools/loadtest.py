#!/usr/bin/env python3
"""Runs test programs of a build as many copies at once beside busy loops.

A test that holds only on an idle machine fails here: each chosen test of the
build's CTest list runs as N copies at the same time (through
tests/run-isolated.sh, as ctest runs it, so each copy has its own home and
temporary files), while M busy loops keep the processors occupied. The tests
run one after another; the busy loops run from the first to the last.

    tools/loadtest.py [--build DIR] [-n N] [-m M] [--rounds R]
                      [-R REGEX] [-L REGEX] [-E REGEX] [NAME...]

NAME is a test name of the build (tst_macroplay, desktop_keyRemap, ...);
without NAME, -R or -L every test of the build runs. For each test and round
the script prints how many copies passed and, for each copy that failed, the
lines that say why (Qt Test's FAIL! and its location, sanitizer reports,
ctest-like timeouts). Every copy's whole output is kept in the log folder.
The exit status is 1 when any copy failed.
"""

import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
ISOLATED = os.path.join(SOURCE, "tests", "run-isolated.sh")

# Lines of a failed copy's output that say why it failed.
WHY = re.compile(
    r"FAIL!|XPASS|Loc: \[|^\s+(Actual|Expected)|QFATAL|QWARN.*(Fatal|timed out)"
    r"|ERROR: (AddressSanitizer|LeakSanitizer)|WARNING: ThreadSanitizer|SUMMARY: "
    r"|runtime error:|^Totals:|did not|failed|Segmentation|Aborted"
)


def ctest_tests(build):
    out = subprocess.run(
        ["ctest", "--show-only=json-v1"], cwd=build, check=True, capture_output=True, text=True
    ).stdout
    tests = []
    for t in json.loads(out)["tests"]:
        props = {p["name"]: p["value"] for p in t.get("properties", [])}
        labels = props.get("LABELS", [])
        tests.append(
            {
                "name": t["name"],
                "command": t["command"],
                "labels": labels if isinstance(labels, list) else [labels],
                "timeout": float(props.get("TIMEOUT", 1500)),
                "cwd": props.get("WORKING_DIRECTORY", build),
                "env": props.get("ENVIRONMENT", []),
                "skip_code": props.get("SKIP_RETURN_CODE"),
            }
        )
    return tests


def copy_command(test, build, copy_dir):
    """The test's command for one copy: through run-isolated.sh, and with any
    output folder of the build tree (an argument that names no file there)
    made the copy's own, so copies do not write over each other."""
    command = list(test["command"])
    for i, arg in enumerate(command[1:], start=1):
        if arg.startswith(build + os.sep) and not os.path.isfile(arg):
            command[i] = os.path.join(copy_dir, "out", os.path.relpath(arg, build))
    if os.path.basename(command[0]) != "run-isolated.sh":
        command = [ISOLATED] + command
    return command


def run_copy(test, build, log_dir, round_no, copy_no, timeout):
    copy_dir = os.path.join(log_dir, "%s.r%d.c%d" % (test["name"], round_no, copy_no))
    os.makedirs(copy_dir, exist_ok=True)
    env = dict(os.environ)
    for entry in test["env"]:
        key, _, value = entry.partition("=")
        env[key] = value
    log_path = os.path.join(copy_dir, "output.log")
    started = time.monotonic()
    with open(log_path, "wb") as log:
        proc = subprocess.Popen(
            copy_command(test, build, copy_dir),
            cwd=test["cwd"],
            env=env,
            stdin=subprocess.DEVNULL,
            stdout=log,
            stderr=subprocess.STDOUT,
            start_new_session=True,
        )
        timed_out = False
        try:
            status = proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            timed_out = True
            os.killpg(proc.pid, signal.SIGKILL)
            status = proc.wait()
    seconds = time.monotonic() - started
    skipped = test["skip_code"] is not None and status == test["skip_code"]
    passed = status == 0 or skipped
    if passed:
        shutil.rmtree(os.path.join(copy_dir, "out"), ignore_errors=True)
    return {
        "copy": copy_no,
        "passed": passed,
        "skipped": skipped,
        "status": status,
        "timed_out": timed_out,
        "seconds": seconds,
        "log": log_path,
    }


def why(result, limit):
    with open(result["log"], errors="replace") as f:
        lines = f.read().splitlines()
    picked = [line for line in lines if WHY.search(line)]
    if not picked:
        picked = lines[-limit:]
    return picked[:limit]


def start_busy(count):
    return [
        subprocess.Popen(["sh", "-c", "while :; do :; done"], start_new_session=True)
        for _ in range(count)
    ]


def stop_busy(loops):
    for p in loops:
        try:
            os.killpg(p.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        p.wait()


def main():
    parser = argparse.ArgumentParser(
        description="Run test programs as N copies at once beside M busy loops."
    )
    parser.add_argument("names", nargs="*", help="test names (default: every test of the build)")
    parser.add_argument("--build", default=os.path.join(SOURCE, "build", "test"))
    parser.add_argument("-n", "--copies", type=int, default=16)
    parser.add_argument("-m", "--busy", type=int, default=8)
    parser.add_argument("--rounds", type=int, default=1)
    parser.add_argument("-R", dest="regex", help="run the tests whose name matches")
    parser.add_argument("-E", dest="exclude", help="leave out the tests whose name matches")
    parser.add_argument("-L", dest="label", help="run the tests with a label that matches")
    parser.add_argument(
        "--timeout",
        type=float,
        help="seconds a copy may take (default: the test's own ctest TIMEOUT)",
    )
    parser.add_argument("--logs", help="folder for the copies' output (default: a new one in /tmp)")
    parser.add_argument("--lines", type=int, default=25, help="lines shown per failed copy")
    args = parser.parse_args()

    build = os.path.abspath(args.build)
    tests = ctest_tests(build)
    known = {t["name"] for t in tests}
    unknown = [n for n in args.names if n not in known]
    if unknown:
        sys.exit("loadtest: no such test in %s: %s" % (build, " ".join(unknown)))
    chosen = [
        t
        for t in tests
        if (not args.names or t["name"] in args.names)
        and (not args.regex or re.search(args.regex, t["name"]))
        and (not args.exclude or not re.search(args.exclude, t["name"]))
        and (not args.label or any(re.search(args.label, l) for l in t["labels"]))
    ]
    if not chosen:
        sys.exit("loadtest: no test chosen")
    log_dir = args.logs or tempfile.mkdtemp(prefix="tavrin-loadtest.")
    os.makedirs(log_dir, exist_ok=True)
    print(
        "loadtest: %d test(s), %d copies at once beside %d busy loop(s), %d round(s); logs in %s"
        % (len(chosen), args.copies, args.busy, args.rounds, log_dir),
        flush=True,
    )

    loops = start_busy(args.busy)
    totals = {"copies": 0, "passed": 0}
    failed_tests = []
    try:
        for test in chosen:
            timeout = args.timeout or test["timeout"]
            for round_no in range(1, args.rounds + 1):
                with ThreadPoolExecutor(max_workers=args.copies) as pool:
                    results = list(
                        pool.map(
                            lambda c: run_copy(test, build, log_dir, round_no, c, timeout),
                            range(1, args.copies + 1),
                        )
                    )
                passed = sum(r["passed"] for r in results)
                skipped = sum(r["skipped"] for r in results)
                longest = max(r["seconds"] for r in results)
                totals["copies"] += len(results)
                totals["passed"] += passed
                label = test["name"] + (" round %d" % round_no if args.rounds > 1 else "")
                print(
                    "%s: %d of %d passed%s (longest %.1f s)"
                    % (label, passed, len(results), ", %d skipped" % skipped if skipped else "", longest),
                    flush=True,
                )
                for r in results:
                    if r["passed"]:
                        continue
                    state = (
                        "timed out after %.0f s" % timeout
                        if r["timed_out"]
                        else "exit status %d" % r["status"]
                    )
                    print("  copy %d: %s, %s" % (r["copy"], state, r["log"]))
                    for line in why(r, args.lines):
                        print("    " + line)
                if passed < len(results):
                    failed_tests.append(label)
    except KeyboardInterrupt:
        print("loadtest: interrupted")
        return 130
    finally:
        stop_busy(loops)
    print(
        "loadtest: %d of %d copies passed%s"
        % (
            totals["passed"],
            totals["copies"],
            "; failed: " + ", ".join(failed_tests) if failed_tests else "",
        )
    )
    return 1 if failed_tests else 0


if __name__ == "__main__":
    sys.exit(main())
