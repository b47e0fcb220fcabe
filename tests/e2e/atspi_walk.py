#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
# SPDX-License-Identifier: MIT
"""The guide's walk, keyboard only, read the way a screen reader reads it.

Started by run-atspi with the program on the display and the AT-SPI bus up.
Through python3-pyatspi, the library that Orca reads with, it reads after
each step the name, role, states and text of every entry and result, and it
listens to the events that the program raises: the focus, the names that
change, the notifications that appear. It fails on the first thing that a
reader would get wrong and prints what a reader is told at each step.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WINDOW = os.environ["PAILLIER_WINDOW"]
# A listening screen reader needs time to speak between keys.
KEY_PAUSE = float(os.environ.get("PAILLIER_KEY_PAUSE", "0.15"))
RESULTS = {
    "g": "Случайное число g",
    "public": "Открытый ключ (n, g)",
    "private": "Закрытый ключ (μ, λ)",
    "k": "Случайное число k",
    "decryption": "Расшифровка криптограммы",
}
ENTRIES = {
    "p": "Простое число p",
    "q": "Простое число q",
    "received": "Полученная криптограмма P(M)",
    "message": "Сообщение M",
    "cipher": "Криптограмма P(M)",
}

events = []


def fail(message):
    print("atspi_walk: " + message, file=sys.stderr)
    print("atspi_walk: the events of the last step:", file=sys.stderr)
    for event in events[-40:]:
        print("    %s" % (event,), file=sys.stderr)
    sys.exit(1)


def listen(event):
    try:
        source = event.source
        data = event.any_data
        events.append((event.type, source.getRoleName(), source.name,
                       data if isinstance(data, str) else None, event.detail1))
    except Exception as error:  # an object gone by the time it is read
        events.append((event.type, "gone", str(error), None, 0))


for kind in ("focus:", "object:state-changed:showing", "object:state-changed:enabled",
             "object:property-change:accessible-name",
             "object:property-change:accessible-description",
             "object:text-changed", "object:text-caret-moved",
             "object:text-selection-changed"):
    pyatspi.Registry.registerEventListener(listen, kind)


def pump(seconds):
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_until(what, condition, seconds=20):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            fail("gave up waiting for " + what)
        pump(0.05)


def keys(*names):
    """Real key presses, through the X server's test extension."""
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        pump(KEY_PAUSE)


def type_text(text):
    keys(*list(text))


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "paillier":
            return app
    return None


def find(root, name, role=None):
    """The first object under root that is called name (or whose name starts
    with name followed by a colon, as a result that shows its number). A
    result is a stop of Tab's round, its caption beside it never is."""
    pending = [root]
    while pending:
        node = pending.pop(0)
        try:
            called = node.name
            if (called == name or called.startswith(name + ": ")) and (
                    role is None or node.getRoleName() == role) and (
                    role != "label" or node.getState().contains(pyatspi.STATE_FOCUSABLE)):
                return node
            pending.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except Exception:
            continue
    return None


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


def states(node):
    return node.getState()


def focused_name():
    for kind, _, name, _, _ in reversed(events):
        if kind.startswith("focus:"):
            return name
    return None


def said_since(mark):
    """The notifications that appeared since mark: what a reader says
    without the focus moving."""
    return [name for kind, role, name, _, shown in events[mark:]
            if kind == "object:state-changed:showing" and role == "notification" and shown]


def tab_to(name, key="Tab"):
    for _ in range(40):
        if focused_name() is not None and (focused_name() == name or
                                            focused_name().startswith(name + ": ")):
            return
        mark = len(events)
        keys(key)
        wait_until("the focus to move on " + key,
                   lambda: any(e[0].startswith("focus:") for e in events[mark:]), 5)
    fail("%s never reached %r; the focus is on %r" % (key, name, focused_name()))


def check_result(root, key, value):
    """A result says its name and its number, in its name, which is what
    every reader speaks; its description carries no markup."""
    node = find(root, RESULTS[key], "label")
    if node is None:
        fail("no label called %r" % RESULTS[key])
    wanted = RESULTS[key] + (": " + value if value else "")
    if node.name != wanted:
        fail("the result %r reads %r" % (wanted, node.name))
    if "<" in node.description:
        fail("markup in the description of %r: %r" % (wanted, node.description))
    focusable = states(node).contains(pyatspi.STATE_FOCUSABLE)
    return node, focusable


def check_entry(root, key, text, description=None):
    """An entry is heard by its own name: no caption that says otherwise is
    its label."""
    node = find(root, ENTRIES[key], "text")
    if node is None:
        fail("no entry called %r" % ENTRIES[key])
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            labels = [relation.getTarget(i).name for i in range(relation.getNTargets())]
            if labels != [ENTRIES[key]]:
                fail("%r is labelled by %r" % (ENTRIES[key], labels))
    if text_of(node) != text:
        fail("%r holds %r, not %r" % (ENTRIES[key], text_of(node), text))
    if description is not None and node.description != description:
        fail("%r is described %r, not %r" % (ENTRIES[key], node.description, description))
    return node


def renamed(mark, name):
    return [e for e in events[mark:]
            if e[0] == "object:property-change:accessible-name" and e[1] == "label"
            and e[2].startswith(name + ": ")]


def step(title):
    print("== " + title)


def report(mark):
    for kind, role, name, _, detail in events[mark:]:
        if kind.startswith("focus:"):
            print("   focus: %s (%s)" % (name, role))
        elif kind == "object:state-changed:showing" and role == "notification" and detail:
            print("   said: " + name)


def main():
    wait_until("the program on the AT-SPI bus", lambda: application() is not None, 30)
    app = application()
    window = find(app, "Криптосистема Пэйе", "frame")
    if window is None:
        fail("no frame called «Криптосистема Пэйе»")
    subprocess.run(["xdotool", "windowactivate", "--sync", WINDOW], check=False)
    subprocess.run(["xdotool", "windowfocus", "--sync", WINDOW], check=True)
    pump(0.5)

    step("the window opens: every entry by its name, empty; no result shows a number")
    for key in ENTRIES:
        check_entry(app, key, "")
    for key in RESULTS:
        check_result(app, key, "")
    if find(app, "Криптограмма P(M)", "text") is find(app, ENTRIES["received"], "text"):
        fail("the two cipher texts sound the same")
    greyed = find(app, "Гомоморфность, недоступна", "page tab")
    if greyed is None:
        fail("the greyed tab does not say it is not open")
    if states(greyed).contains(pyatspi.STATE_ENABLED) or \
            states(greyed).contains(pyatspi.STATE_SENSITIVE):
        fail("the greyed tab is exposed as enabled")
    bar = find(window, "Получатель", "page tab list")
    if bar is None:
        fail("the tab bar is not heard by the tab it shows")
    opened = find(app, "Получатель", "page tab")
    if not states(opened).contains(pyatspi.STATE_ENABLED) or \
            not states(opened).contains(pyatspi.STATE_SELECTED):
        fail("the current tab is not exposed as enabled and selected")
    for page in ("Получатель", "Отправитель", "Гомоморфность"):
        if find(window, page, "filler") is None and find(window, page, "panel") is None:
            fail("no page called %r" % page)

    step("1. p = 7")
    # The focus starts in p; Tab and back bring its focus event.
    keys("Tab", "shift+Tab")
    tab_to(ENTRIES["p"])
    mark = len(events)
    type_text("7")
    wait_until("p's verdict said", lambda: said_since(mark))
    check_entry(app, "p", "7", "простое")
    if said_since(mark) != ["p = 7 — простое"]:
        fail("typing p = 7 said %r" % said_since(mark))
    report(mark)

    step("2. q = 91, then 11")
    mark = len(events)
    tab_to(ENTRIES["q"])
    type_text("91")
    wait_until("q's verdict said", lambda: len(said_since(mark)) >= 2)
    if said_since(mark)[-1] != "q = 91 — не простое число: 91 = 7 · 13.":
        fail("q = 91 said %r" % said_since(mark))
    check_entry(app, "q", "91", "не простое")
    keys("BackSpace", "BackSpace")
    check_entry(app, "q", "", "")
    type_text("11")
    wait_until("q's verdict said", lambda: said_since(mark)[-1:] == ["q = 11 — простое"])
    report(mark)

    step("3. «Генерировать g», with Return")
    tab_to("Генерировать g")
    mark = len(events)
    keys("Return")
    wait_until("the key said", lambda: said_since(mark))
    g = find(app, RESULTS["g"], "label").name.split(": ")[1]
    public = "(77, %s)" % g
    private = find(app, RESULTS["private"], "label").name.split(": ")[1]
    check_result(app, "g", g)
    check_result(app, "public", public)
    check_result(app, "private", private)
    if not private.endswith(", 30)"):
        fail("λ is not 30: %r" % private)
    wanted = "%s: %s. %s: %s. %s: %s." % (RESULTS["g"], g, RESULTS["public"], public,
                                          RESULTS["private"], private)
    if said_since(mark) != [wanted]:
        fail("the new key was said as %r" % said_since(mark))
    for key in ("g", "public", "private"):
        if len(renamed(mark, RESULTS[key])) != 1:
            fail("%r changed its number with %d name events" %
                 (RESULTS[key], len(renamed(mark, RESULTS[key]))))
    if focused_name() != "Генерировать g":
        fail("the announcement took the focus to %r" % focused_name())
    report(mark)

    step("4. Tab reads the key, number and all")
    mark = len(events)
    tab_to(RESULTS["private"])
    focused = [name for kind, _, name, _, _ in events[mark:] if kind.startswith("focus:")]
    for key, value in (("g", g), ("public", public), ("private", private)):
        if RESULTS[key] + ": " + value not in focused:
            fail("Tab did not reach %r with its number: %r" % (RESULTS[key], focused))
    report(mark)

    step("5. Отправитель: Ctrl+Tab, «Генерировать k»")
    mark = len(events)
    keys("ctrl+Tab")
    wait_until("the tab said", lambda: "Вкладка «Отправитель»" in said_since(mark))
    tab_to("Генерировать k")
    report(mark)
    mark = len(events)
    keys("Return")
    wait_until("k said", lambda: said_since(mark))
    k = find(app, RESULTS["k"], "label").name.split(": ")[1]
    if said_since(mark) != ["%s: %s." % (RESULTS["k"], k)]:
        fail("k was said as %r" % said_since(mark))
    report(mark)

    step("6. M = 5; 7. the cipher text")
    mark = len(events)
    tab_to(ENTRIES["message"])
    type_text("5")
    cipher = find(app, ENTRIES["cipher"], "text")
    wait_until("the cipher text", lambda: text_of(cipher))
    check_entry(app, "message", "5")
    c = text_of(cipher)
    tab_to(ENTRIES["cipher"])
    report(mark)

    step("8. Получатель: P(M) = " + c)
    mark = len(events)
    keys("ctrl+Tab")
    tab_to(ENTRIES["received"])
    type_text(c)
    wait_until("the decryption", lambda: find(app, RESULTS["decryption"] + ": 5", "label"))
    check_entry(app, "received", c)
    wait_until("the third tab's opening said",
               lambda: any("Гомоморфность" in s for s in said_since(mark)))
    if not states(greyed).contains(pyatspi.STATE_ENABLED) or greyed.name != "Гомоморфность":
        fail("the opened tab is still exposed as disabled, as %r" % greyed.name)
    if not [e for e in events[mark:] if e[0] == "object:state-changed:enabled"
            and e[2] == "Гомоморфность" and e[4] == 1]:
        fail("no reader was told that the third tab opened")
    report(mark)

    step("9. Tab reads the decryption")
    mark = len(events)
    tab_to(RESULTS["decryption"])
    check_result(app, "decryption", "5")
    report(mark)

    step("«Свои g и k»: g = 78, k = 3; a long-lived reader reads the new numbers")
    g_label = find(app, RESULTS["g"], "label")
    before = g_label.name
    mark = len(events)
    keys("ctrl+g")
    wait_until("the dialog", lambda: focused_name() == "Основание g")
    type_text("78")
    keys("Tab")
    before_k = len(events)
    keys("Tab")
    wait_until("the k entry", lambda: focused_name() == "Случайное число k")
    # A reader that hears of a caret or a selection in an entry before it
    # hears of its focus says nothing of the entry.
    about_k = [kind for kind, role, name, _, _ in events[before_k:]
               if role == "text" and name == "Случайное число k"]
    if about_k[:1] != ["focus:"]:
        fail("Tab to the k entry told a reader %r before its focus" % about_k)
    type_text("3")
    keys("Return")
    wait_until("the new numbers said",
               lambda: any(s.startswith(RESULTS["g"] + ": 78.") for s in said_since(mark)))
    if g_label.name != RESULTS["g"] + ": 78" or before == g_label.name:
        fail("a reader that keeps objects reads g as %r" % g_label.name)
    check_result(app, "public", "(77, 78)")
    check_result(app, "k", "3")
    report(mark)

    step("«Ход вычислений»: the arrow keys read the working line by line")
    subprocess.run(["xdotool", "windowfocus", "--sync", WINDOW], check=True)
    keys("ctrl+h")
    wait_until("the working window", lambda: find(app, "Ход вычислений", "frame") is not None)
    text = find(app, "Ход вычислений по шагам", "document frame")
    if text is None:
        fail("no document called «Ход вычислений по шагам»")
    for state in (pyatspi.STATE_FOCUSABLE, pyatspi.STATE_MULTI_LINE, pyatspi.STATE_READ_ONLY):
        if not states(text).contains(state):
            fail("the working is not %s" % pyatspi.stateToString(state))
    if states(text).contains(pyatspi.STATE_EDITABLE):
        fail("the working is exposed as editable")
    window_id = subprocess.run(["xdotool", "search", "--name", "^Ход вычислений$"],
                               capture_output=True, text=True, check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
    pump(0.5)
    mark = len(events)
    tab_to("Ход вычислений по шагам")
    reader = text.queryText()
    wait_until("the caret at the top line", lambda: reader.caretOffset < reader.characterCount)
    lines = []
    for _ in range(3):
        keys("Down")
        line = reader.getTextAtOffset(reader.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0]
        lines.append(line.strip())
    moved = [e for e in events[mark:] if e[0] == "object:text-caret-moved"
             and e[2] == "Ход вычислений по шагам"]
    if len(moved) < 3 or len(set(lines)) < 2:
        fail("Down read %r with %d caret events" % (lines, len(moved)))
    for line in lines:
        print("   line: " + line)
    # Euclid's table, a sentence a row; Down from one row reads the next.
    whole = reader.getText(0, reader.characterCount)
    rows = [line for line in whole.split("\n") if re.match(r"Шаг \d+: остаток ", line)]
    if "\nшаг, остаток, частное, коэффициент x\n" not in whole or len(rows) < 3 or \
            not all(", частное " in row and ", коэффициент x " in row for row in rows[1:-1]):
        fail("Euclid's table reads %r" % rows)
    row = whole.index("\n" + rows[1] + "\n") + 1
    reader.setCaretOffset(row + 2)
    wait_until("the caret in the table's row", lambda: reader.caretOffset == row)
    mark = len(events)
    keys("Down")
    wait_until("the caret in the next row", lambda: reader.caretOffset > row)
    line = reader.getTextAtOffset(reader.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0]
    if line.strip() != rows[2]:
        fail("Down from %r read %r" % (rows[1], line))
    moved = [e for e in events[mark:] if e[0] == "object:text-caret-moved"
             and e[2] == "Ход вычислений по шагам"]
    if [e[4] for e in moved][-1:] != [reader.caretOffset]:
        fail("the caret events said %r, the caret is at %d" % (moved, reader.caretOffset))
    print("   row: " + rows[1])
    print("   Down: " + line.strip())
    keys("Escape")

    step("«Проверить себя»: the check opens")
    mark = len(events)
    # With no window manager the focus goes nowhere as the dialog closes.
    subprocess.run(["xdotool", "windowfocus", "--sync", WINDOW], check=True)
    keys("ctrl+shift+h")
    wait_until("the check", lambda: find(app, "Проверка вычислений") is not None, 30)
    pump(2)
    kinds = {}
    for event in events[mark:]:
        kinds[event[0]] = kinds.get(event[0], 0) + 1
    print("   %d events as the check opened: %s" % (len(events) - mark, kinds))
    # Each line shows itself once; its names and descriptions, set as it is
    # built, are read when a reader comes to it, not said as a deluge.
    # Before, some 550 events, 300 of them names and descriptions.
    renames = kinds.get("object:property-change:accessible-name", 0) + \
        kinds.get("object:property-change:accessible-description", 0)
    if len(events) - mark > 300 or renames > 10:
        fail("the check opened with %d events, %d of them names and descriptions" %
             (len(events) - mark, renames))
    lam = find(app, "λ", "text")
    if lam is None:
        fail("no check entry called «λ»")
    if lam.description != "введите число и нажмите Enter":
        fail("the check's λ entry is described %r" % lam.description)
    if find(app, "Показать ответ: λ", "push button") is None:
        fail("no button «Показать ответ: λ»")
    for relation in lam.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            fail("the check's λ entry is labelled by %r" % relation.getTarget(0).name)
    print("atspi_walk: every step read as a reader reads it")


main()
