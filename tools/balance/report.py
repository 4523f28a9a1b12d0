#!/usr/bin/env python3
"""Tables what the plays of tools/balance/sweep.sh show.

    tools/balance/report.py OUT [NAME...]

reads OUT/NAME/*/output.txt (the playtester's JSON line) and OUT/NAME/*/data/analytics.jsonl (the
run's statistics) of every setting named, or of all of them, and prints, as Markdown tables: how
the plays ended, the map reached and the game minutes; the share of the damage of each source;
the towers, skills and builds of the won runs; and what the merchant's shop offered to the wallet.
"""

import json
import statistics
import sys
from collections import Counter, defaultdict
from pathlib import Path


def last_json(path):
    for line in reversed(path.read_text(errors="replace").splitlines()):
        line = line.strip()
        if line.startswith("{"):
            try:
                return json.loads(line)
            except json.JSONDecodeError:
                return None
    return None


def events(data):
    found = {}
    path = data / "analytics.jsonl"
    if path.exists():
        for line in path.read_text().splitlines():
            event = json.loads(line)
            found[event["event"]] = event["parameters"]
    return found


def load(folder):
    options = (folder / "options.txt").read_text().split() if (folder / "options.txt").exists() else []
    plays = []
    for play in sorted(folder.iterdir(), key=lambda p: int(p.name) if p.name.isdigit() else -1):
        if not play.is_dir() or not (play / "output.txt").exists():
            continue
        ending = last_json(play / "output.txt")
        plays.append({
            "seed": play.name,
            "ending": ending or {"result": "broken", "map": 0},
            "events": events(play / "data"),
            "options": options,
        })
    return plays


def minutes(play):
    return play["ending"].get("game_seconds", 0) / 60


def spread(values):
    if not values:
        return "-"
    return f"{min(values):.1f} / {statistics.median(values):.1f} / {max(values):.1f}"


def row(cells):
    return "| " + " | ".join(str(cell) for cell in cells) + " |"


def table(header, rows):
    lines = [row(header), row(["---"] * len(header))]
    lines += [row(cells) for cells in rows]
    return "\n".join(lines)


def outcomes(groups):
    rows = []
    for name, plays in groups.items():
        results = Counter(play["ending"]["result"] for play in plays)
        won = [play for play in plays if play["ending"]["result"] == "won"]
        lost = [play for play in plays if play["ending"]["result"] == "lost"]
        reached = Counter(play["ending"].get("map", 0) for play in lost)
        others = ", ".join(f"{k} {v}" for k, v in results.items() if k not in ("won", "lost"))
        errors = sum(1 for play in plays if play["ending"].get("errors", 0) > 0)
        rows.append([
            name, len(plays), f"{len(won)} ({100 * len(won) / max(len(plays), 1):.0f} %)",
            len(lost), reached.get(1, 0),
            " ".join(f"m{m}:{n}" for m, n in sorted(reached.items())) or "-",
            spread([minutes(p) for p in won]), spread([minutes(p) for p in plays]),
            (others or "-") + (f", {errors} with errors" if errors else ""),
        ])
    return table(["setting", "plays", "won", "lost", "lost on map 1", "maps lost on",
                  "game minutes of won runs (min / median / max)", "game minutes of all plays",
                  "other endings"], rows)


def damage_shares(play):
    sources = play["events"].get("DamageSources", {})
    dealt = {k[3:]: v for k, v in sources.items() if k.startswith("DS_") and v > 0}
    total = sum(dealt.values())
    return {k: v / total for k, v in dealt.items()} if total else {}


def damage(groups):
    rows = []
    for name, plays in groups.items():
        shares = [damage_shares(play) for play in plays]
        shares = [s for s in shares if s]
        if not shares:
            continue
        sources = sorted({k for s in shares for k in s})
        most = Counter(max(s, key=s.get) for s in shares)
        over_half = sum(1 for s in shares if max(s.values()) > 0.5)
        cells = []
        for source in sorted(sources, key=lambda k: -statistics.mean(s.get(k, 0) for s in shares)):
            mean = statistics.mean(s.get(source, 0) for s in shares)
            top = max(s.get(source, 0) for s in shares)
            cells.append(f"{source} {100 * mean:.0f} % (up to {100 * top:.0f} %, "
                         f"first in {most.get(source, 0)})")
        rows.append([name, len(shares), f"{over_half} of {len(shares)}", "; ".join(cells)])
    return table(["setting", "runs", "runs where one source dealt over half",
                  "mean share of each source (highest share in a run, runs where it came first)"],
                 rows)


def won_runs(groups):
    rows = []
    for name, plays in groups.items():
        won = [play for play in plays if play["ending"]["result"] == "won"]
        if not won:
            continue
        towers, upgrades, skills, builds = Counter(), Counter(), Counter(), Counter()
        for play in won:
            ending = play["ending"]
            towers.update({k: 1 for k in ending.get("towers_built", {})})
            upgrades.update({k: 1 for k in ending.get("tower_upgrades", {})})
            skills.update({k: 1 for k in ending.get("skill_casts", {})})
            builds[ending.get("build") or "?"] += 1
        label = lambda counts: ", ".join(f"{k} {v}" for k, v in sorted(counts.items()))
        rows.append([name, len(won), label(towers), label(skills), label(builds),
                     len(upgrades)])
    return table(["setting", "won runs", "runs with each tower type", "runs that cast each skill",
                  "runs of each build", "tower upgrade levels seen"], rows)


def builds(groups):
    # The careful campaigns only: the idle player and endless play win nothing by their build.
    tally = defaultdict(lambda: [0, 0])
    for plays in groups.values():
        for play in plays:
            if "careful" not in play["options"] or "endless" in play["options"]:
                continue
            build = play["ending"].get("build") or "?"
            tally[build][0] += 1
            tally[build][1] += play["ending"]["result"] == "won"
    return table(["build", "careful campaigns", "won"],
                 [[b, p, w] for b, (p, w) in sorted(tally.items())])


def shops(groups):
    rows = []
    for name, plays in groups.items():
        offers = [o for play in plays for o in play["ending"].get("shop_offers", [])]
        if not offers:
            continue
        some = sum(1 for o in offers if o["items"] and o["gold"] >= o["cheapest"])
        every = sum(1 for o in offers if o["items"] and o["gold"] >= o["total"])
        fair = sum(1 for o in offers
                   if o["items"] and o["cheapest"] <= o["gold"] < o["total"])
        by_map = defaultdict(list)
        for o in offers:
            by_map[o["map"]].append(o)
        per_map = "; ".join(
            f"after m{m}: gold {statistics.median(o['gold'] for o in os):.0f}, "
            f"cheapest {statistics.median(o['cheapest'] for o in os):.0f}, "
            f"all {statistics.median(o['total'] for o in os):.0f}"
            for m, os in sorted(by_map.items()))
        rows.append([name, len(offers), f"{some} ({100 * some / len(offers):.0f} %)",
                     f"{every}", f"{fair} ({100 * fair / len(offers):.0f} %)", per_map])
    return table(["setting", "shop visits", "afford something", "afford everything",
                  "something but not everything", "medians"], rows)


def endless(groups):
    rows = []
    for name, plays in groups.items():
        if not any(play["ending"].get("endless_seconds", 0) for play in plays):
            continue
        results = Counter(play["ending"]["result"] for play in plays)
        lasted = [play["ending"].get("endless_seconds", 0) / 60 for play in plays]
        rows.append([name, len(plays), ", ".join(f"{k} {v}" for k, v in results.items()),
                     spread(lasted)])
    return table(["setting", "plays", "endings", "endless minutes (min / median / max)"], rows)


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip())
        return 2
    out = Path(sys.argv[1])
    names = sys.argv[2:] or sorted(p.name for p in out.iterdir() if p.is_dir())
    groups = {name: load(out / name) for name in names}
    groups = {name: plays for name, plays in groups.items() if plays}
    for title, part in [("How the plays ended", outcomes), ("Damage by source", damage),
                        ("Won runs", won_runs), ("Builds", builds),
                        ("The merchant's shop", shops), ("Endless play", endless)]:
        text = part(groups)
        if text.count("\n") > 1:
            print(f"## {title}\n\n{text}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
