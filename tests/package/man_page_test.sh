#!/usr/bin/env bash
# tbs-cli's manual page and the program agree: every command and option its usage text
# names is in the page and every command and option the page names is the program's,
# and the page lists exactly the exit codes the program has.
# Usage: man_page_test.sh TBS_CLI MAN_PAGE CLI_HEADER
set -euo pipefail
cli=$1
page=$2
header=$3
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

usage=$("$cli" --help)
# In the page's source a hyphen is written "\-".
plain=$(sed 's/\\-/-/g' "$page")

commands=$(grep -oE 'tbs-cli [a-z][a-z-]*' <<<"$usage" | awk '{ print $2 }' | sort -u)
[ -n "$commands" ] || fail "no command found in the usage text"
page_commands=$(awk '/^\.SH COMMANDS/ { on = 1; next } /^\.SH/ { on = 0 } on && prev == ".TP" { print } { prev = $0 }' \
                  <<<"$plain" | grep -oE '^\\fB[a-z][a-z-]*' | sed 's/^\\fB//' | sort -u)
for c in $commands; do
  grep -qx "$c" <<<"$page_commands" || fail "command $c is not in the manual page"
done
for c in $page_commands; do
  grep -qx "$c" <<<"$commands" || fail "the manual page names a command $c that tbs-cli does not list"
done

options=$(grep -oE -- '--[a-z][a-z-]*' <<<"$usage" | sort -u)
page_options=$(grep -oE -- '--[a-z][a-z-]*' <<<"$plain" | sort -u)
for o in $options; do
  grep -qx -- "$o" <<<"$page_options" || fail "option $o is not in the manual page"
done
for o in $page_options; do
  [ "$o" = --help ] && continue
  grep -qx -- "$o" <<<"$options" || fail "the manual page names an option $o that tbs-cli does not list"
done

codes=$(grep -oE 'EXIT_[A-Z_]+ = [0-9]+' "$header" | awk '{ print $3 }' | sort -n)
page_codes=$(awk '/^\.SH "?EXIT STATUS/ { on = 1; next } /^\.SH/ { on = 0 } on && prev == ".TP" { print } { prev = $0 }' \
               <<<"$plain" | sed -n 's/^\.B \([0-9][0-9]*\)$/\1/p' | sort -n)
[ -n "$codes" ] || fail "no exit code found in $header"
[ "$codes" = "$page_codes" ] || fail "exit codes: tbs-cli has" $codes "but the manual page lists" $page_codes

[ $failures -eq 0 ] || exit 1
echo "the manual page lists every command, option and exit code"
