#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# A computer puzzle solved by keyboard alone under Orca, knowing the board only
# from what Orca says: prints each key, how long Orca took to say its first
# word, and the number of keys. Run inside a D-Bus session of its own:
#   dbus-run-session -- /usr/bin/python3 bench/orca_session.py build/window/lumikado
# (make orca-session does it.) Needs Xvfb, xdotool, orca and speech-dispatcher.
# LUMIKADO_LANGUAGE=en plays it in English, as LANGUAGE=en gives it.
import os, re, runpy, shutil, subprocess, sys, tempfile, time

ORCA_CHILD = "--orca-child"


def run_orca(home):
    # Orca with every spoken line also written at once, with its time.
    sys.argv = ["/usr/bin/orca", "-u", os.path.join(home, "prefs"),
                "--debug-file=" + os.path.join(home, "orca.log")]
    ns = runpy.run_path("/usr/bin/orca", run_name="orca_cli")
    ns["otherOrcas"] = lambda: []  # never touch anybody else's Orca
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
               mirror=r"([／＼])（横(\d)，縦(\d)）", slash="／", right="おめでとう"),
    "en": dict(title="Lumikado", sentence=". ", colon=": ", separator="; ", sides=["Left", "Right", "Bottom", "Top"],
               item=r"(?:column|row) (\d) ([A-E])", letters="ABCDE",
               mirror=r"(backslash|slash) at column (\d), row (\d)", slash="slash", right="Congratulations"),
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


def main(app):
    home = tempfile.mkdtemp(prefix="lumikado-orca-")
    os.makedirs(os.path.join(home, ".config/speech-dispatcher"))
    os.makedirs(os.path.join(home, "run"), mode=0o700)
    with open(os.path.join(home, ".config/speech-dispatcher/speechd.conf"), "w") as f:
        f.write('DefaultModule dummy\nAddModule "dummy" "sd_dummy" ""\nAudioOutputMethod "alsa"\n')
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config", GSETTINGS_BACKEND="memory",
               XDG_RUNTIME_DIR=home + "/run", DISPLAY=":73")
    env.pop("AT_SPI_BUS_ADDRESS", None)
    quiet = dict(stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    started = [subprocess.Popen(["Xvfb", ":73", "-screen", "0", "1280x1024x24", "-noreset"], **quiet)]
    try:
        time.sleep(1)
        started.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately",
                                         "--a11y=1"], env=env, **quiet))
        address = ""
        for _ in range(100):
            r = subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                                "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress"],
                               env=env, capture_output=True, text=True)
            if r.returncode == 0:
                address = r.stdout.strip()[2:-3]
                break
            time.sleep(0.1)
        started.append(subprocess.Popen(["/usr/libexec/at-spi2-registryd"],
                                        env=dict(env, AT_SPI_BUS_ADDRESS=address), **quiet))
        started.append(subprocess.Popen(["speech-dispatcher", "-s", "-t", "0"], env=env, **quiet))
        time.sleep(1)
        started.append(subprocess.Popen([sys.executable, __file__, ORCA_CHILD, home], env=env, **quiet))
        time.sleep(4)
        language = os.environ.get("LUMIKADO_LANGUAGE", "ja")
        started.append(subprocess.Popen([app], env=dict(env, QT_QPA_PLATFORM="xcb", LANGUAGE=language),
                                        **quiet))
        window = ""
        for _ in range(100):
            window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", SAY["title"]], env=env,
                                    capture_output=True, text=True).stdout.split()
            if window:
                break
            time.sleep(0.1)
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], env=env)
        time.sleep(2)
        log = os.path.join(home, "speech.log")
        keys = []

        def press(key):
            # Plain XTEST keys: what a keyboard sends.
            before = time.time()
            subprocess.run(["xdotool", "key", key], env=env)
            keys.append(key)
            time.sleep(1.2)
            said = [line.rstrip("\n").split(" ", 1) for line in open(log)]
            after = [(float(t), s) for t, s in said if float(t) > before]
            # Orca first echoes the key itself (a name ending in a blank); the program's answer follows.
            words = [(t, s) for t, s in after if not s.endswith(" ")]
            text = " / ".join(s for _, s in words)
            delay = "%4.0f ms" % ((words[0][0] - before) * 1000) if words else "   silent"
            print("%-12s %s  %s" % (key, delay, text[:150]))
            return text

        press("ctrl+n")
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
        print("%d keys; %s" % (len(keys), "solved" if solved else "NOT solved"))
        return 0 if solved else 1
    finally:
        for p in reversed(started):
            p.terminate()
        for p in started:
            try:
                p.wait(3)
            except subprocess.TimeoutExpired:
                p.kill()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == ORCA_CHILD:
        run_orca(sys.argv[2])
    sys.exit(main(os.path.abspath(sys.argv[1])))
