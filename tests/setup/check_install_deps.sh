#!/bin/sh
# Runs scripts/install-deps against a fake package system (dpkg-query,
# apt-cache and apt-get on PATH) and checks what it asks apt-get to install:
# the build set alone without options, the test set with --test, the
# sanitizer runtime under whichever name the archive knows, and nothing at
# all when everything is installed.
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
cat >"$work/bin/apt-get" <<'FAKE'
#!/bin/sh
echo "$*" >>"$FAKE_ROOT/apt-get.log"
FAKE
printf '#!/bin/sh\necho 0\n' >"$work/bin/id"
chmod +x "$work/bin/"*

# Runs install-deps with the options; prints the packages apt-get installed.
run() {
  : >"$work/apt-get.log"
  FAKE_ROOT="$work" PATH="$work/bin:$PATH" sh "$SCRIPT" "$@" >"$work/out.log" 2>&1 ||
    { cat "$work/out.log" >&2; fail "install-deps $* failed"; }
  sed -n 's/^install -y -qq --no-install-recommends //p' "$work/apt-get.log" | tr ' ' '\n' | sed '/^$/d' | sort
}
has() { echo "$1" | grep -qx "$2" || fail "$3: $2 is not installed, got: $(echo $1)"; }
lacks() { ! echo "$1" | grep -qx "$2" || fail "$3: $2 is installed, but should not be"; }

printf 'libclang-rt-14-dev\nlibclang-rt-dev\n' >"$work/archive"
: >"$work/installed"
build=$(run)
for p in cmake g++ qt6-base-dev qt6-svg-dev fonts-liberation; do has "$build" "$p" "without options"; done
for p in libgtest-dev libbenchmark-dev xvfb clang libclang-rt-14-dev texlive-latex-base desktop-file-utils dpkg-dev; do
  lacks "$build" "$p" "without options"
done

tests=$(run --test)
for p in cmake qt6-base-dev libgtest-dev libbenchmark-dev xvfb poppler-utils desktop-file-utils libglib2.0-bin \
  dpkg-dev clang libclang-rt-14-dev texlive-latex-base texlive-latex-recommended texlive-pictures \
  texlive-fonts-recommended lmodern; do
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
echo "check_install_deps: install-deps asks for what it should"
