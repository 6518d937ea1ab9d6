# SPDX-FileCopyrightText: 2026 The Card Shuffle developers
#
# SPDX-License-Identifier: MIT

"""The examples in docs/test-your-shuffle.md, run as a reader would paste them: each
language's program written to the file its comment names, each shell command run with the
program under test, and its output compared with the one the page shows.

    python3 examples_test.py PROGRAM PAGE LANGUAGE

LANGUAGE is python or js; exits 77 when the language's interpreter is missing.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

INTERPRETERS = {"python": "python3", "js": "node"}


def main():
    program, page, language = sys.argv[1:4]
    program = os.path.abspath(program)
    interpreter = INTERPRETERS[language]
    if shutil.which(interpreter) is None:
        print(f"{interpreter} is missing: skipped")
        return 77
    with open(page, encoding="utf-8") as file:
        text = file.read()

    code = re.search(rf"```{language}\n(.*?)```", text, re.S)
    if code is None:
        print(f"{page} has no {language} example")
        return 1
    name = re.match(r"(?:#|//) (\S+):", code.group(1))
    if name is None:
        print(f"the {language} example's first line names no file")
        return 1
    runs = [(command, output) for command, output in
            re.findall(r"```sh\n(.*?)\n```\n\n```text\n(.*?)```", text, re.S)
            if command.startswith(f"{interpreter} {name.group(1)}")]
    if len(runs) < 2:
        print(f"{page} shows {len(runs)} runs of {name.group(1)}, not the fair and the naive")
        return 1

    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, name.group(1)), "w", encoding="utf-8") as file:
            file.write(code.group(1))
        for command, shown in runs:
            # The page's command, with the program under test in place of the installed one.
            real = command.replace("card-shuffling-experiment", f"'{program}'")
            result = subprocess.run(["sh", "-c", real], cwd=folder, capture_output=True,
                                    text=True, timeout=120)
            if result.returncode != 0 or result.stdout != shown:
                failures += 1
                print(f"FAIL: {command}\nexit {result.returncode}, {result.stderr}\n"
                      f"page shows:\n{shown}\nprinted:\n{result.stdout}")
            else:
                print(f"ok: {command}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
