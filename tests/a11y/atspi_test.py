#!/usr/bin/python3
"""The real window as a screen reader meets it: a private X server, a private D-Bus
session bus and the AT-SPI bus, the program on the xcb platform, and its accessible
tree read through pyatspi. Keys go in through the AT-SPI registry (XTest), as a user's
would. Every wait polls against a generous deadline, for slow machines; anything that
cannot start fails the test with a message that says what."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

DEADLINE = 60.0  # seconds any one expected change may take
PROGRAM = sys.argv[1] if len(sys.argv) > 1 else ""

FAILURES = []


def fail(message):
    sys.exit("FAIL: " + message)


def check(condition, message):
    if not condition:
        FAILURES.append(message)
        print("FAIL: " + message, flush=True)


def wait_for(what, probe, deadline=DEADLINE):
    """Polls probe() until it returns something true; fails with `what` at the deadline."""
    end = time.monotonic() + deadline
    last_error = None
    while time.monotonic() < end:
        try:
            value = probe()
            if value:
                return value
        except Exception as error:  # the tree may change under a walk
            last_error = error
        time.sleep(0.1)
    fail("timed out waiting for %s%s" % (what, " (%s)" % last_error if last_error else ""))


def tool(name, *candidates):
    for path in (shutil.which(name),) + candidates:
        if path and os.access(path, os.X_OK):
            return path
    fail("%s is missing: install the Debian packages of scripts/lib.sh" % name)


class Session:
    """Xvfb, the session bus and the AT-SPI bus, ended in the reverse order."""

    def __init__(self):
        self.processes = []
        self.folder = tempfile.mkdtemp(prefix="torvik-a11y-")

    def start(self, argv, **options):
        process = subprocess.Popen(argv, **options)
        self.processes.append(process)
        return process

    def read_line(self, process, what):
        line = wait_for(what, lambda: process.stdout.readline())
        return line.decode().strip()

    def open(self):
        xvfb = tool("Xvfb")
        xvfb_process = self.start([xvfb, "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                  stdout=subprocess.PIPE)
        os.environ["DISPLAY"] = ":" + self.read_line(xvfb_process, "Xvfb to report its display")

        dbus = tool("dbus-daemon")
        bus = self.start([dbus, "--session", "--nofork", "--print-address=1",
                          "--address=unix:dir=" + self.folder], stdout=subprocess.PIPE)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.read_line(bus, "the D-Bus session bus to start")
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        os.environ["XDG_RUNTIME_DIR"] = self.folder

        launcher = tool("at-spi-bus-launcher", "/usr/libexec/at-spi-bus-launcher",
                        "/usr/lib/at-spi2-core/at-spi-bus-launcher")
        self.start([launcher, "--launch-immediately"])
        send = tool("dbus-send")
        wait_for("the AT-SPI bus to register on the session bus", lambda: subprocess.run(
            [send, "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            capture_output=True).returncode == 0)

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
        shutil.rmtree(self.folder, ignore_errors=True)


# --- the accessible tree -------------------------------------------------------------

def walk(node):
    yield node
    if node.getRole() == pyatspi.ROLE_LIST:
        return  # a list's items: hundreds of calls, nothing checked there
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(root, role, name=None):
    for node in walk(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def needed(root, role, name):
    found = find(root, role, name) or wait_for("%s named %r" % (pyatspi.Atspi.role_get_name(role), name), lambda: (
        root.clearCache(), find(root, role, name))[1], deadline=DEADLINE / 2)
    return found


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def has_state(node, state):
    node.clearCache()  # no event loop runs here to keep libatspi's cached states fresh
    return node.getState().contains(state)


KEYSYMS = {"Tab": 0xFF09, "Return": 0xFF0D, "BackSpace": 0xFF08, "Up": 0xFF52, "Down": 0xFF54,
           "Page_Up": 0xFF55, "Page_Down": 0xFF56, "space": 0x20}


def names_heard(what, act, expected, deadline=DEADLINE):
    """The accessible-name changes the bus carries while act() runs, until one is `expected`."""
    from gi.repository import GLib
    heard = []
    listener = lambda event: heard.append(event.source.name if event.source is not None else "")
    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
    try:
        act()
        end = time.monotonic() + deadline
        while expected not in heard and time.monotonic() < end:
            GLib.MainContext.default().iteration(False)
            time.sleep(0.01)
    finally:
        pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-name")
    check(expected in heard, "%s: the name %r is announced (heard %s)" % (what, expected, heard))


def press(*keys):
    for key in keys:
        pyatspi.Registry.generateKeyboardEvent(KEYSYMS[key], None, pyatspi.KEY_SYM)
        time.sleep(0.05)


def type_text(text):
    for character in text:
        pyatspi.Registry.generateKeyboardEvent(ord(character), None, pyatspi.KEY_SYM)
        time.sleep(0.05)


def focus(node):
    """Gives node the focus: through AT-SPI where Qt offers it, else with Tab."""
    if has_state(node, pyatspi.STATE_FOCUSED):
        return
    node.queryComponent().grabFocus()
    end = time.monotonic() + 3.0
    while time.monotonic() < end:
        if has_state(node, pyatspi.STATE_FOCUSED):
            return
        time.sleep(0.1)
    for _ in range(20):  # lists offer no focus action: Tab round to them
        press("Tab")
        try:
            wait_for("", lambda: has_state(node, pyatspi.STATE_FOCUSED), deadline=2.0)
            return
        except SystemExit:
            pass
    fail("cannot give the focus to %r" % node.name)


def show_page(frame, caption, shown):
    """Brings a page to the front; `shown` is a control of it."""
    needed(frame, pyatspi.ROLE_PAGE_TAB, caption).queryAction().doAction(0)
    wait_for("page %r in front" % caption, lambda: has_state(shown, pyatspi.STATE_SHOWING))


def tab_cycle(candidates, presses=16):
    """The candidates that Tab gives the focus to, in order, over `presses` presses."""
    visited = []
    for _ in range(presses):
        before = [c for c in candidates if has_state(c[1], pyatspi.STATE_FOCUSED)]
        press("Tab")
        now = wait_for("the focus to move on Tab", lambda: [c for c in candidates if has_state(c[1], pyatspi.STATE_FOCUSED)
                                                             and c not in before] or None, deadline=5.0 + DEADLINE / 4)
        visited.append(now[0][0])
    return visited


def tab_cycle_or_empty(candidates, presses=16):
    try:
        return tab_cycle(candidates, presses)
    except SystemExit as error:
        check(False, str(error))
        return []


# --- the checks ----------------------------------------------------------------------

def check_window(app):
    frame = needed(app, pyatspi.ROLE_FRAME, "Torvik Kalkulator")
    wait_for("the main window to show", lambda: has_state(frame, pyatspi.STATE_SHOWING))
    # It opens with the focus on the CPU page's first stop, the chosen vendor.
    amd = needed(frame, pyatspi.ROLE_RADIO_BUTTON, "AMD")
    wait_for("the focus on AMD at start", lambda: has_state(amd, pyatspi.STATE_FOCUSED))

    # Options: radio buttons, one chosen in each group.
    for name, chosen in [("AMD", True), ("Intel", False), ("VIA", False), ("Merk Heatsink Fan", True),
                         ("Heatsink Fan Custom", False), ("Temperatur CPU kondisi default", False)]:
        option = find(frame, pyatspi.ROLE_RADIO_BUTTON, name)
        check(option is not None, "option %r is a radio button" % name)
        if option is not None:
            check(has_state(option, pyatspi.STATE_CHECKED) == chosen, "option %r checked is %s" % (name, chosen))
    check(find(frame, pyatspi.ROLE_CHECK_BOX) is None, "no check boxes")

    check(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Tentang Torvik Kalkulator") is not None,
          '"?" is named "Tentang Torvik Kalkulator"')

    # A wattage through the keyboard: model 0 at 1200 MHz and 1.85 V is 56.9 W.
    combo = needed(frame, pyatspi.ROLE_COMBO_BOX, "Tipe")
    focus(combo)
    press("Down")
    frequency = needed(frame, pyatspi.ROLE_TEXT, "Frekuensi Overclock")
    focus(frequency)
    type_text("1200")
    voltage = needed(frame, pyatspi.ROLE_TEXT, "Voltase Overclock")
    focus(voltage)
    type_text("1.85")
    press("Return")

    def result(caption):
        for node in walk(frame):
            if node.getRole() == pyatspi.ROLE_LABEL and node.name == caption:
                try:
                    return node, text_of(node)
                except NotImplementedError:
                    continue  # the caption label itself
        return None

    wattage = wait_for("the result \"Wattage Overclock\"", lambda: (result("Wattage Overclock") or (0, ""))[1])
    check(wattage == "56.9 watt", 'WattOC reads "56.9 watt", not %r' % wattage)
    for caption, pattern in [("Frekuensi Default", r"\d+ MHz"), ("Voltase Default", r"[\d.]+ volt"),
                             ("Wattage Default", r"[\d.]+ watt")]:
        found = result(caption)
        check(found is not None and re.fullmatch(pattern, found[1]),
              "result %r reads %s, not %r" % (caption, pattern, found and found[1]))
    for caption in ["Temperatur CPU (overclock)", "Jenis Kompresor", "Motor Kompresor", "Displacement",
                    "Panjang Kapiler"]:
        found = result(caption)
        check(found is not None and found[1] == "", "result %r is there and empty" % caption)

    # The list keeps its caption as its name with a model picked.
    combo.clearCache()
    check(combo.name == "Tipe", "the list is named 'Tipe' with a model picked, not %r" % combo.name)

    # Tab reaches every input of the CPU page, a group as one stop, then its results with a value,
    # then the footer from left to right: the menu of its buttons, then "?".
    footer_names = ["Lainnya", "Tentang Torvik Kalkulator"]
    footer = [(name, needed(frame, pyatspi.ROLE_PUSH_BUTTON, name)) for name in footer_names]
    cpu_inputs = [(name, needed(frame, role, name)) for role, name in [
        (pyatspi.ROLE_RADIO_BUTTON, "AMD"), (pyatspi.ROLE_COMBO_BOX, "Tipe"), (pyatspi.ROLE_PUSH_BUTTON, "Prosesor lain"),
        (pyatspi.ROLE_TEXT, "Frekuensi Overclock"), (pyatspi.ROLE_TEXT, "Voltase Overclock"),
        (pyatspi.ROLE_PUSH_BUTTON, "HITUNG")]] + footer
    results = ["Frekuensi Default", "Voltase Default", "Wattage Default", "Wattage Overclock"]
    cpu_inputs[6:6] = [(caption, result(caption)[0]) for caption in results]
    focus(cpu_inputs[0][1])
    visited = tab_cycle_or_empty(cpu_inputs, presses=9 + len(footer))
    check(visited == ["Tipe", "Prosesor lain", "Frekuensi Overclock", "Voltase Overclock", "HITUNG"] + results +
          footer_names,
          "Tab on the CPU page visits %s" % visited)

    # A copy's word on the status line reaches a screen reader as a change of the line's name.
    # The footer's buttons stand in the menu of "Lainnya"; the button itself is pressed here.
    copy_button = needed(frame, pyatspi.ROLE_PUSH_BUTTON, "Salin ringkasan")

    def pick_copy():
        copy_button.queryAction().doAction(0)
    names_heard("Salin ringkasan", pick_copy, "Ringkasan disalin")
    wait_for("the main window to stay active, with no message box",
             lambda: has_state(frame, pyatspi.STATE_ACTIVE) and find(app, pyatspi.ROLE_ALERT) is None)

    # The arrow keys choose within a group.
    focus(cpu_inputs[0][1])
    press("Down")
    intel = find(frame, pyatspi.ROLE_RADIO_BUTTON, "Intel")
    wait_for("Down to choose Intel", lambda: has_state(intel, pyatspi.STATE_CHECKED))
    check(has_state(intel, pyatspi.STATE_FOCUSED), "Intel has the focus after Down")
    press("Up")
    wait_for("Up to choose AMD again", lambda: has_state(cpu_inputs[0][1], pyatspi.STATE_CHECKED))

    by_brand = needed(frame, pyatspi.ROLE_RADIO_BUTTON, "Merk Heatsink Fan")
    show_page(frame, "Heatsink Fan", by_brand)
    focus(by_brand)
    press("Down")  # Cek2: the typed °C/W
    custom = find(frame, pyatspi.ROLE_RADIO_BUTTON, "Heatsink Fan Custom")
    wait_for("Down to choose Heatsink Fan Custom", lambda: has_state(custom, pyatspi.STATE_CHECKED))
    heatsink_inputs = [(name, needed(frame, role, name)) for role, name in [
        (pyatspi.ROLE_RADIO_BUTTON, "Heatsink Fan Custom"), (pyatspi.ROLE_TEXT, "Heatsink Fan Custom"),
        (pyatspi.ROLE_TEXT, "Temperatur ruang / case")]] + footer
    visited = tab_cycle_or_empty(heatsink_inputs, presses=2 + len(footer))
    check(visited == ["Heatsink Fan Custom", "Temperatur ruang / case"] + footer_names,
          "Tab on the Heatsink Fan page visits %s" % visited)

    refrigerant = needed(frame, pyatspi.ROLE_COMBO_BOX, "Jenis Refrigeran")
    show_page(frame, "Phase Cooling", refrigerant)
    picture = needed(frame, pyatspi.ROLE_FILLER, "Diagram siklus pendingin")
    check("Page Up" in picture.description and "TE" in picture.description,
          "the picture's description names its keys: %r" % picture.description)
    phase_inputs = [(name, needed(frame, role, name)) for role, name in [
        (pyatspi.ROLE_COMBO_BOX, "Jenis Refrigeran"), (pyatspi.ROLE_COMBO_BOX, "Diameter Kapiler")]]
    phase_inputs.append(("Diagram siklus pendingin", picture))
    phase_inputs.append(("Refrigeran lain", needed(frame, pyatspi.ROLE_PUSH_BUTTON, "Refrigeran lain")))
    phase_inputs += footer
    focus(phase_inputs[0][1])
    visited = tab_cycle_or_empty(phase_inputs, presses=3 + len(footer))
    check(visited == ["Diameter Kapiler", "Diagram siklus pendingin", "Refrigeran lain"] + footer_names,
          "Tab on the Phase Cooling page visits %s" % visited)

    # The keys of the picture step TE and TK as their arrows do.
    te = needed(frame, pyatspi.ROLE_TEXT, "TE")
    tk = needed(frame, pyatspi.ROLE_TEXT, "TK")
    focus(picture)
    press("Up")
    wait_for('Up to step TE to "-20.6"', lambda: text_of(te) == "-20.6")
    press("Page_Down")
    wait_for('Page Down to step TK to "32.2"', lambda: text_of(tk) == "32.2")
    check(has_state(picture, pyatspi.STATE_FOCUSED), "the picture keeps the focus")

    # Each spin is a spin button heard as its temperature (its text, as a spin box's is
    # read); its arrows are named buttons whose action steps it.
    for spin_name, box, up_name, down_name in [("TE", te, "Naikkan TE", "Turunkan TE"),
                                               ("TK", tk, "Naikkan TK", "Turunkan TK")]:
        up = needed(frame, pyatspi.ROLE_PUSH_BUTTON, up_name)
        down = needed(frame, pyatspi.ROLE_PUSH_BUTTON, down_name)
        spin = up.parent
        check(spin is not None and spin.getRole() == pyatspi.ROLE_SPIN_BUTTON,
              "%s's arrows are inside a spin button, not %r" % (spin_name, spin and spin.getRoleName()))
        check(down.parent is not None and down.parent == spin, "both of %s's arrows are in one spin" % spin_name)
        before = text_of(box)
        down.queryAction().doAction(0)
        wait_for("%r to step %s down from %r" % (down_name, spin_name, before), lambda: text_of(box) != before)
        spin.clearCache()
        spoken = text_of(spin)
        check(spoken == text_of(box).rstrip(".") + " \u00b0C",
              "%s is heard as %r, with its box at %r" % (spin_name, spoken, text_of(box)))

    # The about box and its texts.
    about_button = cpu_inputs[-1][1]
    focus(about_button)
    press("space")
    about = wait_for("the about box", lambda: find(app, pyatspi.ROLE_DIALOG, "Tentang Torvik Kalkulator"))
    texts = wait_for("the about box's texts",
                     lambda: {n.name for n in walk(about) if n.getRole() == pyatspi.ROLE_LABEL})
    for expected in ["Torvik Kalkulator", "Versi 3.1", "CPU : 5 Desember 2005", "HSF : 3 Desember 2005",
                     "Refrigeran : 13 Januari 2006"]:
        check(expected in texts, "the about box reads %r (it has %s)" % (expected, sorted(texts)))

    # A rejected input is announced as an alert with its title and text. Last: with no
    # window manager, nothing gives the window back the keyboard once the box is gone.
    press("Return")  # "OK": the main window comes to the front again
    wait_for("the main window to be active again", lambda: has_state(frame, pyatspi.STATE_ACTIVE))
    show_page(frame, "CPU", frequency)
    focus(combo)  # the vendor was chosen anew above, which emptied the model
    press("Down")
    focus(frequency)
    press(*["BackSpace"] * 4)
    type_text("0")
    press("Return")
    alert = wait_for("the message box as an alert", lambda: find(app, pyatspi.ROLE_ALERT))
    check(alert.name.endswith("Error"), "the alert's name is the title, not %r" % alert.name)
    check(alert.description.startswith("Masukkan hanya nilai"), "the alert's description is the text, not %r"
          % alert.description)
    press("Return")
    wait_for("the alert to close", lambda: find(app, pyatspi.ROLE_ALERT) is None)



def main():
    if not PROGRAM or not os.access(PROGRAM, os.X_OK):
        fail("usage: atspi_test.py PROGRAM")
    session = Session()
    program = None
    try:
        session.open()
        global pyatspi
        try:
            import pyatspi  # after the buses exist: it connects as it loads
        except ImportError:
            fail("python3-pyatspi is missing: install the Debian packages of scripts/lib.sh")
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_ACCESSIBILITY="1", NO_AT_BRIDGE="0")
        environment.pop("QT_QPA_PLATFORMTHEME", None)
        # libxkbcommon-x11 reads a reply with strndup past its string's end, which the
        # sanitizer build's strict string checks report; that is the library's, not ours.
        if "ASAN_OPTIONS" in environment:
            options = [o for o in environment["ASAN_OPTIONS"].split(":") if not o.startswith("strict_string_checks")]
            environment["ASAN_OPTIONS"] = ":".join(options + ["strict_string_checks=0"])
        program = subprocess.Popen([PROGRAM], env=environment)
        desktop = pyatspi.Registry.getDesktop(0)

        def application():
            if program.poll() is not None:
                fail("the program ended with %s before its window showed" % program.returncode)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == "torvik-kalkulator":
                    return app
            return None

        check_window(wait_for("the program on the AT-SPI bus", application))
    finally:
        if program is not None and program.poll() is None:
            program.terminate()
            try:
                program.wait(20)
            except subprocess.TimeoutExpired:
                program.kill()
        session.close()
    if FAILURES:
        sys.exit("%d check(s) failed" % len(FAILURES))
    print("all accessibility checks passed")


if __name__ == "__main__":
    main()
