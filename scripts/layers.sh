#!/usr/bin/env bash
# Checks that each folder of src/ includes only the folders below it in the stack of layers, so that
# the rules build and run with no screen and nothing depends on the developer tools. Prints each
# include that goes the wrong way and fails if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# What each folder may include besides itself. sim and company are the rules, split in two folders.
declare -A allowed=(
    [engine]=""
    [app]="engine"
    [sim]="engine app company"
    [company]="engine app sim"
    [online]="engine app"
    [globe]="engine app sim company"
    [screens]="engine app sim company online globe"
    [scenes]="engine app sim company online globe screens"
    [tools]="engine app sim company online globe screens scenes"
)

status=0
for layer in "${!allowed[@]}"; do
    forbidden=()
    for other in "${!allowed[@]}"; do
        [[ $other == "$layer" || " ${allowed[$layer]} " == *" $other "* ]] || forbidden+=("$other")
    done
    [[ ${#forbidden[@]} -eq 0 ]] && continue
    pattern=$(IFS='|'; echo "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<](${forbidden[*]})/")
    if grep -rnE "$pattern" "src/$layer"; then
        status=1
    fi
done
[[ $status -eq 0 ]] || echo "These includes go against the layers: each folder includes only those below it."
exit $status
