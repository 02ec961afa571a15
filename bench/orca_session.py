#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# A computer puzzle solved by keyboard alone under Orca, knowing the board only
# from what Orca says: prints each key, how long Orca took to say its first
# word, and the number of keys. Run inside a D-Bus session of its own:
#   dbus-run-session --config-file=tests/support/session_bus.conf -- \
#       /usr/bin/python3 bench/orca_session.py build/window/lumikado
# (make orca-session does it.) Needs Xvfb, xdotool, orca and speech-dispatcher.
# LUMIKADO_LANGUAGE=en plays it in English, as LANGUAGE=en gives it.
# LUMIKADO_BOX_TRIALS=N plays only the box of Ctrl+M, answered 300 ms after
# the key, in N runs of the program, and prints in how many it was heard
# before the answer.
import os, re, runpy, shutil, subprocess, sys, tempfile, time

ORCA_CHILD = "--orca-child"


def run_orca(home):
    # Orca with every spoken line also written at once, with its time.
    sys.argv = ["/usr/bin/orca", "-u", os.path.join(home, "prefs"),
                "--debug-file=" + os.path.join(home, "orca.log")]
    ns = runpy.run_path("/usr/bin/orca", run_name="orca_cli")
    # Never touch anybody else's Orca, nor refuse to start beside one. The
    # dictionary run_path returns is a copy: the function main calls is
    # looked up in main's own globals.
    ns["main"].__globals__["otherOrcas"] = lambda: []
    from orca import debug
    out = open(os.path.join(home, "speech.log"), "a", buffering=1)
    plain = debug.println

    def println(level, text="", timestamp=False):
        if str(text).startswith("SPEECH OUTPUT: '"):
            out.write("%.6f %s\n" % (time.time(), str(text)[16:].split("'")[0]))
        return plain(level, text, timestamp)

    debug.println = println
    sys.exit(ns["main"]())


# The lines of sight, as the rules say: squares 1..8, lookouts round them,
# left, right, bottom and top.
SIDES = [[((0, i), (1, 0)) for i in range(1, 9)], [((9, i), (-1, 0)) for i in range(1, 9)],
         [((j, 0), (0, 1)) for j in range(1, 9)], [((j, 9), (0, -1)) for j in range(1, 9)]]
LOOKOUTS = [l for side in SIDES for l in side]
PERSONS = "ＡＢＣＤＥ"

# What the game says, in each language: F4 as sentences of "side：item，item",
# F5 as mirrors with their squares, and the box of a right answer.
SPEECH = {
    "ja": dict(title="ルミカド", sentence="。", colon="：", separator="，", sides=["左", "右", "下", "上"],
               item=r"[横縦](\d) ([ＡＢＣＤＥ])", letters=PERSONS,
               mirror=r"([／＼])（横(\d)，縦(\d)）", slash="／", right="おめでとう",
               make="アルファベットや鏡をセットしましょう", later="のぞき窓は", finished="誰かに解かせましょう",
               person_a="Ａ", slash_button="／", done="終", how_to_play="ルミカドの遊び方",
               rules_start="盤の８×８ますは鏡の国です", menus="メニュー", about="論理パズルです",
               techniques="誰も見えない視線：何も見えないのぞき窓の視線の上には", crossings="視線の交わり：",
               open_code="問題コード", zoomed="拡大率 125%", normal="拡大率 100%", not_a_code="ルミカドの問題コードではありません",
               placed_at=r"([ＡＢＣＤＥ])は（横(\d)，縦(\d)）にいます", all_placed="全員置きました",
               daily="今日の問題（", days="最近30日の今日の問題", unfinished="途中", help_first="説明",
               resume="前回の続きから"),
    "en": dict(title="Lumikado", sentence=". ", colon=": ", separator="; ", sides=["Left", "Right", "Bottom", "Top"],
               item=r"(?:column|row) (\d) ([A-E])", letters="ABCDE",
               mirror=r"(backslash|slash) at column (\d), row (\d)", slash="slash", right="Congratulations",
               make="Place the five people and any number of mirrors", later="lookouts are filled in once",
               finished="let somebody solve it", person_a="Person A", slash_button="Slash mirror",
               done="Done", how_to_play="Rules and Keys", rules_start="The 8 × 8 squares of the board",
               techniques="Lines That See Nobody. Nobody stands anywhere", crossings="Crossings. A person",
               menus="Menu commands", about="A logic puzzle", open_code="Puzzle code",
               zoomed="Zoom: 125%", normal="Zoom: 100%",
               not_a_code="This is not a Lumikado puzzle code",
               placed_at=r"([A-E]) (?:must be|belongs) at column (\d), row (\d)", all_placed="Everyone is placed",
               daily="The puzzle of the day for", days="Puzzles of the Day, Last 30 Days", unfinished="unfinished",
               help_first="How to Play", resume="Welcome back"),
}
SAY = SPEECH[os.environ.get("LUMIKADO_LANGUAGE", "ja")]


def seen(board):
    out = []
    for (x, y), (dx, dy) in LOOKOUTS:
        x, y, who = x + dx, y + dy, None
        while 1 <= x <= 8 and 1 <= y <= 8:
            c = board.get((x, y))
            if c is not None and c in PERSONS:
                who = c
                break
            if c == "／":
                dx, dy = dy, dx
            elif c == "＼":
                dx, dy = -dy, -dx
            x, y = x + dx, y + dy
        out.append(who)
    return out


def heard_lookouts(said):
    wanted = [None] * 32
    for part in said.split(SAY["sentence"].strip()):
        if SAY["colon"] not in part:
            continue
        side, items = part.split(SAY["colon"], 1)
        side = side.split()[-1]  # after Orca's "notification"
        first = SAY["sides"].index(side) * 8
        for item in items.split(SAY["separator"].strip()):
            m = re.fullmatch(SAY["item"], item.strip())
            if m:
                wanted[first + int(m.group(1)) - 1] = PERSONS[SAY["letters"].index(m.group(2))]
    return wanted


def deduce(mirrors, wanted):
    free = [(x, y) for x in range(1, 9) for y in range(1, 9) if (x, y) not in mirrors]
    candidates = []
    for p in PERSONS:
        fits = []
        for sq in free:
            alone = seen({**mirrors, sq: p})
            if all(w != p or a == p for w, a in zip(wanted, alone)):
                fits.append(sq)
        candidates.append(fits)

    def place(k, board, at):
        if k == 5:
            return at if seen(board) == wanted else None
        for sq in candidates[k]:
            if sq not in board:
                found = place(k + 1, {**board, sq: PERSONS[k]}, at + [sq])
                if found:
                    return found
        return None

    return place(0, dict(mirrors), [])


HERE = os.path.dirname(os.path.abspath(__file__))


class Started:
    """A process started elsewhere, ended as a Popen is."""

    def __init__(self, pid):
        self.pid = pid

    def terminate(self):
        try:
            os.kill(self.pid, 15)
        except ProcessLookupError:
            pass

    def kill(self):
        try:
            os.kill(self.pid, 9)
        except ProcessLookupError:
            pass

    def wait(self, timeout):
        end = time.time() + timeout
        while time.time() < end:
            try:
                os.kill(self.pid, 0)
            except ProcessLookupError:
                return
            time.sleep(0.05)
        raise subprocess.TimeoutExpired("Xvfb", timeout)


def wait_for_owner(env, bus, name):
    # Asked of the bus itself, so that asking starts nothing.
    for _ in range(200):
        r = subprocess.run(["gdbus", "call", bus, "--dest", "org.freedesktop.DBus", "--object-path",
                            "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.NameHasOwner", name],
                           env=env, capture_output=True, text=True)
        if r.stdout.strip() == "(true,)":
            return
        time.sleep(0.05)
    raise SystemExit("nobody took " + name)


def main(app):
    home = tempfile.mkdtemp(prefix="lumikado-orca-")
    os.makedirs(os.path.join(home, ".config/speech-dispatcher"))
    os.makedirs(os.path.join(home, "run"), mode=0o700)
    with open(os.path.join(home, ".config/speech-dispatcher/speechd.conf"), "w") as f:
        f.write('DefaultModule dummy\nAddModule "dummy" "sd_dummy" ""\nAudioOutputMethod "alsa"\n')
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config", GSETTINGS_BACKEND="memory",
               XDG_RUNTIME_DIR=home + "/run")
    env.pop("AT_SPI_BUS_ADDRESS", None)
    quiet = dict(stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # The first free display from LUMIKADO_TEST_DISPLAY_FIRST up, or the lowest free one.
    display, server = subprocess.run(["bash", os.path.join(HERE, "../tests/support/start_xvfb.sh"),
                                      "1280x1024x24"], capture_output=True, text=True,
                                     check=True).stdout.split()
    env["DISPLAY"] = ":" + display
    started = [Started(int(server))]
    try:
        started.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately",
                                         "--a11y=1"], env=env, **quiet))
        # Asked for only once the launcher owns its name (asking earlier would
        # start the desktop's launcher, without assistive technologies on).
        wait_for_owner(env, "--session", "org.a11y.Bus")
        address = subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                                  "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress"],
                                 env=env, capture_output=True, text=True).stdout.strip()[2:-3]
        started.append(subprocess.Popen(["/usr/libexec/at-spi2-registryd"],
                                        env=dict(env, AT_SPI_BUS_ADDRESS=address), **quiet))
        wait_for_owner(env, "--address=" + address, "org.a11y.atspi.Registry")
        started.append(subprocess.Popen(["speech-dispatcher", "-s", "-t", "0"], env=env, **quiet))
        time.sleep(1)
        started.append(subprocess.Popen([sys.executable, __file__, ORCA_CHILD, home], env=env, **quiet))
        time.sleep(4)
        language = os.environ.get("LUMIKADO_LANGUAGE", "ja")

        def start_program(state=None):
            # Each run from the start, not resuming the last one's game,
            # unless it is given the last one's state.
            state = state or tempfile.mkdtemp(dir=home)
            program = subprocess.Popen([app], env=dict(env, QT_QPA_PLATFORM="xcb", LANGUAGE=language,
                                                       XDG_STATE_HOME=state), **quiet)
            window = ""
            for _ in range(300):
                window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", SAY["title"]],
                                        env=env, capture_output=True, text=True).stdout.split()
                if window:
                    break
                time.sleep(0.1)
            subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], env=env)
            time.sleep(2)
            return program, state

        program, state = start_program()
        started.append(program)
        log = os.path.join(home, "speech.log")
        keys = []

        delays = []

        def press(key, wait=1.2):
            # Plain XTEST keys: what a keyboard sends.
            before = time.time()
            subprocess.run(["xdotool", "key", key], env=env)
            keys.append(key)
            time.sleep(wait)
            words = heard_since(before)
            text = " / ".join(s for _, s in words)
            if words:
                delays.append((key, (words[0][0] - before) * 1000))
                delay = "%4.0f ms" % delays[-1][1]
            else:
                delays.append((key, None))
                delay = "   silent"
            print("%-12s %s  %s" % (key, delay, text[:150]))
            return text

        def heard_since(moment):
            said = []
            for line in open(log):
                stamp, _, words = line.rstrip("\n").partition(" ")
                try:
                    said.append((float(stamp), words))
                except ValueError:  # a spoken line that goes on over a line break
                    if said:
                        said[-1] = (said[-1][0], said[-1][1] + " " + line.strip())
            after = [(t, s) for t, s in said if t > moment]
            # Orca first echoes the key itself (a name ending in a blank); the program's answer follows.
            return [(t, s) for t, s in after if not s.endswith(" ")]

        trials = int(os.environ.get("LUMIKADO_BOX_TRIALS", "0"))
        if trials:
            heard = 0
            for trial in range(trials):
                if trial:
                    started.append(start_program()[0])
                # A puzzle being solved, three people placed, as a player leaves it.
                press("ctrl+n", wait=0.6)
                for key in ["1", "1", "shift+a", "2", "2", "shift+b", "3", "3", "shift+c"]:
                    press(key, wait=0.4)
                asked = time.time()
                press("ctrl+m", wait=0.3)
                answered = time.time()
                press("Return")
                heard += any(SAY["make"] in s for t, s in heard_since(asked) if t < answered)
                program = started.pop()
                program.terminate()
                program.wait(5)
            print("the box of ctrl+m was heard before Return in %d of %d trials" % (heard, trials))
            return 0 if heard == trials else 1

        # A computer puzzle, its lookouts asked for as soon as it is heard.
        press("ctrl+n", wait=0.6)
        lookouts = heard_lookouts(press("F4"))
        mirrors = {(int(x), int(y)): "／" if m == SAY["slash"] else "＼"
                   for m, x, y in re.findall(SAY["mirror"], press("F5"))}
        at = deduce(mirrors, lookouts)
        for k, (x, y) in enumerate(at):
            press(str(x))
            press(str(y))
            press("shift+" + "abcde"[k])
        verdict = press("ctrl+k")
        press("Return")
        solved = SAY["right"] in verdict

        # An easy puzzle solved by hints alone (Game -> Difficulty -> Easy, past
        # the Puzzle of the Day, Make a Puzzle, the disabled Stop Making and
        # Restart): the board is known only from the hints' words, and whom
        # they show is placed. The level brings its puzzle at once.
        for key in ["F10", "Down", "Down", "Down", "Down", "Down", "Right", "Down", "Return"]:
            press(key, wait=0.6)
        press("ctrl+n", wait=0.6)
        placed = set()
        for _ in range(300):
            said = press("ctrl+h", wait=0.8)
            if SAY["all_placed"] in said:
                break
            for letter, x, y in re.findall(SAY["placed_at"], said):
                k = SAY["letters"].index(letter)
                if k not in placed:
                    placed.add(k)
                    press(x)
                    press(y)
                    press("shift+" + "abcde"[k])
        by_hints = SAY["right"] in press("ctrl+k")
        press("Return")
        print("the easy puzzle %s" % ("was solved by hints alone" if by_hints else "was NOT solved by hints"))

        # Another easy puzzle solved by the explanation's steps alone: Check ->
        # Explain the Solution, the menu's last item, read step by step; whom
        # a step places is placed once the window is closed.
        press("ctrl+n")
        for key in ["F10", "Right", "Right"]:
            press(key, wait=0.6)
        press("Up", wait=0.6)
        opened = press("Return")
        count = re.search(r"List with (\d+) items", opened)
        steps = [opened] + [press("Down", wait=0.8) for _ in range(int(count.group(1)) - 1 if count else 0)]
        press("Escape")
        standing = {}
        for said in steps:
            for letter, x, y in re.findall(SAY["placed_at"], said):
                standing.setdefault(SAY["letters"].index(letter), (x, y))
        for k, (x, y) in sorted(standing.items()):
            press(x)
            press(y)
            press("shift+" + "abcde"[k])
        by_steps = len(standing) == 5 and SAY["right"] in press("ctrl+k")
        press("Return")
        print("the next %s, in %d steps" % (
            "was solved by the explanation alone" if by_steps else "was NOT solved by the explanation", len(steps)))

        # A puzzle made: its box answered 300 ms after the key, as soon as it starts.
        asked = time.time()
        press("ctrl+m", wait=0.3)
        answered = time.time()
        press("Return")
        box_heard = any(SAY["make"] in s for t, s in heard_since(asked) if t < answered)
        print("the box of ctrl+m %s" % ("was heard" if box_heard else "was NOT heard"))
        later = SAY["later"] in press("F4")
        for k, (x, y) in enumerate([(1, 1), (2, 4), (5, 6), (4, 6), (7, 8)]):
            press(str(x))
            press(str(y))
            press("shift+" + "abcde"[k])
        # The side buttons by the names a voice says.
        buttons = SAY["person_a"] in press("Tab")
        for _ in range(4):
            press("Tab")
        buttons = SAY["slash_button"] in press("Tab") and buttons
        press("shift+Tab")
        for _ in range(5):
            press("shift+Tab")
        buttons = SAY["done"] in press("shift+Tab") and buttons
        finished = SAY["finished"] in press("space")
        press("Return")
        press("F4")

        # How to Play, read whole by Tab; then About, from the Help menu's last item.
        opened = press("ctrl+question")
        how_to_play = SAY["how_to_play"] in opened and SAY["rules_start"] in opened
        press("Tab")
        press("Tab")
        how_to_play = SAY["menus"] in press("Tab") and how_to_play
        press("Escape")
        # Left from the Game menu opens Help on its first item, which is heard.
        press("F10", wait=0.6)
        beside = SAY["help_first"] in press("Left", wait=0.6)
        press("Up", wait=0.6)
        about = SAY["about"] in press("Return")
        press("Return")
        # Help -> Solving Techniques, the item above About: each rule read whole.
        press("F10", wait=0.6)
        press("Left", wait=0.6)
        press("Up", wait=0.6)
        press("Up", wait=0.6)
        techniques = SAY["techniques"] in press("Return")
        techniques = SAY["crossings"] in press("Down") and techniques
        press("Escape")
        # A code that cannot be opened: the dialog says why, and stays.
        dialog = SAY["open_code"] in press("ctrl+o")
        subprocess.run(["xdotool", "type", "hello"], env=env)
        dialog = SAY["not_a_code"] in press("Return") and dialog
        press("Escape")
        # The whole window a step larger, and back: each size is heard.
        zoom = SAY["zoomed"] in press("ctrl+plus")
        zoom = SAY["normal"] in press("ctrl+0") and zoom
        # Game -> Puzzle of the Day, the item under New Puzzle; then Game ->
        # Statistics, two above it, read by Tab down to the last days.
        press("F10", wait=0.6)
        press("Down", wait=0.6)
        press("Down", wait=0.6)
        daily = SAY["daily"] in press("Return")
        press("F10", wait=0.6)
        press("Up", wait=0.6)
        press("Up", wait=0.6)
        press("Return")
        for _ in range(9):
            press("Tab", wait=0.6)
        said = press("Tab")
        days = SAY["days"] in said and SAY["unfinished"] in said
        # Enter on Close closes it, and the board is heard again.
        for _ in range(3):
            press("Tab", wait=0.6)
        days = SAY["title"] in press("Return") and days
        # Quit, and start again on what was kept: the resume sentence is heard.
        subprocess.run(["xdotool", "key", "ctrl+q"], env=env)
        program.wait(10)
        again = time.time()
        program, _ = start_program(state)
        started.append(program)
        time.sleep(2)
        resumed = any(SAY["resume"] in s for _, s in heard_since(again))
        print("side buttons %s; How to Play %s; About %s; Solving Techniques %s; a bad code %s; zoom %s; "
              "puzzle of the day %s; last days %s; the menu beside %s; the resume sentence %s" % (
                  "named" if buttons else "NOT named", "read" if how_to_play else "NOT read",
                  "read" if about else "NOT read", "read" if techniques else "NOT read",
                  "explained" if dialog else "NOT explained", "heard" if zoom else "NOT heard",
                  "heard" if daily else "NOT heard", "read" if days else "NOT read",
                  "heard" if beside else "NOT heard", "heard" if resumed else "NOT heard"))

        slow = [(k, d) for k, d in delays if d is None or d > 300]
        print("%d keys; %s; slowest first word %.0f ms%s" % (
            len(keys), "solved" if solved else "NOT solved",
            max(d for _, d in delays if d is not None),
            "; over 300 ms or silent: " + ", ".join(k for k, _ in slow) if slow else ""))
        return 0 if solved and by_hints and by_steps and box_heard and later and finished and buttons and how_to_play and about \
            and techniques and dialog and zoom and daily and days and beside and resumed and not slow else 1
    finally:
        for p in reversed(started):
            p.terminate()
        for p in started:
            try:
                p.wait(3)
            except subprocess.TimeoutExpired:
                p.kill()
        if os.environ.get("LUMIKADO_ORCA_KEEP"):
            print("Orca's log: " + os.path.join(home, "orca.log"))
        else:
            shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == ORCA_CHILD:
        run_orca(sys.argv[2])
    sys.exit(main(os.path.abspath(sys.argv[1])))
