#!/usr/bin/env bash
# Clones the committed main into a fresh Debian 12 root and runs ./test.sh there, as a newcomer would on a
# new machine, so that a package missing from packages.txt shows. Needs root.  Usage: tools/fresh-root.sh DIR
set -euo pipefail
cd "$(dirname "$0")/.."
root=${1:?Usage: tools/fresh-root.sh DIR}
((EUID == 0)) || { echo "Needs root" >&2; exit 1; }

tools/install-packages.sh check
[[ -d $root/usr ]] || debootstrap --variant=minbase bookworm "$root"
cp /etc/resolv.conf "$root/etc/"
for folder in proc sys dev dev/pts; do
    mountpoint -q "$root/$folder" || mount --bind "/$folder" "$root/$folder"
done
trap 'for folder in dev/pts dev sys proc; do umount "$root/$folder"; done' EXIT

rm -rf "$root/root/marquill"
git clone -q --branch main "file://$PWD" "$root/root/marquill"
chroot "$root" /bin/bash -c 'cd /root/marquill && ./test.sh'
