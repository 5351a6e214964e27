"""What a kill test decides, apart from running and killing the game.

The kill script (scripts/kill-safety) runs the game, kills it and reads the store back; this
module tells it where to aim each kill and whether what the store holds afterwards keeps every
promise: nothing saved before the kill is lost, a group of saves is whole or absent, the money is
never below the last amount saved, the level and the upgrade levels never go back.

A run's standard error holds the game's marks (see --marks): "mark FRAME save N PHASE KEY KIND
VALUE" once save N is on the disk, "mark FRAME group FIRST LAST" before the marks of a transaction
of several saves, "mark FRAME phase NAME LEVEL" and "mark FRAME hold N STATE".
"""

from __future__ import annotations

import dataclasses
import re
import signal as signals
from typing import Dict, List, Optional, Sequence, Tuple

MOMENTS = ("play", "startup", "failing", "pickup", "capsule", "wheel", "purchase",
           "mid-purchase", "mid-success")
SIGNALS = {"KILL": signals.SIGKILL, "TERM": signals.SIGTERM, "INT": signals.SIGINT}


@dataclasses.dataclass(frozen=True)
class Save:
    index: int
    frame: int
    action: str  # "save" or "delete"
    phase: str
    key: str
    kind: str = ""
    value: str = ""


Store = Dict[str, Tuple[str, str]]  # key -> (kind, value)


def mark_lines(text: str) -> List[List[str]]:
    """The mark lines of a run's standard error, without a last line a kill cut short."""
    lines = text.split("\n")
    # A text ending in a new line splits into a last empty piece; anything else was cut short.
    lines = lines[:-1]
    return [line.split("\t") for line in lines if line.startswith("mark\t")]


def saves_of(text: str) -> List[Save]:
    saves = []
    for fields in mark_lines(text):
        if len(fields) >= 6 and fields[2] in ("save", "delete"):
            rest = fields[6:] + ["", ""]
            saves.append(Save(int(fields[3]), int(fields[1]), fields[2], fields[4], fields[5],
                              rest[0], rest[1]))
    return saves


def units_of(text: str) -> List[Tuple[int, int]]:
    """The transactions of several saves: their first and last save numbers."""
    return [(int(f[3]), int(f[4])) for f in mark_lines(text) if len(f) >= 5 and f[2] == "group"]


def holds_of(text: str) -> List[Tuple[int, str]]:
    return [(int(f[3]), f[4]) for f in mark_lines(text) if len(f) >= 5 and f[2] == "hold"]


def last_phase(text: str) -> Tuple[str, str]:
    phase, level = "boot", "?"
    for fields in mark_lines(text):
        if len(fields) >= 5 and fields[2] == "phase":
            phase, level = fields[3], fields[4]
    return phase, level


def unit_end(units: Sequence[Tuple[int, int]], at: int) -> int:
    """The last save of the transaction that holds save `at` (`at` itself outside one)."""
    for first, last in units:
        if first <= at <= last:
            return last
    return at


def read_store(text: str) -> Store:
    """The checker's output (KEY KIND VALUE a line; an "integrity" line is left out)."""
    store: Store = {}
    for line in text.splitlines():
        fields = line.split("\t")
        if len(fields) >= 3 and fields[0] != "integrity":
            store[fields[0]] = (fields[1], fields[2])
    return store


def write_store(store: Store) -> str:
    return "".join(f"{key}\t{kind}\t{value}\n" for key, (kind, value) in sorted(store.items()))


def store_after(state: Store, plan: Sequence[Save], count: int) -> Store:
    """The store as it is once the plan's saves up to number `count` are on it."""
    store = dict(state)
    for save in plan:
        if save.index > count:
            break
        if save.action == "save":
            store[save.key] = (save.kind, save.value)
        elif save.key == "*":
            store.clear()
        else:
            store.pop(save.key, None)
    return store


def candidates(moment: str, plan: Sequence[Save]) -> List[int]:
    """The saves a kill at `moment` may hold after (before its group's commit for mid-*)."""
    if moment == "pickup":
        return [s.index for s in plan if s.phase == "run" and s.action == "save"]
    if moment == "capsule":
        return [s.index for s in plan if s.phase == "finish" and s.action == "save"]
    if moment == "wheel":
        return [s.index for s in plan if s.phase == "wheel" and s.action == "save"]
    if moment == "mid-success":
        # The saves of the frame that wins a level (it saves the level number), but its last.
        won = {s.frame for s in plan if s.key == "LastLevel"}
        return [a.index for a, b in zip(plan, plan[1:]) if a.frame in won and b.frame == a.frame]
    if moment in ("purchase", "mid-purchase"):
        # A purchase: the saves of one shop frame that pay money.
        shop = [s for s in plan if s.phase == "shop"]
        paid = {s.frame for s in shop if s.key == "Money"}
        chosen = []
        for i, save in enumerate(shop):
            if save.frame not in paid:
                continue
            last = i + 1 == len(shop) or shop[i + 1].frame != save.frame
            if last != (moment == "mid-purchase"):
                chosen.append(save.index)
        return chosen
    return []


def choose(aims: Sequence[str], kill: int, plan: Sequence[Save],
           units: Sequence[Tuple[int, int]]) -> Tuple[str, Optional[int]]:
    """The moment of kill number `kill` (from 1) and the save to hold after, if any.

    The aims take turns; a moment the run cannot offer gives way to the next in turn. A moment
    right after a save takes the last save of a transaction; each kill of a moment takes a later
    candidate than the one before, seven on.
    """
    for turn in range(len(aims)):
        moment = aims[(kill - 1 + turn) % len(aims)]
        if moment in ("play", "startup", "failing"):
            return moment, None
        choice = candidates(moment, plan)
        if not moment.startswith("mid-"):
            choice = [at for at in choice if unit_end(units, at) == at]
        if choice:
            return moment, choice[((kill - 1) // len(aims)) * 7 % len(choice)]
    return "play", None


def signal_of(kill: int, signal_turns: Sequence[str]) -> str:
    return signal_turns[(kill - 1) % len(signal_turns)]


@dataclasses.dataclass
class Verdict:
    landed: Optional[int] = None
    losses: List[str] = dataclasses.field(default_factory=list)
    notes: List[str] = dataclasses.field(default_factory=list)
    # A purchase or a won level kept in part (counted among the losses too).
    split: str = ""


def judge(state: Store, plan: Sequence[Save], units: Sequence[Tuple[int, int]], marked_text: str,
          after: Store, hold: Optional[int], signal: str) -> Verdict:
    """Whether the store after a kill keeps the promises, against the dry run's plan."""
    verdict = Verdict()
    marked = saves_of(marked_text)
    if list(marked) != list(plan[:len(marked)]):
        verdict.notes.append("the run saved other values than its dry run")
        return verdict
    count = marked[-1].index if marked else 0
    # Marks come once a transaction is on the disk. SIGTERM and SIGINT write everything before
    # the program ends (the waiting saves of a failing run perhaps as a shorter transaction than
    # the dry run's), so the marks are the whole story. A kill may cut a transaction's marks
    # short (its own "group" line tells its end); a kill at a hold lands exactly there; a kill at
    # a time may also fall after the next commit, the dry run's next transaction, before its
    # marks.
    own_units = units_of(marked_text)
    if signal != "KILL":
        landings = [count]
    elif unit_end(own_units, count) != count:
        landings = [unit_end(own_units, count)]
    else:
        landings = [count]
        if hold is None:
            landings.append(unit_end(units, count + 1))
    for landing in landings:
        if store_after(state, plan, landing) == after:
            verdict.landed = landing
            break
    if verdict.landed is None:
        expected = store_after(state, plan, landings[0])
        differences = sorted(set(expected.items()) ^ set(after.items()))
        verdict.losses.append("the store does not hold what the game saved: " + " ".join(
            f"{key}={value}" for key, (_, value) in differences))

    upto = verdict.landed if verdict.landed is not None else count
    saved_money = None
    for save in plan:
        if save.index <= upto and save.key == "Money" and save.action == "save":
            saved_money = int(save.value)
    money = int(after.get("Money", ("int", "0"))[1])
    if saved_money is not None and money < saved_money:
        verdict.losses.append(f"money {money} is below the {saved_money} last saved")
    for key, (_, before) in state.items():
        if key == "LastLevel" or key.endswith("_Level"):
            now = int(after.get(key, ("int", "0"))[1])
            if now < int(before):
                verdict.losses.append(f"{key} went back from {before} to {now}")

    if verdict.landed is not None:
        kind, left = kept_in_part(plan, verdict.landed)
        if kind == "purchase":
            verdict.split = f"a purchase saved in part: its money paid, {left} not saved"
        elif kind == "win":
            verdict.split = f"a won level saved in part: {left} not saved"
        elif kind == "other":
            verdict.notes.append(f"the moment's saves kept in part, {left} not saved")
        if verdict.split:
            verdict.losses.append(verdict.split)
    return verdict


def kept_in_part(plan: Sequence[Save], at: int) -> Tuple[str, str]:
    """Whether save `at` ends the store inside one frame's saves: of a purchase, a won level or
    another moment ("" when it ends a frame's saves), and the keys left out."""
    by_index = {s.index: s for s in plan}
    if at not in by_index or at + 1 not in by_index or by_index[at + 1].frame != by_index[at].frame:
        return "", ""
    frame = by_index[at].frame
    same = [s for s in plan if s.frame == frame]
    paid = any(s.key == "Money" for s in same if s.index <= at)
    left = ",".join(s.key for s in same if s.index > at)
    won = any(s.key == "LastLevel" for s in same)
    # Two purchases in one frame may be kept one without the other.
    within = paid and by_index[at + 1].key != "Money"
    if won:
        return "win", left
    if by_index[at].phase == "shop" and within:
        return "purchase", left
    return "other", left


OPENED_BADLY = re.compile(r"damaged|kept in memory|could not be written")
ON_PURPOSE = "made on purpose"


def open_problems(err_text: str) -> List[str]:
    """Lines that say the store did not open whole (a failure made on purpose aside)."""
    return [line for line in err_text.splitlines()
            if OPENED_BADLY.search(line) and ON_PURPOSE not in line]


def started_at(out_text: str) -> Tuple[Optional[int], Optional[int]]:
    """The level and money of the first "level N loaded: money M" line."""
    found = re.search(r"^level (\d+) loaded: money (-?\d+)", out_text, re.MULTILINE)
    return (int(found.group(1)), int(found.group(2))) if found else (None, None)


def expected_start(state: Store) -> Tuple[int, int]:
    return int(state.get("LastLevel", ("int", "0"))[1]) + 1, int(state.get("Money", ("int", "0"))[1])
