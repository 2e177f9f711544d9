"""Other scripts parse what the audit prints, so its shape is pinned here."""
import json
import subprocess
import sys
import tempfile

PUZZLE = "2......7.1...29.......4.8.....9...1..5.......987..4.2..26......5..3...8.....7.3.9"
SOLUTION = "293856471148729635765143892432985716651237948987614523326498157579361284814572369"


def audit(command, lines=None, *options):
    with tempfile.NamedTemporaryFile("w") as file:
        print(*lines or [], sep="\n", file=file, flush=True)
        arguments = [sys.argv[1] + "/qelvani-audit", command, *([file.name] if lines else []), *options]
        return subprocess.run(arguments, capture_output=True, encoding="utf-8")


def objects(result):
    assert result.returncode == 0, result.stderr
    return [json.loads(line) for line in result.stdout.splitlines()]


row = objects(audit("list"))[3]
assert row == {"order": 4, "module": "程序14", "args": [0, 0], "on": True, "name": "区块摒除法 (p35)"}, row

solved, broken = objects(audit("solve", [PUZZLE, f"{PUZZLE} {PUZZLE} 129"]))
assert list(solved) == ["puzzle", "outcome", "grid", "grade", "us", "steps"], solved
assert (solved["puzzle"], solved["outcome"], solved["grid"]) == (PUZZLE, "solved", SOLUTION), solved
assert list(solved["steps"][0]) == ["module", "name", "struck", "us"], solved
assert broken["outcome"] != "solved", broken

(found,) = objects(audit("probe", [PUZZLE], "--first", "--only", "程序14,程序09"))
assert found == {"puzzle": PUZZLE, **{key: solved["steps"][0][key] for key in ("module", "name", "struck")}}

assert audit("check", [PUZZLE], "--shuffle", "2").stdout.endswith("3 puzzles, 0 faults\n")
for bad in (PUZZLE[1:], f"{PUZZLE} {PUZZLE} 120", f"{PUZZLE} 123"):
    result = audit("solve", [PUZZLE, bad])
    assert result.returncode == 2 and "line 2" in result.stderr, result
