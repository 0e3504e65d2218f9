#!/usr/bin/env python3
"""Kill trials: the headless game plays on one data folder (earning, spending,
buying furniture and pets, changing looks) and is killed with SIGKILL at a
random moment, often right after a write it acknowledged on its event stream.
The store and the look files are then checked against the last acknowledged
events; the next trial restarts the game on the same folder.

    kill_trials.py N BINARY

Prints: trials=N corrupt=C lost=L and exits non-zero unless both are 0.
"""
import json
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def catalogue():
    def rows(name, key):
        with open(os.path.join(ROOT, "content", "data", name)) as f:
            return json.load(f)[key]
    pets = rows("PetData.json", "listPet")
    furniture = [r["id"] for r in rows("FurnitureData.json", "listFurniture")]
    pads = [r["id"] for r in rows("PadData.json", "PadList")]
    return pets, furniture, pads


def script(rng, pets, furniture, pads, state):
    """A random session: (command, key written, value written) per line."""
    lines = [("wait-until screen HomeUI 60", None, None)]
    coins, hearts = state.get("NumCoin", 0), state.get("NumHeart", 0)
    for _ in range(rng.randint(5, 40)):
        kind = rng.random()
        if kind < 0.3:
            coins = max(0, coins + rng.randint(-30, 60))
            lines.append((f"set-pref NumCoin {coins}", "NumCoin", coins))
        elif kind < 0.5:
            hearts = max(0, hearts + rng.randint(-5, 10))
            lines.append((f"set-pref NumHeart {hearts}", "NumHeart", hearts))
        elif kind < 0.65:
            fid = rng.choice(furniture)
            lines.append((f"set-pref {fid} 1", fid, 1))
        elif kind < 0.75:
            pet = rng.choice(pets)
            lines.append((f"set-pref {pet['id']} 1", pet["id"], 1))
        else:
            pet = rng.choice(pets)
            skin = pet["skin"]["skinName"]
            pad = rng.choice(pads)
            lines.append((f"set-look {skin} {pad}", "look:" + skin, pad))
        if rng.random() < 0.5:
            lines.append((f"wait 0.{rng.randint(1, 9)}", None, None))
    lines.append(("quit", None, None))
    return lines


def stored(data_dir):
    """The store's values and the look files, or (None, reason) when damaged."""
    path = os.path.join(data_dir, "prefs.sqlite")
    values = {}
    if os.path.exists(path):
        try:
            db = sqlite3.connect(path)
            check = db.execute("PRAGMA integrity_check").fetchone()[0]
            if check != "ok":
                return None, "integrity check: " + check
            values = dict(db.execute("SELECT key, value FROM prefs").fetchall())
            db.close()
        except sqlite3.Error as e:
            return None, "store unreadable: " + str(e)
    for name in os.listdir(data_dir):
        if name.endswith(".txt"):
            with open(os.path.join(data_dir, name), "rb") as f:
                text = f.read()
            try:
                look = json.loads(text)
                values["look:" + name[:-4]] = look["skinPad"]
                assert look["skinName"] == name[:-4]
            except (ValueError, KeyError, AssertionError):
                return None, f"look file {name} damaged: {text[:80]!r}"
    return values, ""


def trial(binary, data_dir, rng, pets, furniture, pads, state):
    """One run killed at a random moment; returns (acknowledged, pending)."""
    lines = script(rng, pets, furniture, pads, state)
    writes = [(k, v) for _, k, v in lines if k]
    kill_after = rng.randint(0, len(writes))  # acknowledged writes before the kill
    delay = 0 if rng.random() < 0.5 else rng.uniform(0, 0.05)
    game = subprocess.Popen(
        [binary, "--headless", "--seed", str(rng.randint(1, 10**6)), "--data-dir", data_dir,
         "--script", "-", "--events", "-"],
        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    game.stdin.write("".join(cmd + "\n" for cmd, _, _ in lines))
    game.stdin.close()
    timer = None
    if kill_after == 0:  # killed before its first write: while it loads, or later
        timer = threading.Timer(rng.uniform(0, 3), game.send_signal, [signal.SIGKILL])
        timer.start()
    acknowledged = {}
    seen = 0  # script writes acknowledged so far, in order
    for raw in game.stdout:
        try:
            event = json.loads(raw)
        except ValueError:
            continue
        if event.get("kind") == "pref":
            key, value = event["key"], event["value"]
        elif event.get("kind") == "look":
            key, value = "look:" + event["skinName"], event["skinPad"]
        else:
            continue
        acknowledged[key] = value
        if seen < len(writes) and writes[seen][:2] == (key, value):
            seen += 1
            if seen == kill_after and timer is None:
                timer = threading.Timer(delay, game.send_signal, [signal.SIGKILL])
                timer.start()
    game.wait()
    if timer:
        timer.cancel()
    # The one write that may have been under way when the game died.
    in_flight = writes[seen][:2] if seen < len(writes) else None
    return acknowledged, in_flight, game.returncode == -signal.SIGKILL


def main():
    if len(sys.argv) != 3 or not sys.argv[1].isdigit():
        sys.exit("usage: kill_trials.py N BINARY")
    trials, binary = int(sys.argv[1]), sys.argv[2]
    rng = random.Random(int(os.environ.get("PH_KILL_SEED", "1")))
    pets, furniture, pads = catalogue()
    corrupt = lost = writes = kills = 0
    with tempfile.TemporaryDirectory() as data_dir:
        state = {}
        for n in range(trials):
            acknowledged, in_flight, killed = trial(binary, data_dir, rng, pets, furniture, pads, state)
            writes += len(acknowledged)
            kills += killed
            values, problem = stored(data_dir)
            if values is None:
                corrupt += 1
                print(f"trial {n + 1}: {problem}", file=sys.stderr)
                break
            # Every acknowledged write is on disk, or the write after it to the
            # same key that the game was making when it died.
            for key, value in acknowledged.items():
                if values.get(key) != value and in_flight != (key, values.get(key)):
                    lost += 1
                    print(f"trial {n + 1}: {key} acknowledged {value}, stored {values.get(key)}", file=sys.stderr)
            state = values
    print(f"{kills} of the runs killed, {writes} acknowledged writes checked", file=sys.stderr)
    print(f"trials={trials} corrupt={corrupt} lost={lost}")
    sys.exit(0 if corrupt == 0 and lost == 0 else 1)


if __name__ == "__main__":
    main()
