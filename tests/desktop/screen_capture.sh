#!/usr/bin/env bash
# 识屏 from a second start: with the question's rectangle chosen before (the settings file written
# here), `zicalc --capture` makes the running program bring up the mini window, read the question
# off the real X screen and show its answer. `zicalc --mini` then puts the mini window out of the
# way and brings it back; with no program running, `zicalc --mini` starts straight into it.
set -uo pipefail
failure_windows='zicalc|迷你|desktop_probe'
failure_shot='screen-capture-failure.png'
# shellcheck source=SCRIPTDIR/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
begin_test "$@"
printf '1,古代常识,长安城有几个门？,四个,三个,五个,六个\r\n2,人物,孙悟空最初拜谁为师学艺？,菩提祖师,太上老君,如来佛祖,观音菩萨\r\n' |
  iconv -f UTF-8 -t GBK >test.dat
# The settings of this run only, never the user's own.
export XDG_CONFIG_HOME=$work/config
start_probe

text_of() {  # text_of OBJECTNAME: the control's text, or "none"
  local answer
  echo "text $1" >&"${PROBE[1]}"
  read -r -t 5 answer <&"${PROBE[0]}" || fail "the probe did not answer for $1"
  echo "${answer#text:}"
}
answer_is() { [ "$(text_of Text3)" = "$1" ]; }
close_window() {  # close_window PATTERN: alt+F4 on it, once more if a busy window manager lost the first
  xdotool windowactivate --sync "$(window_of "$1")" key alt+F4
  if ! wait_for 3 gone "$1"; then
    local w
    w=$(window_of "$1")
    log "$1 still open; alt+F4 again"
    [ -z "$w" ] || xdotool windowactivate --sync "$w" key alt+F4
  fi
  wait_for 5 gone "$1"
}

main='zi多功能计算器'
mini='科举查询\(迷你\)'
wait_for 15 visible "$main" || fail "the main window did not appear"

log "A window shows a question of the bank; its rectangle is the one chosen with 选区."
echo "show 孙悟空最初拜谁为师学艺？" >&"${PROBE[1]}"
read -r -t 10 x y w h <&"${PROBE[0]}" || fail "the probe did not show the question"
echo screenkey >&"${PROBE[1]}"
read -r -t 5 key <&"${PROBE[0]}" || fail "the probe did not name the screen"
mkdir -p "$XDG_CONFIG_HOME/zicalc"
printf '[regions]\n%s=@Rect(%d %d %d %d)\n' "$key" "$x" "$y" "$w" "$h" >"$XDG_CONFIG_HOME/zicalc/capture.ini"
log "question at $x,$y ${w}x$h, kept under $key"

log "zicalc --capture from a second start: the mini window answers the question on the screen."
timeout 10 "$zicalc" --capture || fail "the second start with --capture failed"
wait_for 5 visible "$mini" || fail "the mini window did not come up"
wait_for 5 gone "$main" || fail "the main window stayed on screen"
wait_for 40 answer_is 菩提祖师 ||
  fail "no answer: Text1 '$(text_of Text1)', Text3 '$(text_of Text3)', Label2 '$(text_of Label2)'"
[ "$(text_of Text2)" = 孙悟空最初拜谁为师学艺？ ] || fail "the question shown is '$(text_of Text2)'"
import -window root "$artifacts/screen-capture.png" 2>/dev/null || true

log "zicalc --mini puts the mini window out of the way, and brings it back."
timeout 10 "$zicalc" --mini || fail "the second start with --mini failed"
wait_for 5 gone "$mini" || fail "--mini left the mini window on screen"
gone "$main" || fail "--mini brought the main window up"
timeout 10 "$zicalc" --mini || fail "the second start with --mini failed"
wait_for 5 visible "$mini" || fail "--mini did not bring the mini window back"
gone "$main" || fail "the main window came up with the mini window"
answer_is 菩提祖师 || fail "the answer was lost on the way"

log "Closing the mini window brings the main window back; closing that ends the program."
close_window "$mini" || fail "the mini window did not close"
wait_for 5 visible "$main" || fail "the main window did not come back"
close_window "$main"
wait_for 5 ended || fail "the probe did not end"

log "With nothing running, zicalc --mini starts straight into the mini window."
"$zicalc" --mini &
pid=$!
wait_for 15 visible "$mini" || fail "zicalc --mini did not start into the mini window"
visible "$main" && fail "the main window came up with the mini window"
close_window "$mini" || fail "the mini window did not close"
wait_for 5 visible "$main" || fail "closing the mini window did not bring the main window"
close_window "$main"
wait_for 5 ended || fail "the program did not end"
echo "desktop screen capture: all checks passed"
