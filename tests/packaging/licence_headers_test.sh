#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project names its licence in its first lines, so a file copied out of the tree still says
# under which terms it may be used.
# Usage: licence_headers_test.sh <source folder>
set -euo pipefail
cd "$1"

missing=()
while IFS= read -r -d '' file; do
    head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || missing+=("$file")
done < <(find src tests bench scripts cmake -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.py' -o -name '*.sh' -o -name '*.cmake' -o -name CMakeLists.txt \
    -o -path 'scripts/*' \) -not -path 'tests/core/fixtures/*' -print0)

if ((${#missing[@]} > 0)); then
    printf 'FAIL: no SPDX licence line in %s\n' "${missing[@]}" >&2
    exit 1
fi
echo "every source file names its licence"
