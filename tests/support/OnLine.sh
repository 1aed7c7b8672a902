#!/bin/sh
# OnLine.sh TEXT OUT ERR ACTION COMMAND [ARGS...]
# Runs COMMAND with its standard output in OUT and its errors in ERR, waits until OUT
# holds TEXT (an event the process reports, never a number of seconds), then runs the
# shell line ACTION (with the process's id in $pid, e.g. 'kill -s TERM $pid'), waits
# for the process and exits with the status it ended with. A process that ends before
# it says TEXT exits with 99 and is reported, so the test fails instead of passing by
# chance.
text=$1 out=$2 err=$3 action=$4
shift 4
"$@" >"$out" 2>"$err" &
pid=$!
until grep -qF -- "$text" "$out" 2>/dev/null; do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        echo "OnLine: the process ended with $? before it said \"$text\"" >&2
        exit 99
    fi
    sleep 0.05
done
eval "$action"
wait "$pid"
