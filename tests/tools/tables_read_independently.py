"""Makes the shipped tables, and reads them with a reader that is not ours."""
import subprocess
import sys
import tempfile

from dbfread import DBF

FIRST_NUMBERS = [1001, 1501, 1801, 2501, *range(3001, 8000, 500)]
BROWSED = ["编号", "难度", "完成数", "最后技巧名", "已知数", "技巧数", "页数", "技巧名称", "备注"]
CELLS = [f"{row}{column}" for row in range(1, 10) for column in range(1, 10)]

with tempfile.TemporaryDirectory() as folder:
    subprocess.run([sys.argv[1] + "/qelvani-tables", folder], check=True)

    def table(number):
        return list(DBF(f"{folder}/表{number}.dbf", ignorecase=False))

    assert table(4)[3]["技巧名"] == "区块摒除法 (p35)"
    assert list(table(1)[0]) == ["xy" + cell for cell in CELLS]
    assert (table(21), table(22)) == (table(305), table(405))

    for bank, first in enumerate(FIRST_NUMBERS):
        puzzles, solves = table(301 + bank), table(401 + bank)
        assert len(puzzles) >= 100 and list(puzzles[0])[:9] == BROWSED
        assert [puzzle["编号"] for puzzle in puzzles] == list(range(first, first + len(solves)))
        for puzzle, solve in zip(puzzles, solves):
            assert puzzle["解"] == solve["解"] == 1, f"{puzzle['编号']} is not taught to its end"
            assert all(puzzle["xy" + cell] in (0, solve["x" + cell]) for cell in CELLS)
            assert sorted(solve["xy" + cell] for cell in CELLS) == list(range(1, 82))
