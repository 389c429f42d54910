#!/usr/bin/env bash
# The single-instance channel of the Windows build, between real processes under Wine: one
# primary per channel, every other start asks it to come to the front (or passes --capture /
# --mini on) and ends with status 0; junk, a silent client and a killed primary change nothing.
# No display is needed (the probe is a console program).
#
#   tests/windows/single_instance.sh PROBE_EXE FOREIGN_CLIENT_EXE WINE_PREFIX
set -uo pipefail
log() { echo "[$(date +%T.%3N)] $*"; }
fail() {
  log "FAIL: $*" >&2
  exit 1
}
wait_for() { # wait_for SECONDS COMMAND...: until the command succeeds
  local limit=$(($1 * 10))
  shift
  for _ in $(seq 1 "$limit"); do "$@" && return 0; sleep 0.1; done
  return 1
}

probe=$1
client=$2
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
mkdir -p "$3"
WINEPREFIX=$(cd "$3" && pwd)
if [ ! -e "$WINEPREFIX/system.reg" ]; then
  log "Making the Wine prefix $WINEPREFIX (once)."
  wine cmd /c exit >/dev/null 2>&1
fi

work=$(mktemp -d)
primaries=()
cleanup() {
  for p in "${primaries[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
# Each run its own channel, so nothing left by another run answers.
channel="C:\\single-instance-test-$$-$RANDOM"

# start_primary NAME: a probe that must become primary; its output goes to $work/NAME. It runs
# until its standard input (a FIFO held open here) closes.
start_primary() {
  mkfifo "$work/$1.in"
  exec {fd}<>"$work/$1.in"
  wine "$probe" "$channel" <&"$fd" >"$work/$1" 2>&1 &
  primaries+=("$!")
  primary_pid=$!
  wait_for 30 grep -q '^primary' "$work/$1" || fail "$1 did not become primary: $(cat "$work/$1")"
}
# A Windows program's text output ends its lines with CR LF.
heard() { tr -d '\r' <"$work/$1" | grep -qx "$2"; }
second_start() { # second_start [ARGS...]: one more start, which must be acknowledged and end
  local out status
  out=$(timeout 20 wine "$probe" "$channel" "$@" </dev/null)
  status=$?
  out=${out%$'\r'}
  if [ "$status" -ne 0 ] || [ "$out" != "secondary acknowledged" ]; then
    fail "a second start $* ended with status $status saying \"$out\""
  fi
}

log "A second start activates the first, with the desktop's token, and ends."
start_primary first
XDG_ACTIVATION_TOKEN=token-42 second_start
wait_for 5 heard first 'activated token-42' || fail "the primary heard no activation: $(cat "$work/first")"

log "--capture and --mini reach the primary as commands."
XDG_ACTIVATION_TOKEN=t-1 second_start --capture
XDG_ACTIVATION_TOKEN=t-2 second_start --mini
wait_for 5 heard first 'command capture t-1' || fail "no capture command: $(cat "$work/first")"
wait_for 5 heard first 'command mini t-2' || fail "no mini command: $(cat "$work/first")"

log "Junk is hung up on without an answer; a plain \"activate\" is answered."
for junk in hello activatefoo 'zicalc/2 nap x'; do
  said=$(timeout 20 wine "$client" say "$channel" "$junk" | tr -d '\r')
  [[ "$said" == "hung up"* ]] || fail "\"$junk\" was answered: $said"
done
said=$(timeout 20 wine "$client" say "$channel" activate | tr -d '\r')
[ "$said" = "answer ok" ] || fail "a plain activate was not acknowledged: $said"

log "A client that says nothing is dropped, and a real start meanwhile is still served."
timeout 20 wine "$client" silent "$channel" >"$work/silent" &
silent=$!
sleep 1
second_start
wait "$silent"
grep -q '^hung up' "$work/silent" || fail "the silent client was not dropped: $(cat "$work/silent")"

log "Three starts at once: one answers for them all."
outs=()
for i in 1 2 3; do
  timeout 20 wine "$probe" "$channel" </dev/null >"$work/race$i" &
  outs+=("$!")
done
for p in "${outs[@]}"; do wait "$p"; done
[ "$(cat "$work"/race* | tr -d '\r' | grep -c '^secondary acknowledged$')" -eq 3 ] ||
  fail "not every racing start was acknowledged: $(cat "$work"/race*)"

log "A primary killed outright leaves nothing behind: the next start takes over."
{
  kill -9 "$primary_pid"
  wait "$primary_pid"
} 2>/dev/null
start_primary second
second_start
wait_for 5 heard second 'activated ' || fail "the new primary heard no activation: $(cat "$work/second")"

log "single instance under Wine: all checks passed"
