#!/usr/bin/env bash
# The real zicalc.exe from the Windows zip, under Wine in the private desktop (started by
# scripts/with-desktop): unzipped into a folder named in Chinese with a space, it starts and shows
# its main window, a second start brings the first to the front and ends, the secondary windows
# open and close, a question added through the window lands in test.dat (GBK, CR LF) unless the
# file is read-only, and closing the main window ends the program. Wine's own prefix lives under
# the build folder, made on first use.
#
#   tests/windows/exe_smoke.sh WINDOWS_BUILD_DIR
set -uo pipefail
failure_windows='zi|Wine|wine'
# shellcheck source=SCRIPTDIR/../desktop/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../desktop/lib/common.sh"

out=$(cd "$1" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
zip=$(ls -t "$out"/zicalc-*-win64.zip 2>/dev/null | head -n1)
[ -n "$zip" ] || { echo "exe_smoke: no zicalc-*-win64.zip in $out: run make windows" >&2; exit 1; }
artifacts=$out/smoke-artifacts
mkdir -p "$artifacts"

export WINEPREFIX=$out/wineprefix WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and their installers would ask on the first start.
export WINEDLLOVERRIDES='mscoree,mshtml='
# The private desktop sets the xcb platform for Linux programs; the Windows Qt has only its own.
unset QT_QPA_PLATFORM
if [ ! -e "$WINEPREFIX/system.reg" ]; then
  log "Making the Wine prefix $WINEPREFIX (once)."
  wineboot -i >/dev/null 2>&1 || fail "wineboot could not make the Wine prefix"
  wineserver -w
fi

# A folder as players name theirs: Chinese, with a space.
folder="$WINEPREFIX/drive_c/游戏 工具/计算器"
rm -rf "$WINEPREFIX/drive_c/游戏 工具"
mkdir -p "$folder"
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$folder" ||
  fail "could not unzip $zip"
for f in zicalc.exe 说明.txt tessdata/chi_sim.traineddata licenses/README.txt; do
  [ -f "$folder/$f" ] || fail "the zip holds no $f"
done
for f in test.dat setting.ini; do
  [ ! -e "$folder/$f" ] || fail "the zip holds $f: unzipping it over a player's folder would replace theirs"
done

pid=
work=$folder
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null
  wineserver -k 2>/dev/null
}
trap cleanup EXIT

main_windows() { xdotool search --onlyvisible --name '^zi多功能计算器' 2>/dev/null; }
one_main_window() { [ "$(main_windows | wc -l)" -eq 1 ]; }

# The program runs in its own folder, as a double-click in Explorer starts it.
cd "$folder" || fail "cannot enter $folder"
log "Starting C:\\游戏 工具\\计算器\\zicalc.exe"
start=$(date +%s%N)
wine zicalc.exe &
pid=$!
wait_for 60 one_main_window || fail "the main window did not appear within 60 s"
startup_ms=$(( ($(date +%s%N) - start) / 1000000 ))
wid=$(main_windows)
# The process started is the program itself (Wine runs it in place), so its end can be watched.
kill -0 "$pid" 2>/dev/null || fail "the started process ended while its window is up: cannot watch the program"
log "main window \"$(xdotool getwindowname "$wid")\" after ${startup_ms} ms"
sleep 1
import -window "$wid" "$artifacts/main-window.png" 2>/dev/null && log "screenshot: $artifacts/main-window.png"

# The first start fills the folder beside the program with the starter bank (from inside the exe).
cmp -s test.dat "$here/data/test.dat" || fail "test.dat beside zicalc.exe is not the starter bank"
log "test.dat beside zicalc.exe is the starter bank"

# A second start ends and opens nothing, the first coming to the front.
log "A second start ends at once with status 0 and opens nothing."
xdotool windowminimize "$wid" 2>/dev/null
timeout 30 wine zicalc.exe
status=$?
[ "$status" -eq 0 ] || fail "the second start ended with status $status"
kill -0 "$pid" 2>/dev/null || fail "the first instance ended when the second started"
wait_for 10 one_main_window || fail "after a second start there are $(main_windows | wc -l) main windows on screen"

# The secondary windows open from their buttons and close with Esc (or their close button), the
# main window staying up: the mini window and the bank tools from the 科举 page, the cards and the
# clock from the 其它 page. Positions are those of the window at scale 1.
others() { # the visible windows other than the main one, as "id:title"
  local w
  for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    [ "$w" = "$wid" ] && continue
    local title
    title=$(xdotool getwindowname "$w" 2>/dev/null)
    [ "$title" = panel ] || echo "$w:$title"
  done
}
opened() { others | cut -d: -f2- | grep -qF -- "$1"; }
wid=$(main_windows | head -n1)
for spec in "365 432 473 科举查询(迷你)" "365 507 473 题库备份与合并" "430 43 406 各官职所需贡献" \
  "430 108 406 家具配方" "430 172 406 商会系统(召唤兽店)" "430 237 406 剧情攻略" "430 303 406 提醒" \
  "430 450 126 打造裁缝炼金基础/最高数值"; do
  read -r tab x y title <<<"$spec"
  xdotool windowactivate --sync "$wid" 2>/dev/null
  xdotool mousemove --window "$wid" "$tab" 17 click 1
  sleep 1
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  wait_for 10 opened "$title" ||
    fail "the window \"$title\" did not open (open: $(others | cut -d: -f2- | tr '\n' '|'))"
  log "opened \"$title\""
  for key in Escape alt+F4; do
    for w in $(others | cut -d: -f1); do
      xdotool windowactivate --sync "$w" 2>/dev/null
      xdotool key --clearmodifiers "$key"
      sleep 0.6
    done
  done
  [ -z "$(others)" ] || fail "still open after \"$title\": $(others | cut -d: -f2- | tr '\n' '|')"
  kill -0 "$pid" 2>/dev/null || fail "the program ended while closing \"$title\""
  wait_for 10 one_main_window || fail "the main window is not back after \"$title\""
done

# A question added through the window lands in test.dat as the old tool wrote it: GBK, CR LF.
# Chinese text reaches Wine through the X clipboard (typed keys would be remapped one by one, and
# Wine drops most of them). Positions are those of the window at scale 1.
click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; sleep 0.4; }
paste_into() { # paste_into X Y TEXT
  printf %s "$3" | xclip -selection clipboard
  click "$1" "$2"
  xdotool key --clearmodifiers ctrl+a ctrl+v
  sleep 0.3
}
add_question() { # add_question QUESTION ANSWER WRONG1 WRONG2 WRONG3
  click 208 473  # 添加 on the 科举 page
  sleep 1
  paste_into 330 94 "$1"
  paste_into 330 120 "$2"
  paste_into 330 146 "$3"
  paste_into 330 172 "$4"
  paste_into 330 198 "$5"
  click 247 285  # 添加 in the frame
  sleep 1.5
  click 411 285  # 退出
  sleep 0.5
}
log "A question added through the window lands in test.dat (GBK, CR LF)."
wid=$(main_windows | head -n1)
xdotool windowactivate --sync "$wid" 2>/dev/null
click 365 17  # the 科举 tab
sleep 1
add_question 长安城东门外的桥名叫什么 灞桥 渭桥 洛桥 赵州桥
expected=$(printf '121,其它题目,长安城东门外的桥名叫什么,灞桥,渭桥,洛桥,赵州桥\r\n' | iconv -f UTF-8 -t GBK | od -An -tx1)
[ "$(tail -n1 test.dat | od -An -tx1)" = "$expected" ] ||
  fail "the question added is not the last line of test.dat in GBK with CR LF: $(tail -n1 test.dat | iconv -f GBK -t UTF-8 2>&1)"
import -window "$wid" "$artifacts/question-added.png" 2>/dev/null

# The read-only attribute is honoured: 添加 says the bank cannot be saved, and the file stays as it is.
log "A read-only test.dat is left as it is, and the player is told."
wine cmd /c attrib +r test.dat >/dev/null 2>&1
before=$(md5sum <test.dat)
click 208 473  # 添加 on the 科举 page
sleep 1.5
boxes=$(xdotool search --onlyvisible --name '警告框' 2>/dev/null)
[ -n "$boxes" ] || fail "adding to a read-only test.dat told the player nothing"
import -window root "$artifacts/read-only-refused.png" 2>/dev/null
for w in $boxes; do
  xdotool windowactivate --sync "$w" 2>/dev/null
  xdotool key Return
  sleep 0.5
done
[ "$(md5sum <test.dat)" = "$before" ] || fail "a read-only test.dat was changed"
wine cmd /c attrib -r test.dat >/dev/null 2>&1

# Closing the main window (as its title bar's close button does) ends the program.
log "Closing the main window ends the program."
wid=$(main_windows | head -n1)
xdotool windowactivate --sync "$wid" 2>/dev/null
xdotool key --clearmodifiers alt+F4
wait_for 20 ended || fail "the program was still running 20 s after its main window was closed"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
log "exe smoke: all checks passed (start-up ${startup_ms} ms under Wine)"
