#!/usr/bin/env bash
# The layer check: each file of src/ depends only on its own layer and the
# layers below that it reaches, as src/CMakeLists.txt declares them. It reads
# what the compiler itself found for every object of a build (ninja's record
# of the dependency lists), so no include escapes it however it is written:
# in quotes or angle brackets, split over lines, or through another header.
# Each header is compiled alone by its layer's checks, so a header that no
# file of its layer includes is checked too.
# Usage: check-layers.sh BUILD   (a build folder once its layers' checks are
# built: cmake --build BUILD --target layer_checks, or make layers)
set -euo pipefail
build=$(realpath "${1:?usage: check-layers.sh BUILD}")
table=$build/layers.txt
[[ -f $table ]] || { echo "$table is missing: configure $build first" >&2; exit 2; }

ninja -C "$build" -t deps | awk -v table="$table" -v build="$build" '
function exists(path,   line, status) {
    status = (getline line < path)
    if (status >= 0) close(path)
    return status >= 0
}
function absolute(path) { return path ~ /^\// ? path : build "/" path }
BEGIN {
    while ((getline line < table) > 0) {
        if (line ~ /^source /) { src = substr(line, 8) "/"; continue }
        split(line, parts, ":")
        reaches[parts[1]] = " " parts[2] " "
    }
    checks = build "/layer_checks/"
}
# An object: its first dependency is the file compiled.
/^[^ \t].*: #deps/ { file = ""; first = 1; next }
/^[ \t]+[^ \t]/ {
    path = absolute($1)
    if (first) {
        first = 0
        if (index(path, src) == 1) file = substr(path, length(src) + 1)
        else if (index(path, checks) == 1) file = substr(path, length(checks) + 1, length(path) - length(checks) - 4)
        # Outside src/ (tests, benchmarks), or a file since removed.
        if (file == "" || !exists(src file)) { file = ""; next }
        objects++
        layer = file; sub(/\/.*/, "", layer)
        next
    }
    if (file == "" || index(path, src) != 1) next
    target = substr(path, length(src) + 1)
    to = target; sub(/\/.*/, "", to)
    if (to == layer || index(reaches[layer], " " to " ")) next
    report = "src/" file ": \x27" layer "\x27 may not include src/" target
    if (!(report in reported)) { reported[report] = 1; print report; faults++ }
}
END {
    if (!objects) { print "no object of src/ has been built in " build; exit 1 }
    if (faults) { print faults " include(s) run upward or sideways"; exit 1 }
    print "every include runs downward (" objects " files)"
}'
