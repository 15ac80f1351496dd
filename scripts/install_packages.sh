#!/usr/bin/env bash
# Installs with apt-get the Debian packages of the named lists
# (scripts/packages/<list>.txt) that this machine lacks, and says which and
# why before it asks apt. apt's own output is shown, errors included.
#   install_packages.sh game [tests]
set -euo pipefail
cd "$(dirname "$0")/.."

names=()
reasons=()
for list in "$@"; do
  while read -r name reason; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed"; then
      names+=("$name")
      reasons+=("$reason")
    fi
  done <"scripts/packages/$list.txt"
done
[ ${#names[@]} -eq 0 ] && exit 0

echo "Installing ${#names[@]} Debian package(s) with apt-get:"
for i in "${!names[@]}"; do
  printf '  %-20s %s\n' "${names[$i]}" "${reasons[$i]}"
done
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Installing packages needs root: run this as root or install sudo." >&2
    exit 1
  fi
  as_root=(sudo)
fi
# Another package manager (a desktop's automatic updates, say) may hold apt's
# locks for minutes. apt-get waits for the package lock itself; the update of
# the package lists gives up at once when their lock is held, so it is tried
# again until the lock is free. Both give up after $lock_wait seconds.
lock_wait=900
apt_get() {
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@"
}
update_lists() {
  local end=$((SECONDS + lock_wait)) said waiting=""
  said=$(mktemp)
  until apt_get update -q 2>"$said"; do
    if ! grep -q "lists/lock" "$said" || [ $SECONDS -ge $end ]; then
      cat "$said" >&2
      rm -f "$said"
      return 1
    fi
    if [ -z "$waiting" ]; then
      echo "Another package manager holds the package lists; waiting for it..." >&2
      waiting=yes
    fi
    sleep 5
  done
  cat "$said" >&2
  rm -f "$said"
}

# Only the packages listed, not what they recommend: every tool the build and
# the tests call is in a listed package or in one it depends on.
if ! update_lists || ! apt_get install -y -q --no-install-recommends "${names[@]}"; then
  echo "apt-get could not install: ${names[*]} (its messages are above)" >&2
  exit 1
fi
