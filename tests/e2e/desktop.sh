# SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
# SPDX-License-Identifier: MIT
# Shared by the end-to-end test and tools/take-screenshots: a private X
# server, a program started in it the way a user starts it, and the looks at
# the screen that a person takes to see where things are and whether the
# program has answered. Every wait polls a condition against a deadline; no
# step sleeps for a fixed time in the hope that the program is done.
#
# Source it from bash; it sets an EXIT trap that stops the program and the
# X server on every way out.

# A user's session speaks UTF-8. Without it (a bare CI shell has no LANG)
# xdotool cannot read the window's Russian title and would never find it.
export LC_ALL=C.UTF-8

desktop_me=${0##*/}
desktop_dir=$(mktemp -d "${TMPDIR:-/tmp}/paillier-desktop.XXXXXX")
desktop_xvfb_pid=""
desktop_bus_pid=""
desktop_app_pid=""
# The programs' D-Bus session: none, unless start_session_bus gives them one
# of the harness's own. Never the caller's, so that a run is the same from a
# desktop, over ssh and in CI, and touches no desktop of the caller's.
desktop_bus="disabled:"
desktop_window=""
window_width=0
window_height=0

desktop_fail()
{
    echo "$desktop_me: $*" >&2
    if [ -s "$desktop_dir/program.log" ]; then
        echo "$desktop_me: the program's output ended with:" >&2
        tail -n 40 "$desktop_dir/program.log" >&2
    fi
    exit 1
}

desktop_cleanup()
{
    if [ -n "$desktop_app_pid" ] && kill -0 "$desktop_app_pid" 2>/dev/null; then
        kill "$desktop_app_pid" 2>/dev/null || true
        wait "$desktop_app_pid" 2>/dev/null || true
    fi
    if [ -n "$desktop_bus_pid" ]; then
        kill "$desktop_bus_pid" 2>/dev/null || true
        wait "$desktop_bus_pid" 2>/dev/null || true
    fi
    if [ -n "$desktop_xvfb_pid" ]; then
        kill "$desktop_xvfb_pid" 2>/dev/null || true
        wait "$desktop_xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$desktop_dir"
}
trap desktop_cleanup EXIT
# Under set -e a failed command ends the script; say which one.
trap 'echo "$desktop_me: line $LINENO: $BASH_COMMAND failed" >&2' ERR
trap 'exit 130' INT
trap 'exit 143' TERM

desktop_require()
{
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null ||
            desktop_fail "$tool is missing; scripts/setup-deps --tests installs it"
    done
}

# wait_for SECONDS WHAT COMMAND...: runs COMMAND until it succeeds.
wait_for()
{
    local deadline=$((SECONDS + $1)) what=$2
    shift 2
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || desktop_fail "gave up waiting for $what"
        sleep 0.05
    done
}

desktop_display_ready()
{
    kill -0 "$desktop_xvfb_pid" 2>/dev/null ||
        desktop_fail "the X server died: $(cat "$desktop_dir/xvfb.log")"
    grep -q '^[0-9][0-9]*$' "$desktop_dir/display"
}

# start_xvfb [WIDTHxHEIGHT]: starts Xvfb, with a screen of 1280x1024 unless
# told otherwise, on a display number that it picks itself, so that several
# runs can share a machine, and points DISPLAY at it.
start_xvfb()
{
    local fd
    exec {fd}>"$desktop_dir/display"
    # -noreset: the root window's properties, Xft.dpi among them, outlive the
    # last client, as they do on a desktop.
    Xvfb -displayfd "$fd" -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset \
        >"$desktop_dir/xvfb.log" 2>&1 &
    desktop_xvfb_pid=$!
    exec {fd}>&-
    wait_for 30 "the X server to start" desktop_display_ready
    export DISPLAY=":$(cat "$desktop_dir/display")"
}

desktop_bus_ready()
{
    kill -0 "$desktop_bus_pid" 2>/dev/null ||
        desktop_fail "the session bus died: $(cat "$desktop_dir/bus.log")"
    grep -q '^unix:' "$desktop_dir/bus-address"
}

# start_session_bus: a D-Bus session bus for the programs started after it,
# as a desktop session has one; it starts no services, so that what a
# machine has installed makes no difference.
start_session_bus()
{
    local fd
    exec {fd}>"$desktop_dir/bus-address"
    dbus-daemon --config-file="$(dirname "${BASH_SOURCE[0]}")/session-bus.conf" \
        --address="unix:path=$desktop_dir/bus" --nofork --nopidfile --print-address="$fd" \
        >"$desktop_dir/bus.log" 2>&1 &
    desktop_bus_pid=$!
    exec {fd}>&-
    wait_for 30 "the session bus to start" desktop_bus_ready
    desktop_bus=$(sed -n 1p "$desktop_dir/bus-address")
}

# start_program PROGRAM [ARGUMENT...]: as a user's session starts it, on the
# real display: neither the offscreen platform of the unit tests nor any
# other override.
start_program()
{
    mkdir -p -m 700 "$desktop_dir/runtime"
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$desktop_dir/runtime" \
        DBUS_SESSION_BUS_ADDRESS="$desktop_bus" "$@" >"$desktop_dir/program.log" 2>&1 &
    desktop_app_pid=$!
}

program_running()
{
    kill -0 "$desktop_app_pid" 2>/dev/null
}

program_ended()
{
    ! program_running
}

# Stops the program (it is ours) and forgets it.
stop_program()
{
    if program_running; then
        kill "$desktop_app_pid"
    fi
    wait "$desktop_app_pid" 2>/dev/null || true
    desktop_app_pid=""
}

# find_window TITLE: the program's visible top-level window of that title;
# sets desktop_window, window_width and window_height.
find_window()
{
    desktop_window=$(timeout 30 xdotool search --sync --all --onlyvisible \
        --pid "$desktop_app_pid" --name "^$1\$" | sed -n 1p) ||
        desktop_fail "no window titled \"$1\" appeared"
    local info
    info=$(xwininfo -id "$desktop_window")
    window_width=$(awk '/^ *Width:/ { print $2 }' <<<"$info")
    window_height=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
}

# set_font_dpi DPI: the font resolution that a desktop's settings announce to
# the programs started after it, as Xft.dpi among the X resources.
set_font_dpi()
{
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$1"
}

# Focuses the window as a click-to-focus window manager does on a click.
focus_window()
{
    xdotool windowfocus --sync "$desktop_window"
}

# click X Y: a real pointer click at a point of the window.
click()
{
    xdotool mousemove --window "$desktop_window" "$1" "$2" click 1
}

shot="$desktop_dir/shot.png"

take_shot()
{
    import -window "$desktop_window" "${1:-$shot}"
}

# pixels X Y W H: "r g b" of every pixel of that rectangle of the last shot,
# row by row.
pixels()
{
    convert "$shot" -crop "$3x$4+$1+$2" +repage -depth 8 txt:- |
        sed -n 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# count_colour X Y W H R G B: how many pixels have exactly that colour.
count_colour()
{
    pixels "$1" "$2" "$3" "$4" |
        awk -v r="$5" -v g="$6" -v b="$7" '$1 == r && $2 == g && $3 == b { n++ } END { print n + 0 }'
}

# count_ink X Y W H: how many pixels are dark enough to be text; frames,
# backgrounds and the grey text of disabled widgets are all lighter.
count_ink()
{
    pixels "$@" | awk '$1 + $2 + $3 < 300 { n++ } END { print n + 0 }'
}

has_ink()
{
    [ "$(count_ink "$@")" -gt 0 ]
}

digest()
{
    convert "$shot" -crop "$3x$4+$1+$2" +repage -depth 8 rgb:- | md5sum
}

# Line edits are the white boxes of the window. find_entries X looks down the
# column X of the last shot and sets entry_top, entry_bottom, entry_left and
# entry_right, arrays indexed from the top, to the white inside of every box
# that the column crosses.
find_entries()
{
    local column=$1 top bottom left right row
    entry_top=()
    entry_bottom=()
    entry_left=()
    entry_right=()
    while read -r top bottom; do
        row=$(((top + bottom) / 2))
        read -r left right < <(pixels 0 "$row" "$window_width" 1 |
            awk -v x="$column" '{ white[NR - 1] = ($0 == "255 255 255") }
                END { l = x; while (l > 0 && white[l - 1]) l--;
                      r = x; while (white[r + 1]) r++; print l, r }')
        entry_top+=("$top")
        entry_bottom+=("$bottom")
        entry_left+=("$left")
        entry_right+=("$right")
    done < <(pixels "$column" 0 1 "$window_height" |
        awk '{ white = ($0 == "255 255 255") }
             white && !run { start = NR - 1 }
             !white && run && NR - 1 - start >= 15 { print start, NR - 2 }
             { run = white }')
}

# entries_shown COLUMN COUNT: a fresh shot shows exactly COUNT boxes in the
# column; true once the page holding them has been drawn.
entries_shown()
{
    take_shot
    find_entries "$1"
    [ "${#entry_top[@]}" -eq "$2" ]
}

# entries_at COLUMN TOPS...: a fresh shot shows boxes in the column at these
# tops, give or take the pixel or two of a focused entry's thicker frame;
# tells apart pages with the same number of entries.
entries_at()
{
    local column=$1 i
    shift
    take_shot
    find_entries "$column"
    [ "${#entry_top[@]}" -eq $# ] || return 1
    for ((i = 0; i < $#; i++)); do
        local expected=$((i + 1))
        local offset=$((entry_top[i] - ${!expected}))
        [ "${offset#-}" -le 3 ] || return 1
    done
}

# page_top COLUMN: the first row of the last shot, down the column, that is
# no longer the window's background: the top edge of the tab page, under
# the tab titles.
page_top()
{
    pixels "$1" 0 1 "$window_height" | awk 'NR == 1 { first = $0 } !found && $0 != first { print NR - 1; found = 1 }'
}

# The box of entry I as "X Y W H".
entry_box()
{
    echo "${entry_left[$1]} ${entry_top[$1]} $((entry_right[$1] - entry_left[$1] + 1)) $((entry_bottom[$1] - entry_top[$1] + 1))"
}

# click_entry I: a click in the middle of entry I.
click_entry()
{
    click $(((entry_left[$1] + entry_right[$1]) / 2)) $(((entry_top[$1] + entry_bottom[$1]) / 2))
}
