#!/usr/bin/env bash
# Builds the Debian package from the build folder, checks what it holds, unpacks it
# into a scratch root (the machine itself is left alone) and runs both installed
# programs from there. Needs a display (CTest runs it under xvfb-run).
# Usage: package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
scratch=$(mktemp -d /tmp/tbs-package-XXXXXX)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
chmod 755 "$scratch"  # another user runs the program below
cmake=${CMAKE:-cmake}
cpack=${CPACK:-cpack}
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
same() { cmp -s "$1" "$2" || fail "$3"; }

echo "== the package"
"$cpack" -G DEB -B "$scratch/cpack" --config "$build/CPackConfig.cmake" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack could not make the package"; exit 1; }
deb=$(echo "$scratch"/cpack/tbattlesim_*.deb)
[ -f "$deb" ] || { fail "no .deb made"; exit 1; }
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$scratch/contents"
diff -u "$source/tests/package/deb-contents.txt" "$scratch/contents" || fail "the package holds other files"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libwxgtk3.2-1 libwxbase3.2-1 libcairo2; do
  [[ $depends == *"$lib "* ]] || fail "Depends lacks $lib: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"

echo "== the install tree"
DESTDIR="$scratch/destdir" "$cmake" --install "$build" --prefix /opt/tbs >/dev/null
(cd "$scratch/destdir/opt/tbs" && find . -type f | sed 's|^\./|./usr/|' | sort) >"$scratch/installed"
diff -u "$source/tests/package/deb-contents.txt" "$scratch/installed" || fail "cmake --install puts other files"

echo "== unpacked into a scratch root"
root=$scratch/root
dpkg -x "$deb" "$root"
share=$root/usr/share
example=$share/doc/tbattlesim/examples/mage-duel.btl
desktop-file-validate "$share/applications/tbattlesim.desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$share/metainfo/org.tessarine.tbattlesim.metainfo.xml" >/dev/null ||
  fail "metainfo"
# The metainfo, the desktop entry it launches and the icon, as a software centre sees them together.
appstreamcli validate-tree --no-net --pedantic "$root" >/dev/null || fail "the installed tree"
mkdir -p "$scratch/mime/packages"
cp "$share/mime/packages/tbattlesim.xml" "$scratch/mime/packages/"
XDG_DATA_DIRS="$scratch" update-mime-database "$scratch/mime" 2>"$scratch/mime.log" || fail "update-mime-database"
[ -s "$scratch/mime.log" ] && { cat "$scratch/mime.log"; fail "the file types give warnings"; }
grep -qx '50:application/x-tessarine-battle:\*\.btl' "$scratch/mime/globs2" || fail "no glob for .btl"
grep -qx '50:application/x-tessarine-unit:\*\.unt' "$scratch/mime/globs2" || fail "no glob for .unt"
for page in tbattlesim tbs-cli; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings=w -E UTF-8 -l -Tutf8 "$share/man/man6/$page.6.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man page $page: $warnings"
done

echo "== tbs-cli run on the installed example"
"$root/usr/bin/tbs-cli" run "$example" >"$scratch/installed.out" || fail "installed tbs-cli run failed"
"$build/cli/tbs-cli" run "$source/examples/mage-duel.btl" >"$scratch/built.out"
[ -s "$scratch/installed.out" ] || fail "installed tbs-cli printed nothing"
same "$scratch/installed.out" "$scratch/built.out" "installed tbs-cli fights another battle than the built one"

# Starts the desktop program, which chooses "Exit" once its window is shown: as USER
# (or this user when empty), from the folder FROM, with the program folders named in
# PATH, for a user whose home is HOME; the rest of the arguments are the command line.
start() {
  local user=$1 from=$2 path=$3 home=$4
  shift 4
  local as=()
  [ -n "$user" ] && as=(setpriv --reuid="$user" --regid="$user" --clear-groups)
  (cd "$from" && timeout 60 "${as[@]}" env PATH="$path:$PATH" HOME="$home" XDG_DATA_HOME="$home/.local/share" \
    NO_AT_BRIDGE=1 TBATTLESIM_EXIT_AFTER_START=1 "$@") >"$scratch/gui.log" 2>&1 ||
    { cat "$scratch/gui.log"; fail "tbattlesim $* did not end cleanly"; return 1; }
}
# The example with bare line feeds: the program reads it alike but writes CR LF, so
# a file that comes back with CR LF was read at start and written at exit.
lf_copy() { sed 's/\r$//' "$example" >"$1"; }

echo "== tbattlesim installed, started by its bare name, with a file to open"
mkdir -p "$scratch/elsewhere" "$scratch/home"
chmod -R a-w "$root/usr/bin"
if start "" "$scratch/elsewhere" "$root/usr/bin" "$scratch/home" tbattlesim "$example"; then
  saved=$scratch/home/.local/share/tbattlesim/tbs.dat
  same "$saved" "$example" "the file named was not opened, or its set-up not kept in the per-user folder"
  [ -e "$root/usr/bin/tbs.dat" ] && fail "the installed program wrote into its own folder"
  [ -e "$scratch/elsewhere/tbs.dat" ] && fail "the program wrote into the current folder"
  echo "== restarted, it reads the set-up back"
  lf_copy "$saved"
  start "" "$scratch/elsewhere" "$root/usr/bin" "$scratch/home" tbattlesim &&
    same "$saved" "$example" "the set-up was not read back at the next start"
fi

echo "== a copy in a folder of its own, started by its bare name, keeps its files there"
mkdir -p "$scratch/own"
cp "$root/usr/bin/tbattlesim" "$scratch/own/"
lf_copy "$scratch/own/tbs.dat"
rm -rf "$scratch/home/.local"
start "" "$scratch/elsewhere" "$scratch/own" "$scratch/home" tbattlesim &&
  same "$scratch/own/tbs.dat" "$example" "the program did not find its own folder"
[ -e "$scratch/home/.local/share/tbattlesim/tbs.dat" ] && fail "a writable program folder lost its priority"

echo "== the same copy in a folder the user cannot write"
chmod a-w "$scratch/own"
user=""
home=$scratch/home
if [ "$(id -u)" -eq 0 ]; then
  # Root may write anywhere; a user who may not runs it (the X server takes any client).
  user=$(id -u nobody)
  home=$scratch/nobody
fi
mkdir -p "$home/.local/share/tbattlesim"
[ -n "$user" ] && chown -R "$user" "$home" "$scratch/elsewhere"
lf_copy "$home/.local/share/tbattlesim/tbs.dat"
start "$user" "$scratch/elsewhere" "$scratch/own" "$home" tbattlesim &&
  same "$home/.local/share/tbattlesim/tbs.dat" "$example" "a read-only program folder did not send the set-up to the per-user folder"

if [ $failures -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all package checks passed"
