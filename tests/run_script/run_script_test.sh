#!/usr/bin/env bash
# scripts/run.sh on a machine that has nothing: a copy of the scripts and the
# sample folder in a scratch tree, with apt-get, dpkg-query, sudo and cmake
# replaced by stand-ins on the PATH that record what they are asked. The run
# must install the window program's packages and nothing of the web edition,
# the browser tests or the tests; build the window program alone in Release
# without the tests; and start it in sample/. Run again, it installs nothing.
#   run_script_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
fail() {
  echo "run.sh: $*" >&2
  exit 1
}

tree=$work/tree
stubs=$work/stubs
log=$work/log
mkdir -p "$tree/scripts" "$stubs" "$log"
cp "$source_dir/scripts/run.sh" "$source_dir/scripts/install-deps.sh" "$tree/scripts/"
cp -r "$source_dir/sample" "$tree/sample"
touch "$log/installed"

# dpkg-query: a package is installed once the stand-in apt-get has installed it.
cat >"$stubs/dpkg-query" <<STUB
#!/usr/bin/env bash
package=\${!#}
grep -qx "\$package" "$log/installed" && printf 'install ok installed'
exit 0
STUB
# apt-get: records each call; install also marks its packages installed.
cat >"$stubs/apt-get" <<STUB
#!/usr/bin/env bash
echo "\$*" >>"$log/apt-get"
if [[ " \$* " == *" install "* ]]; then
  for argument in "\$@"; do
    case "\$argument" in -*|install) ;; *) echo "\$argument" >>"$log/installed" ;; esac
  done
fi
STUB
cat >"$stubs/sudo" <<STUB
#!/usr/bin/env bash
exec "\$@"
STUB
# cmake: records its arguments; a build makes build-run/galilean, which
# records where it was started.
cat >"$stubs/cmake" <<STUB
#!/usr/bin/env bash
echo "\$*" >>"$log/cmake"
if [ "\$1" = --build ]; then
  mkdir -p "\$2"
  printf '#!/usr/bin/env bash\npwd >>"%s"\n' "$log/started" >"\$2/galilean"
  chmod +x "\$2/galilean"
fi
STUB
chmod +x "$stubs"/*

PATH="$stubs:$PATH" bash "$tree/scripts/run.sh" >"$log/out" 2>&1 || fail "status $?: $(cat "$log/out")"

# What it installed: the run set, and none of the web's, the browser's or the tests'.
installs=$(grep -cE '(^| )install( |$)' "$log/apt-get")
[ "$installs" -eq 1 ] || fail "apt-get install ran $installs times, want once"
mapfile -t asked <"$log/installed"
[ "${#asked[@]}" -gt 0 ] || fail "nothing was installed"
for package in "${asked[@]}"; do
  case "$package" in
    emscripten* | chromium* | firefox* | nodejs | npm | node-* | python3* | xvfb | xdotool | imagemagick | \
      libgtest-dev | libgmock-dev | googletest | libbenchmark-dev | lintian | clang*)
      fail "it asks for $package, which the window program does not need" ;;
  esac
done
for package in g++ cmake make pkg-config libsdl2-dev libpng-dev liberfa-dev; do
  [[ " ${asked[*]} " == *" $package "* ]] || fail "it does not install $package"
done
# Nothing of the web set but what the window's build shares with it.
while read -r package; do
  case "$package" in cmake | make) continue ;; esac
  [[ " ${asked[*]} " != *" $package "* ]] || fail "it installs $package of the web set"
done < <(bash "$tree/scripts/install-deps.sh" --print web)

# What it built: the window program alone, in Release, without the tests.
configure=$(sed -n '1p' "$log/cmake")
build=$(sed -n '2p' "$log/cmake")
[[ " $configure " == *" -DCMAKE_BUILD_TYPE=Release "* ]] || fail "configured as '$configure', not Release"
[[ " $configure " == *" -DBUILD_TESTING=OFF "* ]] || fail "configured as '$configure', with the tests"
[[ "$build" == "--build build-run "* && "$build" == *" --target galilean" ]] ||
  fail "built '$build', not the window program alone"
[ "$(wc -l <"$log/cmake")" -eq 2 ] || fail "cmake ran $(wc -l <"$log/cmake") times, want twice"
[ "$(cat "$log/started")" = "$tree/sample" ] || fail "started in '$(cat "$log/started")', not in sample/"

# Run again: nothing to install, the same build, the window started again.
PATH="$stubs:$PATH" bash "$tree/scripts/run.sh" >"$log/out2" 2>&1 || fail "second run: status $?: $(cat "$log/out2")"
[ "$(grep -cE '(^| )install( |$)' "$log/apt-get")" -eq 1 ] || fail "the second run installed again"
[ "$(wc -l <"$log/started")" -eq 2 ] || fail "the second run did not start the window"
echo "run.sh: installs ${#asked[@]} packages of the window program, none of the web's or the tests', builds galilean alone"
