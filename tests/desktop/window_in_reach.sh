#!/usr/bin/env bash
# Whatever window the player last had, a minimise never leaves the program without a window or a
# tray icon, and a second start or a click on the icon brings back that window, never two at
# once: the simulator from its own icon, the mini window and the clock (which have none of their
# own) from the main window's icon.
set -uo pipefail
failure_windows='zicalc|召唤兽|迷你|:[0-9][0-9]:'
failure_shot='window-in-reach-failure.png'
# shellcheck source=SCRIPTDIR/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
begin_test "$@"
printf '1,古代常识,长安城有几个门？,四个,三个,五个,六个\r\n' | iconv -f UTF-8 -t GBK >test.dat
start_probe

main='zi多功能计算器'
sim='召唤兽属性预测'
mini='科举查询\(迷你\)'
clock='^[0-9][0-9]:[0-9][0-9]:[0-9][0-9]$'
wait_for 15 visible "$main" || fail "the main window did not appear"
sleep 0.5

second_start() {
  log "second start"
  timeout 5 "$zicalc" || fail "the second start failed"
}
count() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
alone() {  # alone PATTERN: that window is on screen, the main window is not
  [ "$(count "$1")" -eq 1 ] && gone "$main"
}
double_click_icon() {
  local icon
  icon=$(tray_icon)
  [ -n "$icon" ] || fail "no tray icon to click"
  eval "$(xdotool getwindowgeometry --shell "$icon")"
  log "double-click the icon"
  xdotool mousemove --sync $((X + 8)) $((Y + 8)) click --repeat 2 --delay 60 1
}
close_window() {  # close_window PATTERN: alt+F4 on it, then the main window is back
  xdotool windowactivate --sync "$(window_of "$1")" key alt+F4
  # On a busy machine the key can reach the window manager before it has given the window the
  # focus; press it once more, on that window only, if the window is still there.
  if ! wait_for 3 gone "$1"; then
    local w
    w=$(window_of "$1")
    log "$1 still open; alt+F4 again"
    [ -z "$w" ] || xdotool windowactivate --sync "$w" key alt+F4
  fi
  wait_for 5 gone "$1" || fail "$1 did not close"
  wait_for 5 visible "$main" || fail "the main window did not come back after closing $1"
}

log "The simulator in its tray: a second start brings back the simulator, not the main window."
click 'Button0(3)'
click 'Button13'
wait_for 5 visible "$sim" || fail "the simulator did not open"
xdotool windowminimize "$(window_of "$sim")"
wait_for 5 gone "$sim" || fail "the minimised simulator is still on screen"
wait_for 5 icon_present || fail "no tray icon after minimising the simulator"
second_start
wait_for 5 alone "$sim" || fail "the second start did not bring back the simulator alone"
wait_for 5 icon_gone || fail "the simulator's icon stayed after the second start"
close_window "$sim"

for kind in mini clock; do
  if [ "$kind" = mini ]; then
    click 'Button0(5)'
    wait_for 5 test "$(where 'Button17(4)')" != none || fail "the browser page did not come up"
    click 'Button17(4)'
    pattern=$mini
  else
    click 'Button0(6)'
    click 'dcButton5'
    pattern=$clock
  fi
  wait_for 5 visible "$pattern" || fail "the $kind window did not open"
  if [ "$kind" = clock ]; then
    wait_for 5 visible '^提醒$' || fail "no first-run reminder"
    xdotool key Return
    wait_for 5 gone '^提醒$' || fail "Enter did not close the reminder"
  fi
  wait_for 5 gone "$main" || fail "the main window stayed on screen with the $kind window"

  log "Minimising the $kind window leaves an icon; a click on it brings the $kind window back."
  xdotool windowminimize "$(window_of "$pattern")"
  wait_for 5 gone "$pattern" || fail "the minimised $kind window is still on screen"
  wait_for 5 icon_present || fail "minimising the $kind window left no window and no icon"
  double_click_icon
  wait_for 5 alone "$pattern" || fail "the icon did not bring back the $kind window alone"
  wait_for 5 icon_gone || fail "the icon stayed after bringing back the $kind window"

  log "Minimised again, a second start brings it back."
  xdotool windowminimize "$(window_of "$pattern")"
  wait_for 5 icon_present || fail "no icon after minimising the $kind window again"
  second_start
  wait_for 5 alone "$pattern" || fail "the second start did not bring back the $kind window alone"
  wait_for 5 icon_gone || fail "the icon stayed after the second start"
  close_window "$pattern"
done

xdotool windowactivate --sync "$(window_of "$main")" key alt+F4
wait_for 5 ended || fail "the program did not end"
echo "desktop windows in reach: all checks passed"
