#!/usr/bin/env bash
# What the launcher has to say comes first: `zicalc --message TEXT` shows TEXT in the warning box
# before the main window, and the main window follows once it is answered.
set -uo pipefail
failure_windows='zicalc|警告框'
failure_shot='start-message-failure.png'
# shellcheck source=SCRIPTDIR/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
begin_test "$@"

main='zi多功能计算器'
box='^警告框！$'
"$zicalc" --message '数据文件夹是只读的：题库与跑商时钟的改动都无法保存。' &
pid=$!
wait_for 15 visible "$box" || fail "no warning box at the start"
visible "$main" && fail "the main window came before the message was answered"
sleep 0.3
import -window root "$artifacts/start-message.png" 2>/dev/null || true
xdotool windowactivate --sync "$(window_of "$box")" key Return
wait_for 5 gone "$box" || fail "Enter did not close the warning box"
wait_for 15 visible "$main" || fail "the main window did not follow the message"

xdotool windowactivate --sync "$(window_of "$main")" key alt+F4
wait_for 5 ended || fail "the program did not end"
echo "desktop start message: all checks passed"
