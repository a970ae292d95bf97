#!/usr/bin/env python3
"""Fails when a source file does not compile alone.

The build compiles a target's files in batches, each batch one compiler run: a file that uses
what it does not include still builds while a file before it in its batch includes that, and
stops the build once another batch size, or a file added, leaves it alone. This check runs the
compiler on every file by itself, as a batch of one does, checking syntax and types only.

usage: compile_alone.py <compile_commands.json of a build configured without batches>
"""

import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def check(entry):
    """Compiles one file alone; gives its name and what the compiler said when it failed."""
    command = shlex.split(entry["command"])
    output = command.index("-o")
    del command[output : output + 2]
    command[command.index("-c")] = "-fsyntax-only"
    run = subprocess.run(command, cwd=entry["directory"], capture_output=True, text=True)
    return entry["file"], run.stderr if run.returncode else None


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.split("\n\n")[-1].strip())
    with open(sys.argv[1]) as commands:
        entries = json.load(commands)
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        failed = [(file, said) for file, said in pool.map(check, entries) if said is not None]
    for file, said in failed:
        print(f"{file} does not compile alone:\n{said}")
    print(f"{len(entries) - len(failed)} of {len(entries)} source files compile alone")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
