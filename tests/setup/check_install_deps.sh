#!/bin/sh
# Runs scripts/install-deps against a fake package system (dpkg-query,
# apt-cache and apt-get on PATH) and checks what it asks apt-get to install:
# the build set alone without options, the test set with --test, the
# sanitizer runtime under whichever name the archive knows, nothing at all
# when everything is installed; and that it waits, saying so, while another
# package manager holds the lock, and gives up in the end saying why.
# Usage: check_install_deps.sh SOURCE_TREE
set -eu
SCRIPT="$1/scripts/install-deps"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check_install_deps: $*" >&2; exit 1; }

mkdir "$work/bin"
# Installed packages are listed in $work/installed, the archive's in $work/archive.
cat >"$work/bin/dpkg-query" <<'FAKE'
#!/bin/sh
for last; do :; done
grep -qx "$last" "$FAKE_ROOT/installed" && printf 'install ok installed' && exit 0
exit 1
FAKE
cat >"$work/bin/apt-cache" <<'FAKE'
#!/bin/sh
[ "$1" = policy ] || exit 1
echo "$2:"
if grep -qx "$2" "$FAKE_ROOT/archive"; then echo "  Candidate: 1.0"; else echo "  Candidate: (none)"; fi
FAKE
# Another package manager holds the lock for as many more tries of the
# command as $work/lock says ("update 3"); $work/apt-fails holds an error
# apt-get gives instead.
cat >"$work/bin/apt-get" <<'FAKE'
#!/bin/sh
echo "$*" >>"$FAKE_ROOT/apt-get.log"
read -r locked tries <"$FAKE_ROOT/lock"
if [ "$1" = "$locked" ] && [ "$tries" -gt 0 ]; then
  echo "$locked $((tries - 1))" >"$FAKE_ROOT/lock"
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (unattended-upgr)" >&2
  echo "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?" >&2
  exit 100
fi
[ -s "$FAKE_ROOT/apt-fails" ] && cat "$FAKE_ROOT/apt-fails" >&2 && exit 100
exit 0
FAKE
# Sleeping takes no time; each pause is noted where the script's messages go.
cat >"$work/bin/sleep" <<'FAKE'
#!/bin/sh
echo "(slept $1 s)" >&2
FAKE
printf '#!/bin/sh\necho 0\n' >"$work/bin/id"
echo "none 0" >"$work/lock"
: >"$work/apt-fails"
chmod +x "$work/bin/"*

# Runs install-deps with the options and prints its exit code; its
# messages are in out.log.
status_of() {
  : >"$work/apt-get.log"
  status=0
  FAKE_ROOT="$work" PATH="$work/bin:$PATH" sh "$SCRIPT" "$@" >"$work/out.log" 2>&1 || status=$?
  echo "$status"
}
# Runs install-deps with the options, which must work; prints the packages
# apt-get installed.
run() {
  [ "$(status_of "$@")" -eq 0 ] || { cat "$work/out.log" >&2; fail "install-deps $* failed"; }
  sed -n 's/^install -y -qq --no-install-recommends //p' "$work/apt-get.log" | tr ' ' '\n' | sed '/^$/d' | sort
}
has() { echo "$1" | grep -qx "$2" || fail "$3: $2 is not installed, got: $(echo $1)"; }
lacks() { ! echo "$1" | grep -qx "$2" || fail "$3: $2 is installed, but should not be"; }

printf 'libclang-rt-14-dev\nlibclang-rt-dev\n' >"$work/archive"
: >"$work/installed"
build=$(run)
for p in cmake g++ qt6-base-dev qt6-svg-dev fonts-liberation fonts-lmodern; do has "$build" "$p" "without options"; done
for p in libgtest-dev libbenchmark-dev xvfb clang libclang-rt-14-dev texlive-latex-base desktop-file-utils dpkg-dev; do
  lacks "$build" "$p" "without options"
done

tests=$(run --test)
for p in cmake qt6-base-dev libgtest-dev libbenchmark-dev xvfb poppler-utils desktop-file-utils libglib2.0-bin \
  dpkg-dev clang libclang-rt-14-dev texlive-latex-base texlive-latex-recommended texlive-pictures \
  texlive-fonts-recommended lmodern texlive-luatex fonts-noto-core fonts-noto-cjk; do
  has "$tests" "$p" "with --test"
done
lacks "$tests" libclang-rt-dev "with --test on Debian 12"

has "$(run --package)" dpkg-dev "with --package"

printf 'libclang-rt-dev\n' >"$work/archive"
later=$(run --test)
has "$later" libclang-rt-dev "without libclang-rt-14-dev in the archive"
lacks "$later" libclang-rt-14-dev "without libclang-rt-14-dev in the archive"

echo "$tests" | grep -v '^libclang-rt-' >"$work/installed"
echo libclang-rt-dev >>"$work/installed"
run --test >/dev/null
[ ! -s "$work/apt-get.log" ] || fail "with everything installed apt-get still ran: $(cat "$work/apt-get.log")"
# Another package manager holds the lock for a while, as the lists are
# updated or as packages are installed: install-deps says so when it starts
# waiting, once, and goes on when the lock is free.
: >"$work/installed"
for locked in update install; do
  echo "$locked 3" >"$work/lock"
  waited=$(run)
  has "$waited" cmake "after waiting for the lock during $locked"
  [ "$(grep -c "^$locked" "$work/apt-get.log")" -eq 4 ] || fail "$locked was not tried again: $(cat "$work/apt-get.log")"
  case "$(grep -m 1 -e 'waiting for' -e '^(slept' "$work/out.log")" in
    "install-deps: waiting for another package manager to finish"*"It is held by process 4242 (unattended-upgr)") ;;
    *) fail "waiting during $locked did not start with a message naming the holder: $(cat "$work/out.log")" ;;
  esac
  [ "$(grep -c 'waiting for another package manager' "$work/out.log")" -eq 1 ] ||
    fail "the message came more than once: $(cat "$work/out.log")"
  [ "$(grep -c '^(slept' "$work/out.log")" -eq 3 ] || fail "it did not pause between tries: $(cat "$work/out.log")"
done

# The lock is never let go: install-deps gives up, saying why, after the
# time it was given, and installs nothing.
echo "update 1000000" >"$work/lock"
[ "$(INSTALL_DEPS_LOCK_WAIT=60 status_of)" -ne 0 ] || fail "install-deps succeeded with the lock held throughout"
grep -q '^install-deps: gave up after waiting 60 s for another package manager to finish: Could not get lock' \
  "$work/out.log" || fail "no reason given on giving up: $(tail -n 3 "$work/out.log")"
slept=$(sed -n 's/^(slept \([0-9]*\) s)$/\1/p' "$work/out.log" | awk '{ s += $1 } END { print s }')
[ "$slept" -eq 60 ] || fail "it waited $slept s, not the 60 s it was given"
! grep -q '^install' "$work/apt-get.log" || fail "it installed while the lists were locked"
[ "$(INSTALL_DEPS_LOCK_WAIT=soon status_of)" -eq 2 ] || fail "a wait that is not a number was taken"

# Any other failure of apt-get ends install-deps at once, with apt-get's reason.
echo "none 0" >"$work/lock"
echo "E: Unable to locate package qt6-base-dev" >"$work/apt-fails"
[ "$(status_of)" -ne 0 ] || fail "install-deps succeeded although apt-get failed"
grep -q "Unable to locate package qt6-base-dev" "$work/out.log" || fail "apt-get's reason was lost: $(cat "$work/out.log")"
! grep -q 'slept\|waiting' "$work/out.log" || fail "it waited on an error that is not the lock: $(cat "$work/out.log")"

echo "check_install_deps: install-deps asks for what it should"
