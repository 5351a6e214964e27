"""The kill script's decisions as a command: python3 scripts/kill_safety COMMAND ...

  choose AIMS KILL DRY_ERR            prints "MOMENT HOLD" (HOLD "-" for a kill at a time)
  signal TURNS KILL                   prints the signal of kill number KILL (KILL, TERM or INT)
  judge STATE DRY_ERR KILL_ERR CHECK HOLD SIGNAL NEW_STATE
                                      prints "landed N" (or "landed ?"), then "LOSS: ...",
                                      "split: ..." and "note: ..." lines; writes the store as
                                      it now is to NEW_STATE
  opened ERR                          prints the lines saying the store did not open whole
  started STATE OUT                   prints "LOSS: ..." when the run did not start from STATE
"""

import sys

sys.dont_write_bytecode = True
import judge  # noqa: E402


def read(path: str) -> str:
    with open(path, encoding="utf-8", errors="replace") as file:
        return file.read()


def main(args):
    command = args[0]
    if command == "choose":
        aims, kill, dry = args[1].split(","), int(args[2]), read(args[3])
        moment, hold = judge.choose(aims, kill, judge.saves_of(dry), judge.units_of(dry))
        print(moment, "-" if hold is None else hold)
    elif command == "signal":
        print(judge.signal_of(int(args[2]), args[1].split(",")))
    elif command == "judge":
        state = judge.read_store(read(args[1]))
        dry = read(args[2])
        after = judge.read_store(read(args[4]))
        hold = None if args[5] == "-" else int(args[5])
        verdict = judge.judge(state, judge.saves_of(dry), judge.units_of(dry), read(args[3]),
                              after, hold, args[6])
        print("landed", "?" if verdict.landed is None else verdict.landed)
        for loss in verdict.losses:
            print("LOSS:", loss)
        if verdict.split:
            print("split:", "purchase" if verdict.split.startswith("a purchase") else "win")
        for note in verdict.notes:
            print("note:", note)
        with open(args[7], "w", encoding="utf-8") as out:
            out.write(judge.write_store(after))
    elif command == "opened":
        for line in judge.open_problems(read(args[1])):
            print(line)
    elif command == "started":
        level, money = judge.started_at(read(args[2]))
        expected = judge.expected_start(judge.read_store(read(args[1])))
        if (level, money) != expected:
            print(f"LOSS: the game started at level {level} with money {money}, the store holds "
                  f"level {expected[0]} with money {expected[1]}")
        print("level", level)
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
