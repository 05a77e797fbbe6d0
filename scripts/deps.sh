#!/usr/bin/env bash
# Installs the Debian packages of packages.txt that are missing; does nothing when all are there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
missing=()
while read -r pkg; do
    pkg="${pkg%%#*}"
    pkg="${pkg//[[:space:]]/}"
    [ -n "$pkg" ] || continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$pkg")
    fi
done < "$here/packages.txt"
[ ${#missing[@]} -eq 0 ] && exit 0

echo "pxm2 needs these Debian packages (packages.txt: the compiler and build tools, the libraries" \
     "and fonts the game uses, the test tools) and they are missing: ${missing[*]}" >&2
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "error: these Debian packages are missing and there is no sudo to install them: ${missing[*]}" >&2
    exit 2
fi
# A machine that updates itself may hold the package locks for a while: wait for them (up to ten
# minutes) instead of failing at once. apt waits for the dpkg lock itself; the lock of the package
# lists, which "apt-get update" takes, it does not wait for, so that step is tried again.
lock=(-o DPkg::Lock::Timeout=600)
update_lists() {
    local log attempt
    log="$(mktemp)"
    for attempt in $(seq 60); do
        if "${sudo[@]}" apt-get "${lock[@]}" update 2>"$log"; then
            cat "$log" >&2
            rm -f "$log"
            return 0
        fi
        cat "$log" >&2
        if ! grep -q 'Could not get lock' "$log"; then
            rm -f "$log"
            return 1
        fi
        echo "Another process is updating the package lists; trying again in 10 seconds" \
             "($attempt of 60)" >&2
        sleep 10
    done
    rm -f "$log"
    return 1
}
echo "Updating the package lists (apt-get update)" >&2
update_lists
echo "Installing: ${missing[*]}" >&2
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${lock[@]}" install -y "${missing[@]}"
