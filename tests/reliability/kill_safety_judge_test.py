"""Tests of the kill script's decisions (scripts/kill_safety/judge.py)."""

import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "kill_safety"))
import judge  # noqa: E402

# A dry run: two pickups, a purchase of three saves as one transaction, a won level as one
# transaction in one frame, then a claim.
DRY = "".join(line + "\n" for line in [
    "mark\t10\tphase\tshop\t1",
    "mark\t12\tgroup\t1\t3",
    "mark\t12\tsave\t1\tshop\tMoney\tint\t50",
    "mark\t12\tsave\t2\tshop\tFIRE RATE\tfloat\t0.45",
    "mark\t12\tsave\t3\tshop\tFIRE RATE_Level\tint\t1",
    "mark\t20\tphase\trun\t1",
    "mark\t30\tsave\t4\trun\tMoney\tint\t55",
    "mark\t40\tsave\t5\trun\tMoney\tint\t60",
    "mark\t50\tgroup\t6\t8",
    "mark\t50\tsave\t6\tfinish\tMoney\tint\t90",
    "mark\t50\tsave\t7\twheel\tLastLevel\tint\t1",
    "mark\t50\tsave\t8\twheel\tTutorialFinished\tint\t1",
    "mark\t60\tsave\t9\twheel\tMoney\tint\t180",
])
STATE = {"Money": ("int", "100"), "FIRE RATE_Level": ("int", "0"), "LastLevel": ("int", "0")}
PLAN = judge.saves_of(DRY)
UNITS = judge.units_of(DRY)


def marks_up_to(count, dry=DRY):
    """The dry run's text as a run killed once save `count` was marked."""
    lines, kept = dry.splitlines(), []
    for line in lines:
        fields = line.split("\t")
        if fields[2] == "save" and int(fields[3]) > count:
            break
        if fields[2] == "group" and int(fields[3]) > count:
            break
        kept.append(line)
    return "".join(line + "\n" for line in kept)


class Marks(unittest.TestCase):
    def test_a_last_line_cut_short_by_the_kill_is_left_out(self):
        cut = DRY + "mark\t70\tsave\t10\twheel\tMon"
        self.assertEqual(len(judge.saves_of(cut)), 9)
        self.assertEqual(judge.saves_of(DRY)[3], judge.Save(4, 30, "save", "run", "Money", "int", "55"))

    def test_units_and_their_ends(self):
        self.assertEqual(UNITS, [(1, 3), (6, 8)])
        for at, end in [(1, 3), (2, 3), (3, 3), (4, 4), (6, 8), (9, 9)]:
            self.assertEqual(judge.unit_end(UNITS, at), end, at)

    def test_store_after_applies_saves_and_deletions_in_order(self):
        plan = judge.saves_of("mark\t1\tsave\t1\tshop\tA\tint\t1\n"
                              "mark\t1\tdelete\t2\tshop\tA\n"
                              "mark\t1\tsave\t3\tshop\tB\tint\t2\n"
                              "mark\t1\tdelete\t4\tshop\t*\n")
        for count, expected in [(0, {"Z": ("int", "9")}), (1, {"Z": ("int", "9"), "A": ("int", "1")}),
                                (2, {"Z": ("int", "9")}),
                                (3, {"Z": ("int", "9"), "B": ("int", "2")}), (4, {})]:
            self.assertEqual(judge.store_after({"Z": ("int", "9")}, plan, count), expected, count)


class Choosing(unittest.TestCase):
    def test_each_moment_aims_where_it_says(self):
        aims = list(judge.MOMENTS)
        cases = [
            ("pickup", 4), ("capsule", None), ("wheel", 8), ("purchase", 3), ("mid-purchase", 1),
            ("mid-success", 6), ("play", None), ("startup", None), ("failing", None),
        ]
        for moment, hold in cases:
            kill = aims.index(moment) + 1
            chosen = judge.choose(aims, kill, PLAN, UNITS)
            if moment == "capsule":
                # The finish save here is inside the won level's transaction: the next moment.
                self.assertEqual(chosen, ("wheel", 8))
            else:
                self.assertEqual(chosen, (moment, hold), moment)

    def test_a_moment_the_run_cannot_offer_gives_way_in_turn(self):
        no_shop = [s for s in PLAN if s.phase != "shop"]
        self.assertEqual(judge.choose(["purchase", "pickup"], 1, no_shop, UNITS), ("pickup", 4))
        self.assertEqual(judge.choose(["purchase"], 1, no_shop, UNITS), ("play", None))

    def test_later_kills_of_a_moment_take_later_candidates(self):
        self.assertEqual(judge.choose(["pickup"], 1, PLAN, UNITS), ("pickup", 4))
        self.assertEqual(judge.choose(["pickup"], 2, PLAN, UNITS), ("pickup", 5))

    def test_signals_take_turns(self):
        turns = ["KILL", "TERM", "INT"]
        self.assertEqual([judge.signal_of(k, turns) for k in range(1, 5)], ["KILL", "TERM", "INT", "KILL"])


class Judging(unittest.TestCase):
    def case(self, marked, held, hold=None, signal="KILL", state=None):
        after = judge.store_after(state or STATE, PLAN, held) if isinstance(held, int) else held
        return judge.judge(state or STATE, PLAN, UNITS, marks_up_to(marked), after, hold, signal)

    def test_stores_that_keep_the_promises(self):
        cases = [
            # name, marked, held by the store, hold, signal, landed
            ("a hold after a save", 5, 5, 5, "KILL", 5),
            ("a hold before a group's commit", 5, 5, 7, "KILL", 5),
            ("a kill at a time after the next commit", 4, 5, None, "KILL", 5),
            ("a kill at a time after the next group's commit", 5, 8, None, "KILL", 8),
            ("a kill at a time before the next commit", 5, 5, None, "KILL", 5),
            ("SIGTERM with every save written", 9, 9, None, "TERM", 9),
            ("SIGINT during start-up, before any save", 0, 0, None, "INT", 0),
        ]
        for name, marked, held, hold, signal, landed in cases:
            verdict = self.case(marked, held, hold, signal)
            self.assertEqual(verdict.landed, landed, name)
            self.assertEqual(verdict.losses, [], name)

    def test_stores_that_break_them(self):
        cases = [
            ("a marked save missing", 5, 4, None, "KILL", "does not hold"),
            ("SIGTERM that left a save unmarked", 4, 5, None, "TERM", "does not hold"),
            ("a hold with a save beyond it", 4, 5, 4, "KILL", "does not hold"),
            ("half a group", 5, {**judge.store_after(STATE, PLAN, 5), "Money": ("int", "90")},
             None, "KILL", "does not hold"),
        ]
        for name, marked, held, hold, signal, loss in cases:
            verdict = self.case(marked, held, hold, signal)
            self.assertIsNone(verdict.landed, name)
            self.assertTrue(any(loss in text for text in verdict.losses), (name, verdict.losses))

    def test_a_clean_close_that_wrote_the_waiting_saves_as_a_shorter_transaction(self):
        # The dry run wrote saves 4 to 9 as one transaction after a failure; the run stopped by
        # SIGTERM wrote 4 and 5 at its close.
        dry = DRY.replace("mark\t30\tsave\t4", "mark\t30\tgroup\t4\t9\nmark\t30\tsave\t4")
        plan, units = judge.saves_of(dry), judge.units_of(dry)
        marked = "".join(line + "\n" for line in marks_up_to(3).splitlines()) + \
            "mark\t30\tgroup\t4\t5\nmark\t30\tsave\t4\trun\tMoney\tint\t55\n" \
            "mark\t40\tsave\t5\trun\tMoney\tint\t60\n"
        after = judge.store_after(STATE, plan, 5)
        for signal in ("TERM", "INT"):
            verdict = judge.judge(STATE, plan, units, marked, after, None, signal)
            self.assertEqual((verdict.landed, verdict.losses), (5, []), signal)
        # A kill that cut the marks of a transaction short: the run's own group line tells its end.
        cut = marked.rsplit("mark\t40", 1)[0]
        verdict = judge.judge(STATE, plan, units, cut, after, None, "KILL")
        self.assertEqual((verdict.landed, verdict.losses), (5, []))

    def test_money_below_the_last_save_and_levels_going_back_are_losses(self):
        state = {**STATE, "LastLevel": ("int", "3")}
        after = {**judge.store_after(state, PLAN, 5), "Money": ("int", "10"),
                 "LastLevel": ("int", "2")}
        verdict = judge.judge(state, PLAN, UNITS, marks_up_to(5), after, 5, "KILL")
        self.assertIn("money 10 is below the 60 last saved", verdict.losses)
        self.assertIn("LastLevel went back from 3 to 2", verdict.losses)

    def test_a_moment_kept_in_part_without_its_group(self):
        # The same saves without the transactions: a kill between them keeps a part.
        dry = "".join(line + "\n" for line in DRY.splitlines() if "\tgroup\t" not in line)
        plan = judge.saves_of(dry)
        for marked, split in [(1, "a purchase saved in part"), (6, "a won level saved in part")]:
            after = judge.store_after(STATE, plan, marked)
            verdict = judge.judge(STATE, plan, [], marks_up_to(marked, dry), after, marked, "KILL")
            self.assertTrue(verdict.split.startswith(split), (marked, verdict.split))

    def test_a_run_that_saved_other_values_than_its_dry_run_is_not_judged(self):
        other = marks_up_to(4).replace("Money\tint\t55", "Money\tint\t56")
        verdict = judge.judge(STATE, PLAN, UNITS, other, judge.store_after(STATE, PLAN, 4), 4, "KILL")
        self.assertEqual(verdict.notes, ["the run saved other values than its dry run"])


class Opening(unittest.TestCase):
    def test_open_problems_leave_out_failures_made_on_purpose(self):
        err = "\n".join([
            "[error] Preferences file x is damaged or not the game's (y); moved it",
            "[error] Preferences: saves 3 to 3 could not be written (database or disk is full (a "
            "failure made on purpose)); the game keeps them",
            "[error] Preferences: saves 5 to 9 could not be written (disk I/O error)",
            "[info] assets: a",
        ])
        self.assertEqual(len(judge.open_problems(err)), 2)

    def test_the_start_against_the_store(self):
        self.assertEqual(judge.started_at("x\nlevel 4 loaded: money 130\nlevel 5 loaded: money 9\n"),
                         (4, 130))
        self.assertEqual(judge.started_at("nothing"), (None, None))
        self.assertEqual(judge.expected_start({"LastLevel": ("int", "3"), "Money": ("int", "130")}),
                         (4, 130))
        self.assertEqual(judge.expected_start({}), (1, 0))


if __name__ == "__main__":
    unittest.main()
