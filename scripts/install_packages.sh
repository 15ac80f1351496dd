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
if ! "${as_root[@]}" apt-get update -q ||
   ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${names[@]}"; then
  echo "apt-get could not install: ${names[*]} (its messages are above)" >&2
  exit 1
fi
