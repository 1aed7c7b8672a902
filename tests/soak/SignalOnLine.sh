#!/bin/sh
# SignalOnLine.sh SIGNAL TEXT OUT ERR COMMAND [ARGS...]
# Runs COMMAND with its standard output in OUT and its errors in ERR, waits until OUT
# holds TEXT (an event the process reports, never a number of seconds), then sends it
# SIGNAL and exits with the status it ended with. A process that ends before it says
# TEXT exits with 99 and is reported, so the test fails instead of passing by chance.
signal=$1 text=$2 out=$3 err=$4
shift 4
"$@" >"$out" 2>"$err" &
pid=$!
until grep -qF -- "$text" "$out" 2>/dev/null; do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        echo "SignalOnLine: the process ended with $? before it said \"$text\"" >&2
        exit 99
    fi
    sleep 0.05
done
kill -s "$signal" "$pid"
wait "$pid"
